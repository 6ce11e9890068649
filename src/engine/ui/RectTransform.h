#pragma once

#include <array>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

namespace engine {

/// An interface object's rectangle, in canvas units, anchored in the nearest rectangle above it. Its pivot is the
/// object's position: moving the object, as a tween does, moves the anchored position with it.
class RectTransform : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// The object's rectangle. One without gets one that fills its parent's.
    static RectTransform& Of(Object& object);

    Vec2 AnchorMin() const { return GetAnchor().min; }
    Vec2 AnchorMax() const { return GetAnchor().max; }
    Vec2 Pivot() const { return m_Pivot ? m_Pivot->min : GetAnchor().Center(); }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition();
    /// How much larger it is than the space between its anchors: its size, unless it stretches.
    Vec2 SizeDelta() const;
    /// From the lower left anchor to its lower left corner, and the same for the upper right.
    Vec2 OffsetMin() { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() { return OffsetMin() + SizeDelta(); }

    /// These two keep the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position) { Store(position, SizeDelta()); }
    void SetSizeDelta(Vec2 sizeDelta) { Store(AnchoredPosition(), sizeDelta); }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max) { Store(min + (max - min) * Pivot(), max - min); }

    Vec2 Size() { return Area().Size(); }
    /// Whatever its anchors.
    void SetSize(Vec2 size);
    /// The width (axis 0) or the height (1). A change too small to see is ignored, so that fitting comes to rest.
    void SetLength(int axis, float length);
    /// In the object's own space, in which the pivot is the origin.
    Rect Area();
    /// The upright box round it in the world's x and y.
    Rect WorldArea();
    /// Where a point of the screen's canvas plane lies in the object's own space.
    Vec2 ToLocal(Vec2 worldPoint) const { return GetObject().WorldToLocal(Vec3(worldPoint, Position().z)); }

    bool IgnoresLayout() const { return m_IgnoresLayout; }
    /// Puts it on a part of its parent's `Area`, anchored to the top left.
    void PlaceOn(const Rect& area);

private:
    void WhenEnabled() override { Place(); }
    void WhenParentChanged() override { Place(); }

    Anchor GetAnchor() const;
    Rect ParentArea() const;
    void Store(Vec2 anchoredPosition, Vec2 sizeDelta);
    Vec2 StoredPosition() const;
    /// Takes up a move of the object, then works out position and area and passes a change on.
    void Place();
    void AnnounceNewArea();
    static void PlaceChildren(const Object& object);

    // The anchored position and size delta are kept in content's terms, so that a clone of a live object has them.
    std::optional<Anchor> m_Anchor;
    std::optional<Anchor> m_Pivot;
    Vec2 m_At{0, 0};
    std::optional<Vec2> m_Size;  ///< Counts only along an axis that does not stretch.
    Insets m_Inset;
    bool m_IgnoresLayout = false;

    bool m_IsPlaced = false;
    const Object* m_PlacedUnder = nullptr;
    Vec2 m_PlacedAt{0, 0};
    Rect m_Area{};
};

}  // namespace engine
