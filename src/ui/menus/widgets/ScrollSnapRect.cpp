/*
 * Turns a scroll view into a pager that settles on one page. Setup lays the pages out, stores for
 * each the content position that shows it, and jumps to the starting page. A drag stops a running
 * glide, and its end picks the page that EachFrame then glides to; the buttons take the same way
 * through LerpToPage. Page numbers index both the stored positions and the content's children, so
 * Setup has to run after the children are in place and again when they change.
 */
#include "ui/menus/widgets/ScrollSnapRect.h"

#include "core/GUIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace game {
namespace {

constexpr float kLandingDistance = 0.5f;
constexpr float kOtherPageShare = 0.5f;  ///< Of the current page's scale and opacity.
constexpr float kResizeTime = 0.5f;

}  // namespace

void ScrollSnapRect::Describe(Fields<ScrollSnapRect>& fields) {
    fields("startingPage", &ScrollSnapRect::startingPage);
    fields("fastSwipeThresholdTime", &ScrollSnapRect::fastSwipeThresholdTime);
    fields("fastSwipeThresholdDistance", &ScrollSnapRect::fastSwipeThresholdDistance);
    fields("decelerationRate", &ScrollSnapRect::decelerationRate);
    fields("prevButton", &ScrollSnapRect::prevButton);
    fields("nextButton", &ScrollSnapRect::nextButton);
    fields("unselectedPage", &ScrollSnapRect::unselectedPage);
    fields("selectedPage", &ScrollSnapRect::selectedPage);
    fields("pageSelectionIcons", &ScrollSnapRect::pageSelectionIcons);
    fields("m_OffsetX", &ScrollSnapRect::m_OffsetX);
    fields("m_Width", &ScrollSnapRect::m_Width);
}

void ScrollSnapRect::WhenStarted() {
    if (nextButton) GUIManager::AddClickEvent(nextButton, this, &ScrollSnapRect::NextScreen);
    if (prevButton) GUIManager::AddClickEvent(prevButton, this, &ScrollSnapRect::PreviousScreen);
}

void ScrollSnapRect::Setup() {
    _scrollRectComponent = GetComponent<engine::ScrollView>();
    _container = _scrollRectComponent->Content();
    _horizontal = _scrollRectComponent->IsHorizontal();
    if (_horizontal == _scrollRectComponent->IsVertical()) {
        Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
        _horizontal = true;
    }
    // If the content has no pages now, a glide still running from an earlier showing would make
    // EachFrame index an empty list.
    _lerp = false;
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    UpdateSizePage();
}

// Places the pages along one axis and records where the content must stand for each. Horizontally,
// with the default width 250 and offset 750, three pages make a length of 750 and stand at 375,
// 625 and 875. Vertically, in a view 400 high, three pages stand at 400, 0 and -400, from top to
// bottom.
void ScrollSnapRect::SetPagePositions() {
    const Object& content = _container->GetObject();
    const int step = _horizontal ? m_Width : static_cast<int>(_scrollRectComponent->GetRect().Size().y);
    const int length = content.ChildCount() * step;
    const Vec2 axis = _horizontal ? Vec2(1, 0) : Vec2(0, 1);
    // A drag of a whole page or more is no flick; it settles on the nearest page instead.
    _fastSwipeThresholdMaxLimit = step;
    _container->SetSizeDelta(axis * static_cast<float>(length));
    _container->SetAnchoredPosition(axis * static_cast<float>(length / 2));

    _pagePositions.clear();
    for (int i = 0; i < content.ChildCount(); ++i) {
        const int place = _horizontal ? m_OffsetX - length / 2 + i * step : length / 2 - step / 2 - i * step;
        const Vec2 position = axis * static_cast<float>(place);
        engine::RectTransform::Of(content.ChildAt(i)).SetAnchoredPosition(position);
        // Negated because the content moves against the page: to show the page at 625, it goes to
        // -625.
        _pagePositions.push_back(-position);
    }
}

void ScrollSnapRect::InitPageSelection() const {
    if (!unselectedPage || !selectedPage) return;
    if (!pageSelectionIcons || pageSelectionIcons->ChildCount() != std::ssize(_pagePositions)) {
        Log::Warning("Different count of pages and selection icons - will not show page selection");
        return;
    }
    for (int i = 0; i < pageSelectionIcons->ChildCount(); ++i) {
        if (pageSelectionIcons->ChildAt(i).GetComponent<engine::Image>()) continue;
        Log::Warning("Page selection icon at position {} is missing Image component", i);
    }
}

// Jumps without a glide and leaves scale and opacity alone, which is why Setup calls
// UpdateSizePage afterwards.
void ScrollSnapRect::SetPage(int page) {
    if (_pagePositions.empty()) return;
    _currentPage = std::clamp<int>(page, 0, _pagePositions.size() - 1);
    _container->SetAnchoredPosition(_pagePositions[_currentPage]);
}

void ScrollSnapRect::LerpToPage(int page) {
    if (_pagePositions.empty()) return;
    // A page past either end becomes the end page, so NextScreen on the last page just settles
    // there again.
    _currentPage = std::clamp<int>(page, 0, _pagePositions.size() - 1);
    _lerp = true;
}

void ScrollSnapRect::EachFrame() {
    if (!_lerp) return;
    const Vec2 target = _pagePositions[_currentPage];
    // Covers a share of what is left, so the glide slows as it nears the page. At the default rate
    // and 60 frames a second the share is a third: 250 units become about 167, then 111.
    const Vec2 position = engine::Lerp(_container->AnchoredPosition(), target, 2 * decelerationRate * Time::Delta());
    // Shares of a remainder never quite add up to the whole, so within half a unit the content is
    // put exactly on the target and the glide ends.
    _lerp = engine::Distance(position, target) >= kLandingDistance;
    _container->SetAnchoredPosition(_lerp ? position : target);
    // Drops speed the scroll view may still have from the drag, which would carry the content off
    // the page again.
    if (!_lerp) _scrollRectComponent->StopMovement();
    UpdateSizePage();
}

void ScrollSnapRect::UpdateSizePage() {
    for (int i = 0; i < std::ssize(_pagePositions); ++i) {
        Object& page = _container->GetObject().ChildAt(i);
        const float share = i == _currentPage ? 1 : kOtherPageShare;
        engine::Tween::Scale(page, share, kResizeTime);
        engine::Tween::Fade(page.GetComponent<engine::Image>(), share, kResizeTime);
    }
}

// Squared distances give the same order as real ones without a root. On a tie the lower page wins;
// with no pages the result is 0, which LerpToPage then ignores.
int ScrollSnapRect::GetNearestPage() const {
    const auto distance = [this](Vec2 page) { return engine::SqrLength(page - _container->AnchoredPosition()); };
    return static_cast<int>(std::ranges::min_element(_pagePositions, {}, distance) - _pagePositions.begin());
}

void ScrollSnapRect::WhenDragged(const engine::PointerEvent&) {
    // Only the first event of a drag records time and place; later ones find the flag already set.
    // Before Setup there is no container, and the drag is ignored.
    if (!_container || std::exchange(_dragging, true)) return;
    _timeStamp = Time::UnscaledNow();
    _startPosition = _container->AnchoredPosition();
}

void ScrollSnapRect::WhenDragEnded(const engine::PointerEvent&) {
    if (!std::exchange(_dragging, false)) return;
    const Vec2 moved = _container->AnchoredPosition() - _startPosition;
    // Made positive towards the next page on either axis: the content moves left to show a later
    // column and up to show a later row.
    const float travel = _horizontal ? -moved.x : moved.y;
    // With the defaults, 110 units in 0.2 seconds turn the page although the old one is still
    // nearer. The same 110 units in 0.5 seconds glide back.
    const bool isFlick = Time::UnscaledNow() - _timeStamp < fastSwipeThresholdTime &&
                         std::abs(travel) > fastSwipeThresholdDistance &&
                         std::abs(travel) < _fastSwipeThresholdMaxLimit;
    LerpToPage(isFlick ? _currentPage + (travel > 0 ? 1 : -1) : GetNearestPage());
}

}  // namespace game
