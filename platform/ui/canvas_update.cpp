#include "ui/canvas_update.h"

#include "core/game_object.h"
#include "core/redraw.h"
#include "ui/canvas.h"
#include "ui/canvas_tree.h"
#include "ui/layout_group.h"
#include "ui/rect_transform.h"
#include "ui/scroll_rect.h"

namespace {
// Layout groups of the active nodes of the subtree, children first; true when any placed or resized.
bool LayOut(Transform* t, bool force) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return false;
    bool changed = false;
    for (Transform* child : t->children()) changed = LayOut(child, force) || changed;
    // One layout group per node, as a node has one layout of its children.
    if (LayoutGroup* g = go->GetComponent<LayoutGroup>(); g && g->enabled())
        changed = g->Rebuild(force) || changed;
    return changed;
}
}  // namespace

void CanvasUpdate::Run() {
    for (Canvas* c : Canvas::RootCanvases(true)) RunTree(c);
}

void CanvasUpdate::RunTree(Canvas* canvas) {
    canvas->Place();
    CanvasTree& tree = canvas->tree;
    if (!tree.current()) {
        // The tree changed: nodes made since the last pass are placed, hidden ones too, and the active
        // part is flattened again. Other hidden nodes are not walked: a node is brought in step by the
        // pass of the frame it becomes active in, and any query of its rectangle syncs it and its
        // ancestors first.
        RectTransform::SyncNew();
        tree.Rebuild(canvas->rectTransform());
        Redraw::Request();
    }
    tree.Sync();
    if (tree.LayOut(false)) tree.Sync();
    for (ScrollRect* s : tree.scrollRects())
        if (s->enabled()) s->ClampLaidOutContent();
}

void CanvasUpdate::RefreshLayout(RectTransform* root, bool force, bool includeInactive) {
    if (!root) return;
    root->Sync();
    root->SyncSubtree(includeInactive);
    if (LayOut(root->transform(), force)) root->SyncSubtree(includeInactive);
}
