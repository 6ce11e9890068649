/*
 * Turns a sideways drag over the menu pages into a choice of page. The start of a drag blocks the
 * menu and notes where the content stands; the end picks a page or slides back, then lifts the
 * block. In tutorial mode drags do not move the pages.
 */
#include "ui/menus/main/ScrollRectEx.h"

#include "core/GameManager.h"
#include "engine/scene/Tween.h"
#include "ui/menus/main/BottomTabController.h"
#include "ui/menus/main/ScrollSnap.h"

namespace game {
namespace {

constexpr float kSwipeDistance = 0.5f;  ///< World units.

bool IsInTutorial() { return GameManager::Instance()->GetTutorialMode(); }

void ShowBlock(bool show) {
    if (const auto menu = MenuController::Instance()) menu->ShowBlock(show);
}

}  // namespace

void ScrollRectEx::WhenDragBegan(const engine::PointerEvent& event) {
    // Raised even when the tutorial refuses the drag, so the end of the drag must lower it in
    // either case.
    ShowBlock(true);
    if (IsInTutorial()) return;
    contentDragStartX = Content().Position().x;
    ScrollView::WhenDragBegan(event);
}

void ScrollRectEx::WhenDragged(const engine::PointerEvent& event) {
    if (!IsInTutorial()) ScrollView::WhenDragged(event);
}

void ScrollRectEx::WhenDragEnded(const engine::PointerEvent& event) {
    if (IsDragging() && btc) {
        // A hint that opened during the drag must find its page where it was.
        if (IsInTutorial()) {
            scrSnap->ScrollBack();
        } else {
            SelectSwipedPage();
        }
    }
    ScrollView::WhenDragEnded(event);
    ShowBlock(false);
}

void ScrollRectEx::WhenDisabled() {
    ScrollView::WhenDisabled();
    ShowBlock(false);
}

void ScrollRectEx::SelectSwipedPage() {
    const int page = MenuController::Instance()->m_CurrentPageMenu;
    // With an offset of 0.3 the current page is selected again. With 0.8 and the content moved
    // left, page 2 leads to page 3.
    if (scrSnap->PageOffset(page) <= kSwipeDistance) return btc->Select(page);
    const float pointer_x = Content().Position().x - contentDragStartX;
    const int next = pointer_x < 0 ? page + 1 : page - 1;
    // A swipe to the right on page 0 gives -1, so the strip returns to where it was.
    if (next < 0 || next >= kMenuPageCount) return scrSnap->ScrollBack();
    btc->Select(next);
}

}  // namespace game
