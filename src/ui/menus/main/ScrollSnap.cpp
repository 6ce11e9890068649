/*
 * Spaces the menu pages one viewport width apart and moves the strip to show one of them. Setup
 * must come before ScrollTo, because it fills the positions that ScrollTo looks up.
 */
#include "ui/menus/main/ScrollSnap.h"

#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/menus/main/ScrollRectEx.h"
#include "ui/menus/widgets/LayoutHelpers.h"

namespace game {
namespace {

constexpr float kFadeInTime = 0.5f;

}  // namespace

void ScrollSnap::Describe(Fields<ScrollSnap>& fields) {
    fields("targetViewport", &ScrollSnap::targetViewport);
    fields("sre", &ScrollSnap::sre);
    fields("Type", &ScrollSnap::Type);
    fields("duration", &ScrollSnap::duration);
}

void ScrollSnap::Setup() {
    sre->scrSnap = this;
    const float itemWidth = targetViewport->Size().x;
    itemPoints.clear();
    for (const auto& item : items) {
        item->Setup(*targetViewport);
        // The list's size before the push is the page's index. A width of 10 gives 0, -10, -20:
        // the strip moves left to show later pages.
        itemPoints.push_back(-itemWidth * itemPoints.size());
    }
}

void ScrollSnap::ScrollTo(int index) {
    currentPage = index;
    const float x = itemPoints.at(index);
    if (IsVeryFirst) {
        engine::Tween::LocalMoveX(GetObject(), x, duration).Eased(Type);
        return;
    }
    engine::Tween::LocalMoveX(GetObject(), x, 0).OwnedBy(this).OnComplete([this] {
        // Set only when the jump completes, so another scroll requested before then also jumps.
        IsVeryFirst = true;
        engine::Tween::Fade(targetViewport->GetComponent<engine::CanvasGroup>(), 1, kFadeInTime);
    });
}

float ScrollSnap::PageOffset(int index) const { return std::abs(items.at(index)->Position().x); }

}  // namespace game
