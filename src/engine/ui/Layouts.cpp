/*
 * Arranges the children of a rectangle in a line or a grid. MarkForRebuild queues a group with
 * Interface, whose UpdateLayout calls Rebuild; that gathers the children that count and hands them
 * to the subclass's Arrange. Each Arrange calls FitRoom before it reads Room for placing, as
 * fitting may change the room.
 */
#include "engine/ui/Layouts.h"

#include "engine/ui/Interface.h"

namespace engine {
namespace {

// Three items of 100 with spacing 10 take 3 * 110 - 10 = 320; with a length of 0 only the gaps
// remain, 20.
float LengthOf(int count, float each, float spacing) { return count > 0 ? count * (each + spacing) - spacing : 0; }

}  // namespace

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields("spacing", &LayoutGroup::m_Spacing);
    fields("padding", &LayoutGroup::m_Padding);
    fields("align", &LayoutGroup::m_Align);
    fields("fit", &LayoutGroup::m_Fits);
}

void LayoutGroup::MarkForRebuild() {
    // The exchange keeps a group that is already due from being queued twice.
    if (IsActiveAndEnabled() && !std::exchange(m_IsDue, true)) Use<Interface>().m_DueLayouts.push_back(this);
}

void LayoutGroup::Rebuild() {
    m_IsDue = true;  // The resizing that follows is its own doing, and no reason to go again.
    std::vector<RectTransform*> items;
    for (const Object* child : GetObject().Children()) {
        const auto rect = child->GetComponent<RectTransform>();
        if (rect && child->IsActiveSelf() && !rect->IgnoresLayout()) items.push_back(rect);
    }
    Arrange(items);
    m_IsDue = false;
}

void LayoutGroup::FitRoom(int axis, float length) {
    // The padding is added because Room takes it off again.
    if (m_Fits) GetRect().SetLength(axis, length + m_Padding.Sum()[axis]);
}

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    fields("stretch", &LineLayout::m_Stretches);
    fields("share", &LineLayout::m_Shares);
}

void LineLayout::Arrange(Items items) {
    const int along = m_Axis, across = 1 - m_Axis;
    const float spacing = m_Spacing[along];
    const float gaps = LengthOf(std::ssize(items), 0, spacing);
    float length = gaps;
    std::vector<Vec2> sizes;
    for (RectTransform* item : items) {
        if (m_Stretches) item->SetLength(across, Room().Size()[across]);
        if (m_Shares) item->SetLength(along, (Room().Size()[along] - gaps) / items.size());
        length += sizes.emplace_back(item->Size())[along];
    }
    FitRoom(along, length);

    const Vec2 aligned = Room().At(m_Align.min);
    const bool runsDown = along == 1;
    // In a room from 0 to 400 with alignment 0.5, a length of 320 starts at 200 - 160 = 40. When
    // running down it starts at the upper end, 360, and each item hangs below next.
    float next = aligned[along] - length * m_Align.min[along] + (runsDown ? length : 0);
    for (size_t i = 0; i < items.size(); ++i) {
        Vec2 corner = aligned - sizes[i] * m_Align.min;
        corner[along] = runsDown ? next - sizes[i].y : next;
        items[i]->PlaceOn({corner, corner + sizes[i]});
        next += (sizes[i][along] + spacing) * (runsDown ? -1 : 1);
    }
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    fields("cell", &GridLayout::m_Cell);
    fields("columns", &GridLayout::m_Columns);
    fields("alignRows", &GridLayout::m_AlignsEachRow);
}

int GridLayout::Columns() const {
    if (m_Columns > 0) return m_Columns;
    // The half unit keeps rounding from losing a column that just fits: cells of 180 with spacing
    // 20 in a width of 580 give 600.5 / 200, so 3.
    return std::max(1, TruncateToInt((Room().Size().x + m_Spacing.x + 0.5f) / (m_Cell.x + m_Spacing.x)));
}

void GridLayout::Arrange(Items items) {
    const int count = std::ssize(items), columns = Columns();
    // Rounds up: 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    const float height = LengthOf((count + columns - 1) / columns, m_Cell.y, m_Spacing.y);
    FitRoom(1, height);

    const Vec2 aligned = Room().At(m_Align.min);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = m_AlignsEachRow ? std::min(columns, count - row * columns) : columns;
        const Vec2 block(LengthOf(inRow, m_Cell.x, m_Spacing.x), height);
        const Vec2 firstCell = aligned - block * m_Align.min + Vec2(0, height - m_Cell.y);
        const Vec2 corner = firstCell + Vec2(i % columns, -row) * (m_Cell + m_Spacing);
        items[i]->PlaceOn({corner, corner + m_Cell});
    }
}

}  // namespace engine
