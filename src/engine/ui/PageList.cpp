/*
 * Moves the content of a scroll view so that one page fills the view. GoToPage only picks the
 * target; Coast then steps towards it and reports the arrival. ArrangePages jumps to the target at
 * once, on enabling, resizing or a changed page count. Page n stands at an anchored x of -n times
 * the width.
 */
#include "engine/ui/PageList.h"

namespace engine {
namespace {

constexpr float kFlickSpeed = 500;  ///< Canvas units a second.
constexpr float kApproach = 0.2f;   ///< The share of the way that it goes each tick.
constexpr float kLeastStep = 2;     ///< Canvas units.

}  // namespace

void PageList::Describe(Fields<PageList>& fields) {
    fields.Inherit<ScrollView>();
    fields("startingPage", &PageList::m_StartingPage);
    fields("onSettled", &PageList::m_OnSettled);
    fields.Operation("NextPage", &PageList::NextPage);
    fields.Operation("PreviousPage", &PageList::PreviousPage);
}

void PageList::WhenEnabled() {
    GoToPage(m_StartingPage);
    ArrangePages();
}

void PageList::GoToPage(int page) {
    // An empty list gives at most -1 inside, which the outer max lifts to 0.
    m_TargetPage = std::max(0, std::min(page, PageCount() - 1));
    m_IsSettled = false;
}

void PageList::ArrangePages() {
    m_ArrangedCount = PageCount();
    const Rect view = GetRect().Area();
    const float width = PageWidth();
    RectTransform& content = Content();
    content.SetPivot({0, 1});
    const Vec2 shift(width * m_TargetPage, 0);
    content.PlaceOn({view.min - shift, view.max - shift + Vec2(width * std::max(0, m_ArrangedCount - 1), 0)});

    const Vec2 half(width / 2, view.Size().y / 2);
    Vec2 centre = content.Area().min + view.Size() / 2.0f;
    for (Object* page : content.GetObject().Children()) {
        RectTransform::Of(*page).PlaceOn({centre - half, centre + half});
        centre.x += width;
    }
}

void PageList::WhenDragEnded(const PointerEvent& event) {
    if (IsDragging()) {
        const float page = -Content().AnchoredPosition().x / PageWidth();
        const float speed = Velocity().x;
        const bool isFlick = std::abs(speed) > kFlickSpeed;
        // From page 1.3, a flick to the left (negative speed) goes on to 2, one to the right goes
        // back to 1, and a slow release goes to the nearest, 1.
        GoToPage(RoundToInt(!isFlick ? page : speed < 0 ? std::ceil(page) : std::floor(page)));
    }
    ScrollView::WhenDragEnded(event);
}

void PageList::WhenWheelTurned(Vec2 notches) { GoToPage(m_TargetPage + RoundToInt(glm::sign(notches.x - notches.y))); }

void PageList::Coast() {
    if (m_ArrangedCount != PageCount()) ArrangePages();
    if (m_IsSettled) return;
    const Vec2 position = Content().AnchoredPosition();
    const Vec2 target(-PageWidth() * m_TargetPage, position.y);
    // A fifth of the way, but at least 2 units, or it would come ever nearer without arriving.
    const Vec2 next = MoveTowards(position, target, std::max(Distance(position, target) * kApproach, kLeastStep));
    Content().SetAnchoredPosition(next);
    if (next != target) return;
    // Set before the reports, so that a listener that calls GoToPage starts a new move.
    m_IsSettled = true;
    m_OnSettled(m_TargetPage);
    onSettled(m_TargetPage);
}

}  // namespace engine
