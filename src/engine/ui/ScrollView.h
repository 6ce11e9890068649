#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Clip.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// What happens when content is dragged past its end: it gives and springs back, it stops, or nothing.
enum class ScrollEdges { Elastic, Clamped, Free };

/// A window onto a larger child, moved by drags and the wheel. A drag across its direction goes to the drag handlers
/// around it. It runs on unscaled time.
class ScrollView : public Clip, public DragHandler, public WheelHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    /// With the normalised position, whenever the content has moved.
    Signal<Vec2> onValueChanged;

    RectTransform& Content() const;
    bool IsHorizontal() const { return m_IsHorizontal; }
    bool IsVertical() const { return m_IsVertical.value_or(!m_IsHorizontal); }

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetVerticalPosition(float position) { SetNormalized(1, position); }
    /// Canvas units a second.
    Vec2 Velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = {0, 0}; }

    bool TakesHits() const override { return true; }
    void WhenDragPossible(const PointerEvent& event) override;
    void WhenDragBegan(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;
    void WhenDragEnded(const PointerEvent& event) override;
    void WhenWheelTurned(Vec2 notches) override;

protected:
    void WhenDisabled() override;
    /// Whether the drag under way is its own.
    bool IsDragging() const { return m_Drag == Drag::Own; }
    /// Moves the content for one tick in which it is not dragged.
    virtual void Coast();

    bool m_IsHorizontal = false;

private:
    enum class Drag { None, Own, PassedOn };

    void Validate() const override;
    void AfterFrame() override;

    Vec2 Axes() const { return Vec2(IsHorizontal(), IsVertical()); }
    /// The anchored positions of the content at which it covers the view.
    Rect Range() const;
    void SetNormalized(int axis, float position);

    Ref<Object> m_Content;
    std::optional<bool> m_IsVertical;
    ScrollEdges m_Edges = ScrollEdges::Elastic;
    bool m_HasInertia = true;
    bool m_TakesWheel = true;
    Operation m_OnScroll;

    Drag m_Drag = Drag::None;
    Vec2 m_Grip{0, 0};  ///< From the pointer to the content's anchored position.
    Vec2 m_Velocity{0, 0};
    Vec2 m_LastPosition{0, 0};
};

}  // namespace engine
