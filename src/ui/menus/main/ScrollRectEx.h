#pragma once

#include "core/Engine.h"
#include "engine/ui/ScrollView.h"

namespace game {

class BottomTabController;
class ScrollSnap;

/// The window onto the main menu's pages. It turns a swipe into a change of page.
class ScrollRectEx : public engine::ScrollView {
public:
    void WhenDragBegan(const engine::PointerEvent& event) override;
    void WhenDragged(const engine::PointerEvent& event) override;
    void WhenDragEnded(const engine::PointerEvent& event) override;

    Ref<BottomTabController> btc;
    Ref<ScrollSnap> scrSnap;

private:
    void WhenDisabled() override;
    void SelectSwipedPage();

    float contentDragStartX = 0;  ///< World units.
};

}  // namespace game
