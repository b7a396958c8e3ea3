#pragma once
// GridLayoutGroup: the children in a grid of `cellSize` cells, `spacing` apart, each child sized to
// the cell. Cells fill from `startCorner` along `startAxis` (Horizontal: row by row). The number of
// columns (or rows) is `constraintCount` under FixedColumnCount (FixedRowCount); under Flexible as
// many as fit across the group (along the start axis).
#include "ui/enum_field.h"
#include "ui/layout_group.h"

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vector2 PreferredSize() const override;

  protected:
    bool SizeChildren(const std::vector<RectTransform*>& children) override;
    void PlaceChildren(const std::vector<RectTransform*>& children, Rect area) override;
    void AddSettings(LayoutSignature& signature) const override;

  private:
    // Columns and rows for `count` children in a group of `size`.
    void GridShape(int count, Vector2 size, int& columns, int& rows) const;
};

template <>
struct EnumNames<GridLayoutGroup::Corner> {
    static constexpr const char* kind =
        "corner: \"UpperLeft\", \"UpperRight\", \"LowerLeft\" or \"LowerRight\"";
    static constexpr EnumItem<GridLayoutGroup::Corner> items[] = {
        {GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
        {GridLayoutGroup::Corner::UpperRight, "UpperRight"},
        {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
        {GridLayoutGroup::Corner::LowerRight, "LowerRight"}};
};

template <>
struct EnumNames<GridLayoutGroup::Axis> {
    static constexpr const char* kind = "axis: \"Horizontal\" or \"Vertical\"";
    static constexpr EnumItem<GridLayoutGroup::Axis> items[] = {
        {GridLayoutGroup::Axis::Horizontal, "Horizontal"}, {GridLayoutGroup::Axis::Vertical, "Vertical"}};
};

template <>
struct EnumNames<GridLayoutGroup::Constraint> {
    static constexpr const char* kind = "constraint: \"Flexible\", \"FixedColumnCount\" or \"FixedRowCount\"";
    static constexpr EnumItem<GridLayoutGroup::Constraint> items[] = {
        {GridLayoutGroup::Constraint::Flexible, "Flexible"},
        {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
        {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"}};
};
