/*
 * Arranges children in a grid of equal cells. GridShape turns the child count and the group's size
 * into columns and rows; PreferredSize and PlaceChildren both use it, so the measured grid and the
 * placed one agree. The grid is then aligned as one block, and each child's index becomes a cell
 * in it.
 */
#include "ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "core/reflection.h"
#include "ui/rect_transform.h"

BD_REGISTER_COMPONENT(GridLayoutGroup) {
    r.Field("cellSize", &GridLayoutGroup::cellSize);
    r.Field("spacing", &GridLayoutGroup::spacing);
    r.Field("startCorner", &GridLayoutGroup::startCorner);
    r.Field("startAxis", &GridLayoutGroup::startAxis);
    r.Field("constraint", &GridLayoutGroup::constraint);
    r.Field("constraintCount", &GridLayoutGroup::constraintCount);
    r.Field<RectOffset>("padding", &GridLayoutGroup::padding);
    r.Field<TextAnchor>("childAlignment", &GridLayoutGroup::childAlignment);
}

namespace {
int CeilDiv(int a, int b) {
    // Rounds up for positive values: 7 children in 3 columns need (7 + 3 - 1) / 3 = 3 rows.
    return (a + b - 1) / b;
}

// How many cells of `cell` with `gap` between them fit in `length` (at least 1).
int CellsThatFit(float length, float cell, float gap) {
    // n cells have only n - 1 gaps, so one gap is added to the length before dividing: length 320,
    // cell 100 and gap 10 give 330.001 / 110, so 3. The 0.001 keeps rounding error from losing a
    // cell that fits exactly.
    return std::max(1, static_cast<int>(std::floor((length + gap + 0.001f) / (cell + gap))));
}

float BlockLength(int cells, float cell, float gap) {
    return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap : 0.0f;
}
}  // namespace

void GridLayoutGroup::GridShape(int count, Vector2 size, int& columns, int& rows) const {
    // A constraintCount below 1 counts as 1, which keeps CeilDiv from dividing by zero.
    const int fixed = std::max(1, constraintCount);
    if (count == 0) {
        columns = rows = 0;
        return;
    }
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = fixed;
            rows = CeilDiv(count, columns);
            break;
        case Constraint::FixedRowCount:
            rows = fixed;
            columns = CeilDiv(count, rows);
            break;
        case Constraint::Flexible:
            if (startAxis == Axis::Horizontal) {
                columns =
                    CellsThatFit(size.x - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
                rows = CeilDiv(count, columns);
            } else {
                rows = CellsThatFit(size.y - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
                columns = CeilDiv(count, rows);
            }
            break;
    }
    // Columns or rows beyond the child count would only widen the block and shift its alignment: 2
    // children under 5 fixed columns give 2 columns and 1 row.
    columns = std::min(columns, count);
    rows = std::min(rows, count);
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const RectTransform* self = RectTransform::Of(gameObject());
    int columns = 0, rows = 0;
    // Under Flexible the result depends on the group's current size along the start axis, so a
    // resize there can change the preferred size across it.
    GridShape(static_cast<int>(LayoutChildren().size()), self ? self->size() : Vector2{}, columns, rows);
    return {BlockLength(columns, cellSize.x, spacing.x) + static_cast<float>(padding.horizontal()),
            BlockLength(rows, cellSize.y, spacing.y) + static_cast<float>(padding.vertical())};
}

bool GridLayoutGroup::SizeChildren(const std::vector<RectTransform*>& children) {
    bool changed = false;
    for (RectTransform* c : children) {
        // Children that already match are left alone, so the result is true only if one was
        // resized.
        if (c->size() == cellSize) continue;
        c->SetSizeWithCurrentAnchors(0, cellSize.x);
        c->SetSizeWithCurrentAnchors(1, cellSize.y);
        changed = true;
    }
    return changed;
}

void GridLayoutGroup::PlaceChildren(const std::vector<RectTransform*>& children, Rect area) {
    const int count = static_cast<int>(children.size());
    int columns = 0, rows = 0;
    // GridShape expects the size with padding and subtracts it itself, so the padding is added
    // back to `area` here.
    GridShape(count,
              {area.width + static_cast<float>(padding.horizontal()),
               area.height + static_cast<float>(padding.vertical())},
              columns, rows);
    const Vector2 block{BlockLength(columns, cellSize.x, spacing.x),
                        BlockLength(rows, cellSize.y, spacing.y)};
    const Vector2 corner = AlignBlock(area, block);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // In a grid of 3 columns and 2 rows, child 4 goes to column 1, row 1 along Horizontal (4 %
        // 3, 4 / 3) and to column 2, row 0 along Vertical (4 / 2, 4 % 2).
        int col = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = startAxis == Axis::Horizontal ? i / columns : i % rows;  // row 0 at the top
        // Other start corners mirror the index across the whole grid, so an unfinished last row or
        // column leaves its gap on the side away from the start.
        if (fromRight) col = columns - 1 - col;
        if (fromBottom) row = rows - 1 - row;
        // y grows upwards while rows count downwards, so a cell's lower edge is measured from the
        // block's top: with two rows of height 100 and spacing 10 the block is 210 high, and row 1
        // starts at 210 - 200 - 10 = 0.
        PlaceChild(children[static_cast<size_t>(i)],
                   {corner.x + static_cast<float>(col) * (cellSize.x + spacing.x),
                    corner.y + block.y - static_cast<float>(row + 1) * cellSize.y -
                        static_cast<float>(row) * spacing.y});
    }
}

void GridLayoutGroup::AddSettings(LayoutSignature& signature) const {
    for (float v : {cellSize.x, cellSize.y, spacing.x, spacing.y}) signature.Add(v);
    for (int v : {static_cast<int>(startCorner), static_cast<int>(startAxis), static_cast<int>(constraint),
                  constraintCount})
        signature.Add(v);
}
