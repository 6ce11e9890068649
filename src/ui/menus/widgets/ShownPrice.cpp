/*
 * Looks the label up by name on each call; if it or its text is missing, an error is logged.
 */
#include "ui/menus/widgets/ShownPrice.h"

#include "engine/ui/Text.h"

namespace game {

void ShowPrice(const Object& holder, int price) {
    const auto label = holder.Descendant("Price");
    const auto text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!text) return Log::Error("{} has no price label", holder.Name());
    text->SetText(std::to_string(price));
}

}  // namespace game
