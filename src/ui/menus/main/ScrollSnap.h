#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/scene/Ease.h"
#include "ui/menus/main/MenuController.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class LayoutFixCellSize;
class ScrollRectEx;

/// The strip of the main menu's pages, which slides to the selected one.
class ScrollSnap : public Component {
public:
    static void Describe(Fields<ScrollSnap>& fields);

    void InitItem(std::vector<Ref<LayoutFixCellSize>> cells) { items = std::move(cells); }
    void Setup();
    /// The first time, it jumps there and fades in.
    void ScrollTo(int index);
    void ScrollBack() { ScrollTo(currentPage); }
    /// How far a page is from the middle of the screen, in world units.
    float PageOffset(int index) const;

private:
    Ref<engine::RectTransform> targetViewport;
    Ref<ScrollRectEx> sre;
    engine::Ease Type = engine::Ease::OutQuad;
    float duration = 0.5f;

    std::vector<Ref<LayoutFixCellSize>> items;
    std::vector<float> itemPoints;  ///< The strip's local x for each page.
    int currentPage = kDashboardPage;
    bool IsVeryFirst = false;  ///< The first scroll has been made.
};

}  // namespace game
