#pragma once

#include <functional>

#include "core/Engine.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ScrollSnap;

/// One tab of the main menu. The selected one is wider, and lifts its icon to show its title.
class BottomTabItem : public Component {
public:
    /// The most that a fifth of the bar measures, in canvas units.
    static constexpr float kWidestShare = 192;

    static void Describe(Fields<BottomTabItem>& fields);

    /// `method` gives every tab, this one included, the look and the size of one that is not selected.
    void Setup(std::function<void(Vec2)> method);
    void OnSelect();
    void Shrink(Vec2 size);

private:
    void EachFrame() override;
    void SetupUI();
    void ScaleSelf();
    void Animate(Vec2 size, bool isSelected);
    void TriggerTutorial() const;

    int id = 0;                          ///< Its page, and its place in the bar.
    Ref<engine::RectTransform> target1;  ///< The width that the tabs share.
    Ref<ScrollSnap> scroll;
    Ref<Object> imgIcon;
    Ref<engine::Text> txtTextTitle;
    Ref<Object> m_NotifyIcon;
    Ref<Object> m_Highlight;

    Ref<engine::Button> btnSelect;
    Ref<engine::RectTransform> rect;
    Vec2 vectorSelect{0, 0};
    Vec2 vectorDeselect{0, 0};
    std::function<void(Vec2)> Deselect;
};

}  // namespace game
