/*
 * Finds the canvas that heads a UI tree and fits it to the reference area. Awake fits a root
 * canvas, and LateUpdate then runs the tree pass from it; a nested canvas does neither. Both test
 * the parent chain afresh, so reparenting changes a canvas's role at once, but it is not refitted
 * until Place runs again.
 */
#include "ui/canvas.h"

#include "core/engine.h"
#include "core/game_object.h"
#include "core/reflection.h"
#include "ui/canvas_space.h"
#include "ui/canvas_update.h"
#include "ui/enum_field.h"
#include "ui/rect_transform.h"

template <>
struct EnumNames<Canvas::RenderMode> {
    static constexpr const char* kind = "render mode: \"ScreenSpaceOverlay\" or \"ScreenSpaceCamera\"";
    static constexpr EnumItem<Canvas::RenderMode> items[] = {
        {Canvas::RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
        {Canvas::RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"}};
};

BD_REGISTER_COMPONENT(Canvas) {
    r.Field("renderMode", &Canvas::renderMode);
    r.Field("sortingLayerName", &Canvas::sortingLayerName);
    r.Field("sortingOrder", &Canvas::sortingOrder);
}

Canvas* Canvas::RootOf(const GameObject* go) {
    Canvas* root = nullptr;
    // The walk goes on past the first canvas it meets, so the highest wins: from a node in B,
    // itself below A, it returns A. A null node gives null.
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform()->parent();
    // Starts at the parent, because a walk from this node would find this canvas itself.
    return !p || RootOf(p->gameObject()) == nullptr;
}

std::vector<Canvas*> Canvas::RootCanvases(bool includeInactive) {
    // Root canvases are scene roots, so the roots are all there is to look at (this runs every frame).
    std::vector<Canvas*> out;
    for (GameObject* root : Engine::Instance().Roots()) {
        if (!includeInactive && !root->activeInHierarchy()) continue;
        if (Canvas* c = root->GetComponent<Canvas>()) out.push_back(c);
    }
    return out;
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void Canvas::Place() {
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = {CanvasSpace::kWidth, CanvasSpace::kHeight};
    Transform* t = transform();
    t->SetLocalRotationZ(0);
    t->SetLocalScale(Vector3::one());
    // Only x and y are forced to the centre; the node keeps its own depth.
    t->SetPosition({CanvasSpace::kWidth * 0.5f, CanvasSpace::kHeight * 0.5f, t->position().z});
    rt->Sync();
}

void Canvas::Awake() {
    Place();
}

void Canvas::LateUpdate() {
    if (isRootCanvas()) CanvasUpdate::RunTree(this);
}
