/*
 * Moves a child behind a window by changing its anchored position, within the bounds that Range
 * works out. A drag is judged once, as it begins, and from then on either moves the content or is
 * handed to the handlers above. While the view's own drag lasts, AfterFrame measures the content's
 * speed; otherwise Coast uses that speed up and brings the content back from beyond an end.
 * AfterFrame also reports movement, whatever caused it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Interface.h"
#include "engine/ui/Pointer.h"

namespace engine {
namespace {

constexpr float kWheelStep = 140;        ///< Canvas units a notch.
constexpr float kMostOverdrag = 320;     ///< Canvas units.
constexpr float kSlowest = 10;           ///< Canvas units a second.
constexpr float kGlide = 0.96f;          ///< The share of its speed that it keeps each tick.
constexpr float kGlidePastEnd = 0.6f;    ///< The same, while it is beyond an end.
constexpr float kSpringBack = 0.2f;      ///< The share of the way back that it goes each tick.
constexpr float kSpeedSmoothing = 0.4f;  ///< The weight of the last tick in a fling's speed.

Vec2 Inside(const Rect& range, Vec2 point) { return glm::clamp(point, range.min, range.max); }

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields("content", &ScrollView::m_Content);
    fields("horizontal", &ScrollView::m_IsHorizontal);
    // Left out, it is the opposite of "horizontal", so a view that scrolls both ways must set
    // both.
    fields("vertical", &ScrollView::m_IsVertical);
    fields("edges", &ScrollView::m_Edges);
    fields("inertia", &ScrollView::m_HasInertia);
    fields("wheel", &ScrollView::m_TakesWheel);
    fields("onScroll", &ScrollView::m_OnScroll);
}

void ScrollView::Validate() const {
    // Range compares the content's local position with the view's own area, which works only for a
    // direct child.
    if (m_Content ? m_Content->Parent() != &GetObject() : GetObject().ChildCount() == 0) {
        throw ContentError("its content must be one of its children");
    }
}

RectTransform& ScrollView::Content() const {
    return RectTransform::Of(m_Content ? *m_Content : GetObject().ChildAt(0));
}

Rect ScrollView::Range() const {
    RectTransform& content = Content();
    const Vec2 anchored = content.AnchoredPosition();
    // Where the anchored position counts from, in the view's space. AnchoredPosition has to come
    // first, as it may still move the object.
    const Vec2 origin = Vec2(content.GetObject().LocalPosition()) - anchored;
    const Rect view = GetRect().Area();
    // Content smaller than the view rests at the side of its pivot.
    const Vec2 size = glm::max(content.Size(), view.Size());
    // A view from -150 to 150 and content 1000 high, with pivot and anchors at the top, have their
    // origin at 150. The highest position is -150 + 1000 - 150 = 700, which shows the bottom end,
    // and the lowest is 0, which shows the top.
    const Vec2 highest = view.min + size * content.Pivot() - origin;
    return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 position = Content().AnchoredPosition();
    return {InverseLerp(range.max.x, range.min.x, position.x), InverseLerp(range.max.y, range.min.y, position.y)};
}

void ScrollView::SetNormalized(int axis, float position) {
    Use<Interface>().UpdateLayout();
    Vec2 anchored = Content().AnchoredPosition();
    // Turned round because the lowest position shows the top or right end: in a range from 0 to
    // 700, a share of 0.25 gives 525.
    anchored[axis] = Range().At(Vec2(1 - Clamp01(position)))[axis];
    Content().SetAnchoredPosition(anchored);
    m_Velocity[axis] = 0;
}

void ScrollView::WhenDragPossible(const PointerEvent& event) {
    // A press catches content that still glides. The handlers above hear of it too, since nobody
    // knows yet whose drag it will be.
    StopMovement();
    Pointer::PassOn(GetObject(), &DragHandler::WhenDragPossible, event);
}

void ScrollView::WhenDragBegan(const PointerEvent& event) {
    // A drag as steep as it is wide is across neither direction.
    const float wide = std::abs(event.delta.x), steep = std::abs(event.delta.y);
    const bool isAcross = (wide > steep && !IsHorizontal()) || (wide < steep && !IsVertical());
    m_Drag = isAcross ? Drag::PassedOn : Drag::Own;
    if (m_Drag == Drag::PassedOn) return Pointer::PassOn(GetObject(), &DragHandler::WhenDragBegan, event);
    // Taken where the drag begins and not at the press, so the content does not jump by the slack.
    m_Grip = Content().AnchoredPosition() - GetRect().ToLocal(event.point);
}

void ScrollView::WhenDragged(const PointerEvent& event) {
    if (m_Drag == Drag::PassedOn) Pointer::PassOn(GetObject(), &DragHandler::WhenDragged, event);
    if (m_Drag != Drag::Own) return;
    const Vec2 wanted = GetRect().ToLocal(event.point) + m_Grip;
    Vec2 position = m_Edges == ScrollEdges::Free ? wanted : Inside(Range(), wanted);
    if (m_Edges == ScrollEdges::Elastic) {
        // The further the pull, the less it gives: 640 units too far show as 160, and no pull
        // reaches kMostOverdrag.
        const Vec2 excess = wanted - position;
        position += excess * kMostOverdrag / (glm::abs(excess) + 2 * kMostOverdrag);
    }
    // An axis that does not scroll keeps its present position.
    Content().SetAnchoredPosition(glm::mix(Content().AnchoredPosition(), position, Axes()));
}

void ScrollView::WhenDragEnded(const PointerEvent& event) {
    if (std::exchange(m_Drag, Drag::None) == Drag::PassedOn) {
        Pointer::PassOn(GetObject(), &DragHandler::WhenDragEnded, event);
    }
    if (!m_HasInertia) StopMovement();
}

void ScrollView::WhenWheelTurned(Vec2 notches) {
    if (!m_TakesWheel) return;
    StopMovement();
    const Vec2 position = Content().AnchoredPosition();
    // A view that scrolls only sideways turns with an ordinary vertical wheel too.
    const Vec2 turn = IsVertical() ? notches : Vec2(notches.x - notches.y, 0);
    Content().SetAnchoredPosition(glm::mix(position, Inside(Range(), position - turn * kWheelStep), Axes()));
}

void ScrollView::WhenDisabled() {
    // The pointer no longer reaches this view, and whoever it passed a drag to is waiting for the end.
    if (m_Drag == Drag::PassedOn) WhenDragEnded({});
    // Reports that still arrive from a drag under way are ignored from here on.
    m_Drag = Drag::None;
    StopMovement();
}

void ScrollView::AfterFrame() {
    if (!IsDragging()) Coast();
    const Vec2 position = Content().AnchoredPosition();
    const Vec2 moved = position - std::exchange(m_LastPosition, position);
    // A finger that rests before it lifts loses its fling: 1000 units a second fall to 600, 360
    // and 216 in three ticks.
    if (IsDragging()) m_Velocity = Lerp(m_Velocity, moved / Time::UnscaledDelta(), kSpeedSmoothing);
    if (moved == Vec2(0)) return;
    m_OnScroll();
    onValueChanged(NormalizedPosition());
}

void ScrollView::Coast() {
    const Vec2 before = Content().AnchoredPosition();
    Vec2 position = before + m_Velocity * Time::UnscaledDelta();
    const Vec2 excess = m_Edges == ScrollEdges::Free ? Vec2(0) : (position - Inside(Range(), position)) * Axes();
    const bool isPastEnd = Length(excess) > 0.01f;
    // Elastic content 50 units past its end goes back by 10 in this tick, and the last unit in one
    // step. Clamped content goes back at once.
    if (isPastEnd) position -= excess * (m_Edges == ScrollEdges::Elastic && Length(excess) > 1 ? kSpringBack : 1);
    m_Velocity *= isPastEnd ? kGlidePastEnd : kGlide;
    // Only the glide ends here; the way back from an end needs no speed.
    if (Length(m_Velocity) < kSlowest) StopMovement();
    if (position != before) Content().SetAnchoredPosition(position);
}

}  // namespace engine
