#pragma once
// CanvasTree: the active part of a root canvas's tree, flattened for the UI's per-frame pass. The UI
// syncs, lays out and clamps twice a frame; walking the tree and looking up components each time costs
// more than the work itself, so the walk is done once and kept until the engine's hierarchy version
// moves (objects added, destroyed, re-parented, activated or deactivated, components attached or
// removed). Between those changes the pass is a loop over arrays.
#include <cstdint>
#include <vector>

#include "core/rect.h"

class LayoutGroup;
class RectTransform;
class ScrollRect;
class Transform;

class CanvasTree {
  public:
    // Whether the copy still matches the engine's hierarchy.
    bool current() const;
    // Flattens the active nodes below (and including) `root`.
    void Rebuild(RectTransform* root);

    // Brings every active RectTransform in step, parents before children.
    void Sync();
    // Lays out the layout groups of active nodes, children before parents; true when any placed or
    // resized something.
    bool LayOut(bool force);
    // The scroll views of active nodes, in hierarchy order.
    const std::vector<ScrollRect*>& scrollRects() const { return scrolls_; }

  private:
    struct Node {
        RectTransform* rect;
        int parent;  // index of the parent's node, or -1 when the parent has no RectTransform
    };
    void Add(Transform* t, int parent);

    std::vector<Node> nodes_;
    std::vector<Rect> rects_;  // each node's own rectangle from the last Sync
    std::vector<LayoutGroup*> groups_;
    std::vector<ScrollRect*> scrolls_;
    uint64_t version_ = ~uint64_t(0);
};
