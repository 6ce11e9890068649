#include "ui/menus/widgets/UIToolTip.h"

#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace game {

void UIToolTip::Describe(Fields<UIToolTip>& fields) {
    fields("m_TipTitle", &UIToolTip::m_TipTitle);
    fields("m_TipContent", &UIToolTip::m_TipContent);
}

void UIToolTip::ShowText(std::string_view title, std::string_view content) {
    m_TipTitle->SetText(title);
    m_TipContent->SetText(content);
}

void UIToolTip::Setup() {
    const engine::Rect screen = engine::Use<engine::Screen>().CanvasArea();
    const Vec2 half = engine::RectTransform::Of(GetObject()).WorldArea().Size() / 2.0f;
    // Not a clamp: the box may be larger than the screen, and then the right and top edges win.
    SetPosition(Vec3(glm::min(glm::max(Vec2(Position()), screen.min + half), screen.max - half), 0));
}

}  // namespace game
