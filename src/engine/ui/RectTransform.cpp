/*
 * Works out where an interface rectangle lies from its anchors, pivot, position, size and insets,
 * and keeps the object's local position in step. The setters reduce a change to an anchored
 * position and a size delta and hand both to Store, which ends in Place. Place first takes up a
 * move made on the object itself, then passes an area that has changed visibly on to the
 * rectangles below and to the widgets on the object and its parent.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Widget.h"

namespace engine {
namespace {

constexpr Anchor kFill{{0, 0}, {1, 1}};
constexpr Vec2 kTopLeft{0, 1};
constexpr float kTooSmallToSee = 0.01f;

}  // namespace

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields("anchor", &RectTransform::m_Anchor);
    fields("pivot", &RectTransform::m_Pivot);
    fields("at", &RectTransform::m_At);
    fields("size", &RectTransform::m_Size);
    fields("inset", &RectTransform::m_Inset);
    fields("ignoreLayout", &RectTransform::m_IgnoresLayout);
}

RectTransform& RectTransform::Of(Object& object) {
    const auto rect = object.GetComponent<RectTransform>();
    return rect ? *rect : *object.AddComponent<RectTransform>();
}

// Decided anew at each call while no anchor is set, so filling m_Size alone would change the
// answer.
Anchor RectTransform::GetAnchor() const { return m_Anchor.value_or(m_Size ? Anchor{} : kFill); }

Vec2 RectTransform::AnchoredPosition() {
    Place();
    return StoredPosition();
}

// With insets of 10 and 30, a pivot of 0.5 and m_At at 0, this is 10 - 40 * 0.5 = -10. SizeDelta
// is then -40, so between anchors 200 apart the rectangle runs from 10 to 170.
Vec2 RectTransform::StoredPosition() const { return m_At + m_Inset.min - m_Inset.Sum() * Pivot(); }

Vec2 RectTransform::SizeDelta() const {
    const Anchor anchor = GetAnchor();
    const Vec2 size = m_Size.value_or(Vec2(0));
    return Vec2(anchor.Stretches(0) ? 0 : size.x, anchor.Stretches(1) ? 0 : size.y) - m_Inset.Sum();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    const Vec2 position = AnchoredPosition(), sizeDelta = SizeDelta();
    // Pinned while the old anchors still hold, since a pivot that was never set follows their
    // centre.
    m_Pivot = {Pivot(), Pivot()};
    m_Anchor = {min, max};
    Store(position, sizeDelta);
}

void RectTransform::SetPivot(Vec2 pivot) {
    const Vec2 position = AnchoredPosition();
    m_Pivot = {pivot, pivot};
    Store(position, SizeDelta());
}

void RectTransform::SetSize(Vec2 size) {
    SetLength(0, size.x);
    SetLength(1, size.y);
}

void RectTransform::SetLength(int axis, float length) {
    if (std::abs(length - Size()[axis]) < kTooSmallToSee) return;
    Vec2 sizeDelta = SizeDelta();
    // Under a parent 200 wide, a length of 150 needs a delta of -50 if it stretches from 0 to 1,
    // and 150 if both anchors coincide.
    sizeDelta[axis] = length - ParentArea().Size()[axis] * (AnchorMax() - AnchorMin())[axis];
    SetSizeDelta(sizeDelta);
}

void RectTransform::PlaceOn(const Rect& area) {
    m_Pivot = {Pivot(), Pivot()};
    m_Anchor = {kTopLeft, kTopLeft};
    Store(area.At(Pivot()) - ParentArea().At(kTopLeft), area.Size());
}

void RectTransform::Store(Vec2 anchoredPosition, Vec2 sizeDelta) {
    // Settled before m_Size is filled, or a rectangle that fills its parent would stop stretching.
    m_Anchor = GetAnchor();
    m_At = anchoredPosition;
    m_Size = sizeDelta;
    for (int axis = 0; axis < 2; ++axis) {
        // Splitting the inset by the pivot makes StoredPosition give back m_At unchanged: a delta
        // of -40 with a pivot of 0.25 becomes 10 and 30, and 10 - 40 * 0.25 is 0.
        const float inset = m_Anchor->Stretches(axis) ? -sizeDelta[axis] : 0;
        m_Inset.min[axis] = inset * Pivot()[axis];
        m_Inset.max[axis] = inset - m_Inset.min[axis];
    }
    // Makes Place see no move, which it would otherwise add to the position just stored.
    m_PlacedAt = GetObject().LocalPosition();
    Place();
}

Rect RectTransform::Area() {
    if (!m_IsPlaced || m_PlacedUnder != GetObject().Parent()) Place();
    return m_Area;
}

Rect RectTransform::WorldArea() {
    const Rect area = Area();
    const Vec2 first = GetObject().LocalToWorld(Vec3(area.min, 0));
    Rect box{first, first};
    for (const Vec2& corner : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 point = GetObject().LocalToWorld(Vec3(area.At(corner), 0));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

Rect RectTransform::ParentArea() const {
    const Object* parent = GetObject().Parent();
    const auto rect = parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
    return rect ? rect->Area() : Rect{};
}

void RectTransform::Place() {
    // Asked first: a parent that is placed by this question places this rectangle too.
    const Rect parentArea = ParentArea();
    Object& object = GetObject();
    const Anchor anchor = GetAnchor();
    const Rect anchors{parentArea.At(anchor.min), parentArea.At(anchor.max)};
    const Vec2 origin = anchors.At(Pivot());

    Vec2 position = object.LocalPosition();
    const bool isNewHere = !m_IsPlaced || m_PlacedUnder != object.Parent();
    // An object placed at 50 and since moved to 57 adds 7 to m_At. Under a new parent, or at the
    // first placement, the difference is taken from where the stored position would put it, so the
    // object stays where it was moved to.
    if (position != m_PlacedAt) m_At += position - (isNewHere ? origin + StoredPosition() : m_PlacedAt);
    position = origin + StoredPosition();
    m_IsPlaced = true;
    m_PlacedUnder = object.Parent();
    m_PlacedAt = position;
    object.SetLocalPosition(Vec3(position, object.LocalPosition().z));

    const Vec2 size = anchors.Size() + SizeDelta();
    const Rect area{-size * Pivot(), size * (Vec2(1) - Pivot())};
    // Replaced before the announcement, because those who are told ask for the new area.
    const Rect before = std::exchange(m_Area, area);
    if (Length(area.min - before.min) + Length(area.max - before.max) >= kTooSmallToSee) AnnounceNewArea();
}

void RectTransform::AnnounceNewArea() {
    const Object& object = GetObject();
    PlaceChildren(object);
    ForEachEnabled<Widget>(object, [](Widget& widget) { widget.WhenResized(); });
    if (object.Parent()) ForEachEnabled<Widget>(*object.Parent(), [](Widget& widget) { widget.WhenChildResized(); });
}

void RectTransform::PlaceChildren(const Object& object) {
    for (Object* child : object.Children()) {
        // An object without a rectangle is passed through, as ParentArea looks past it too.
        if (const auto rect = child->GetComponent<RectTransform>()) {
            rect->Place();
        } else {
            PlaceChildren(*child);
        }
    }
}

}  // namespace engine
