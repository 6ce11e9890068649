#pragma once

#include <span>

#include "engine/ui/Widget.h"

namespace engine {

/// Places its active children that have a rectangle, late in any tick in which they or its own size changed. It can
/// fit its own rectangle to them.
class LayoutGroup : public Widget {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    /// Has it arranged again late in this tick.
    void MarkForRebuild();
    /// Arranges it now.
    void Rebuild();

protected:
    using Items = std::span<RectTransform* const>;

    /// The space inside the padding.
    Rect Room() const { return m_Padding.Shrink(GetRect().Area()); }
    /// Makes the room that long, if the group is to fit its children.
    void FitRoom(int axis, float length);

    Vec2 m_Spacing{0, 0};
    Anchor m_Align;

private:
    friend class Interface;

    virtual void Arrange(Items items) = 0;

    void WhenEnabled() override { MarkForRebuild(); }
    void WhenChildrenChanged() override { MarkForRebuild(); }
    void WhenResized() override { MarkForRebuild(); }
    void WhenChildResized() override { MarkForRebuild(); }

    Insets m_Padding;
    bool m_Fits = false;
    bool m_IsDue = false;
};

/// Children one after another, each at its own size unless told otherwise.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);

protected:
    explicit LineLayout(int axis) : m_Axis(axis) {}

private:
    void Arrange(Items items) override;

    int m_Axis;
    bool m_Stretches = false;  ///< Children take the room's whole breadth.
    bool m_Shares = false;     ///< Children take equal shares of its length.
};

/// From left to right.
class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

/// From the top down.
class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) { m_Align = {{0.5f, 1}, {0.5f, 1}}; }
};

/// Children in equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    GridLayout() { m_Align = {{0.5f, 1}, {0.5f, 1}}; }

    Vec2 CellSize() const { return m_Cell; }
    void SetCellSize(Vec2 size) {
        m_Cell = size;
        MarkForRebuild();
    }
    Vec2 Spacing() const { return m_Spacing; }
    /// As content sets it, or as many as there is room for.
    int Columns() const;

private:
    void Arrange(Items items) override;

    Vec2 m_Cell{180, 180};
    int m_Columns = 0;
    bool m_AlignsEachRow = false;  ///< A short row follows the alignment instead of starting at the left.
};

}  // namespace engine
