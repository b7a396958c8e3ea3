#include "ui/canvas_update.h"

#include <vector>

#include "core/engine.h"
#include "core/game_object.h"
#include "ui/canvas.h"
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
    if (LayoutGroup* g = go->GetComponent<LayoutGroup>(); g && g->enabled()) changed = g->Rebuild(force) || changed;
    return changed;
}

void CollectScrollRects(Transform* t, std::vector<ScrollRect*>& out) {
    if (!t->gameObject()->activeInHierarchy()) return;
    if (ScrollRect* s = t->gameObject()->GetComponent<ScrollRect>(); s && s->enabled()) out.push_back(s);
    for (Transform* child : t->children()) CollectScrollRects(child, out);
}
}  // namespace

void CanvasUpdate::Run() {
    for (Canvas* c : Canvas::RootCanvases(true)) RunTree(c);
}

void CanvasUpdate::RunTree(Canvas* canvas) {
    canvas->Place();
    // Inactive parts are brought in step after the tree changed; otherwise the active part is enough.
    const uint64_t version = Engine::Instance().hierarchyVersion();
    RefreshLayout(canvas->rectTransform(), false, canvas->syncedVersion != version);
    canvas->syncedVersion = version;
    std::vector<ScrollRect*> scrolls;
    CollectScrollRects(canvas->transform(), scrolls);
    for (ScrollRect* s : scrolls) s->ClampContent();
}

void CanvasUpdate::RefreshLayout(RectTransform* root, bool force, bool includeInactive) {
    if (!root) return;
    root->Sync();
    root->SyncSubtree(includeInactive);
    if (LayOut(root->transform(), force)) root->SyncSubtree(includeInactive);
}
