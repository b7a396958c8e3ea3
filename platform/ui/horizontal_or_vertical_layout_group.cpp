/*
 * Arranges children in a single row or column with shared code, where axis_ picks the direction.
 * BlockSize measures the children as one block; PreferredSize adds the padding to it, while
 * PlaceChildren aligns it in the area and steps through it child by child. Both use the children's
 * current sizes, so those must be settled first.
 */
#include "ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "core/reflection.h"
#include "ui/rect_transform.h"

BD_REGISTER_COMPONENT(HorizontalLayoutGroup) {
    r.Field<float>("spacing", &HorizontalLayoutGroup::spacing);
    r.Field<RectOffset>("padding", &HorizontalLayoutGroup::padding);
    r.Field<TextAnchor>("childAlignment", &HorizontalLayoutGroup::childAlignment);
}

BD_REGISTER_COMPONENT(VerticalLayoutGroup) {
    r.Field<float>("spacing", &VerticalLayoutGroup::spacing);
    r.Field<RectOffset>("padding", &VerticalLayoutGroup::padding);
    r.Field<TextAnchor>("childAlignment", &VerticalLayoutGroup::childAlignment);
}

namespace {
float Along(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Sum of the children's sizes along the axis with spacing, and the largest size across it.
Vector2 BlockSize(const std::vector<RectTransform*>& children, int axis, float spacing) {
    float along = 0, across = 0;
    for (const RectTransform* c : children) {
        const Vector2 s = c->size();
        along += Along(s, axis);
        across = std::max(across, Along(s, 1 - axis));
    }
    // Widths 50, 30 and 20 with spacing 10 give 100 + 2 * 10 = 120. The check for no children is
    // needed because size() - 1 would wrap round at zero.
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    return axis == 0 ? Vector2{along, across} : Vector2{across, along};
}
}  // namespace

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const Vector2 block = BlockSize(LayoutChildren(), axis_, spacing);
    return {block.x + static_cast<float>(padding.horizontal()),
            block.y + static_cast<float>(padding.vertical())};
}

void HorizontalOrVerticalLayoutGroup::PlaceChildren(const std::vector<RectTransform*>& children, Rect area) {
    const Vector2 block = BlockSize(children, axis_, spacing);
    const Vector2 corner = AlignBlock(area, block);
    const Vector2 f = AlignmentFraction(childAlignment);
    float x = corner.x, top = corner.y + block.y;  // a row runs rightwards, a column downwards
    for (RectTransform* c : children) {
        const Vector2 s = c->size();
        if (axis_ == 0) {
            // The child gets its share of the height left over in the row: block height 100, child
            // 60 and fraction 0.5 raise it by 20.
            PlaceChild(c, {x, corner.y + (block.y - s.y) * f.y});
            x += s.x + spacing;
        } else {
            // The position is the child's lower left corner, so its height comes off `top` first:
            // top 200, heights 50 and 30 and spacing 10 give y 150, then 110.
            PlaceChild(c, {corner.x + (block.x - s.x) * f.x, top - s.y});
            top -= s.y + spacing;
        }
    }
}

void HorizontalOrVerticalLayoutGroup::AddSettings(LayoutSignature& signature) const {
    signature.Add(axis_);
    signature.Add(spacing);
}
