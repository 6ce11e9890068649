#pragma once

#include <string_view>

#include "config/ItemPackage.h"
#include "core/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// Shows what the player has just been given, item by item. Any of its buttons destroys it.
class PanelReward : public Component {
public:
    static void Describe(Fields<PanelReward>& fields);

    void SetTitle(std::string_view title);
    /// `VIP` is the points earned.
    void StartShow(ItemPackages ipkg, bool isSuccess, int VIP);

private:
    Routine Reveal(ItemPackages packages);
    void CreateSpriteByItem(const ItemPackage& ip);
    void SetClosable(bool isClosable);

    Template ItemReward;
    Ref<Object> Parent;
    Ref<engine::Button> Back, OK, OKFailure;
    Ref<engine::Text> Title, m_VIPPoint;
    Ref<Object> m_VIPPanel, PanelSuccess, PanelFailure;
};

}  // namespace game
