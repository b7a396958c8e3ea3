/*
 * Finds the graphics under a screen point by walking each enabled root canvas depth first. The
 * point is converted to canvas space once. Each canvas collects its hits back to front, and they
 * are appended reversed, so the joined list runs from the topmost element down.
 */
#include "ui/graphic_raycaster.h"

#include <algorithm>

#include "core/game_object.h"
#include "ui/canvas.h"
#include "ui/canvas_group.h"
#include "ui/canvas_space.h"
#include "ui/graphic.h"
#include "ui/rect_mask_2d.h"
#include "ui/rect_transform.h"

namespace {
// True drops the node itself along with its descendants, since Collect returns before looking at
// either. A masked node without a RectTransform counts as not containing the point.
bool BlocksSubtree(const GameObject* go, Vector2 point) {
    for (const CanvasGroup* g : go->GetComponents<CanvasGroup>())
        if (g->enabled() && !g->blocksRaycasts) return true;
    if (const Canvas* nested = go->GetComponent<Canvas>(); nested && !nested->enabled()) return true;
    if (const RectMask2D* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled()) {
        RectTransform* rt = RectTransform::Of(go);
        if (!rt || !rt->Contains(point)) return true;
    }
    return false;
}

// Hits of the subtree in drawing order (parents before children, earlier siblings first).
void Collect(GameObject* go, Vector2 point, Canvas* canvas, std::vector<RaycastResult>& out) {
    if (!go->activeInHierarchy() || BlocksSubtree(go, point)) return;
    for (Graphic* g : go->GetComponents<Graphic>()) {
        RectTransform* rt = g->rectTransform();
        if (g->IsRaycastable() && rt && rt->Contains(point)) {
            out.push_back({go, g, canvas});
            // One hit per node, however many of its graphics contain the point.
            break;
        }
    }
    // Children are visited even when the node itself was missed, because they may reach outside
    // its rectangle.
    for (Transform* child : go->transform()->children()) Collect(child->gameObject(), point, canvas, out);
}
}  // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    const Vector2 point = CanvasSpace::ScreenToCanvas(screenPoint);
    std::vector<Canvas*> canvases;
    for (Canvas* c : Canvas::RootCanvases(false))
        if (c->enabled()) canvases.push_back(c);
    // Topmost first: reversed hierarchy order, then a stable sort by sorting order.
    std::reverse(canvases.begin(), canvases.end());
    // Canvases A, B, C with orders 0, 5, 0 are reversed to C, B, A and sorted to B, C, A; an
    // unstable sort could swap C and A.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    std::vector<RaycastResult> hits;
    for (Canvas* c : canvases) {
        std::vector<RaycastResult> own;
        Collect(c->gameObject(), point, c, own);
        hits.insert(hits.end(), own.rbegin(), own.rend());
    }
    return hits;
}
