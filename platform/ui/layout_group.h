#pragma once
// LayoutGroup: places the RectTransforms of its node's active children inside its rectangle less
// `padding`. Children keep their own sizes (the grid gives them its cell size); the block they form is
// placed in the free space by `childAlignment`. Inactive children are skipped.
//
// A group lays out again only when something it depends on changed: its settings, its size, the set of
// active children or their sizes and pivots. So a child that a tween moves stays where the tween put it
// until the layout has a reason to change. With a ContentSizeFitter on the same node the node is first
// sized to PreferredSize on the fitted axes (a scroll view's content grows with its items).
#include <cstdint>
#include <vector>

#include "core/component.h"
#include "core/math.h"
#include "core/rect.h"
#include "ui/rect_offset.h"
#include "ui/text_anchor.h"

class RectTransform;

// A running hash of the values a layout depends on.
class LayoutSignature {
  public:
    void Add(float v);
    void Add(int v);
    void Add(const void* p);
    uint64_t value() const { return h_; }

  private:
    void AddBytes(const void* data, size_t n);
    uint64_t h_ = 1469598103934665603ull;
};

class LayoutGroup : public Component {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // RectTransforms of the active children, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // The size that holds the children and the padding.
    virtual Vector2 PreferredSize() const = 0;
    // Fits the node (ContentSizeFitter) and places the children if anything they depend on changed
    // since the last time (always when forced). True when it resized or placed anything.
    bool Rebuild(bool force);

  protected:
    // Gives the children the sizes the group imposes (before anything is compared or placed).
    virtual bool SizeChildren(const std::vector<RectTransform*>& /*children*/) { return false; }
    // Places the children in `area` (the node's own space, padding removed).
    virtual void PlaceChildren(const std::vector<RectTransform*>& children, Rect area) = 0;
    virtual void AddSettings(LayoutSignature& signature) const = 0;
    // Moves a child so that its rectangle's lower-left corner is at `lowerLeft` (node's own space).
    static void PlaceChild(RectTransform* child, Vector2 lowerLeft);
    // The lower-left corner of a block of `blockSize` aligned by childAlignment in `area`.
    Vector2 AlignBlock(Rect area, Vector2 blockSize) const;

  private:
    uint64_t signature_ = 0;
    bool placed_ = false;
};
