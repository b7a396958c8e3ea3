/*
 * Flattens the active nodes into arrays that Sync and LayOut then loop over without component
 * lookups. The arrays hold plain pointers, so when current() is false, Rebuild has to run before
 * they are used.
 */
#include "ui/canvas_tree.h"

#include "core/engine.h"
#include "core/game_object.h"
#include "ui/layout_group.h"
#include "ui/rect_transform.h"
#include "ui/scroll_rect.h"

bool CanvasTree::current() const {
    return version_ == Engine::Instance().hierarchyVersion();
}

void CanvasTree::Rebuild(RectTransform* root) {
    nodes_.clear();
    groups_.clear();
    scrolls_.clear();
    if (root) Add(root->transform(), -1);
    rects_.assign(nodes_.size(), Rect{});
    version_ = Engine::Instance().hierarchyVersion();
}

void CanvasTree::Add(Transform* t, int parent) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    int self = -1;
    if (RectTransform* rt = RectTransform::Of(go)) {
        self = static_cast<int>(nodes_.size());
        // Added before its children are visited, so a parent's index is lower than theirs and Sync
        // has its rectangle ready.
        nodes_.push_back({rt, parent});
    }
    if (ScrollRect* s = go->GetComponent<ScrollRect>()) scrolls_.push_back(s);
    // Below a node without a RectTransform, children get -1 and are synced with no parent
    // rectangle, even if one exists higher up.
    for (Transform* child : t->children()) Add(child, self);
    // One layout group per node, as a node has one layout of its children.
    if (LayoutGroup* g = go->GetComponent<LayoutGroup>()) groups_.push_back(g);
}

void CanvasTree::Sync() {
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        rects_[i] = n.rect->SyncAt(n.parent < 0 ? nullptr : &rects_[n.parent]);
    }
}

bool CanvasTree::LayOut(bool force) {
    bool changed = false;
    // Rebuild stands left of the ||, so one group's change does not skip the groups after it.
    for (LayoutGroup* g : groups_)
        if (g->enabled()) changed = g->Rebuild(force) || changed;
    return changed;
}
