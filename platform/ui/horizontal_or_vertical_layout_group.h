#pragma once
// HorizontalLayoutGroup and VerticalLayoutGroup: the children in one row (left to right) or one column
// (top to bottom), `spacing` canvas pixels apart. Across the row or column each child is aligned by
// childAlignment on its own.
#include "ui/layout_group.h"

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;

    Vector2 PreferredSize() const override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}
    void PlaceChildren(const std::vector<RectTransform*>& children, Rect area) override;
    void AddSettings(LayoutSignature& signature) const override;

  private:
    int axis_;  // 0: a row, 1: a column
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};
