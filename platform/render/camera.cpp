#include "render/camera.h"

#include <vector>

#include "core/reflection.h"
#include "core/transform.h"
#include "render/screen.h"

BD_REGISTER_COMPONENT(Camera) {
    r.Field("orthographicSize", &Camera::orthographicSize);
    r.Field("backgroundColor", &Camera::backgroundColor);
    r.Field("mainCamera", &Camera::mainCamera);
}

namespace {
// Every camera component alive, so that finding the main camera (several times a frame) looks at a
// handful of cameras instead of walking the whole scene.
std::vector<Camera*>& AllCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// The choice among several cameras, by hierarchy order.
Camera* FirstInHierarchy() {
    Camera* first = nullptr;
    Camera* marked = nullptr;
    ForEachObject(false, [&](GameObject* go) {
        for (Camera* c : go->GetComponents<Camera>()) {
            if (!c->enabled()) continue;
            if (!first) first = c;
            if (c->mainCamera) {
                marked = c;
                return false;
            }
        }
        return true;
    });
    return marked ? marked : first;
}
}  // namespace

Camera::Camera() {
    AllCameras().push_back(this);
}

Camera::~Camera() {
    std::erase(AllCameras(), this);
}

Camera* Camera::main() {
    Camera* only = nullptr;
    int live = 0;
    int marked = 0;
    for (Camera* c : AllCameras()) {
        if (!c->gameObject() || !c->isActiveAndEnabled()) continue;
        ++live;
        if (c->mainCamera) ++marked;
        if (!only || (c->mainCamera && !only->mainCamera)) only = c;
    }
    // One live camera, or exactly one marked: no order to settle.
    if (live <= 1 || marked == 1) return only;
    return FirstInHierarchy();
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = transform()->position();
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {eye.x + (screen.x / Screen::width() * 2 - 1) * halfW,
            eye.y + (screen.y / Screen::height() * 2 - 1) * halfH, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = transform()->position();
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {((world.x - eye.x) / halfW + 1) * 0.5f * Screen::width(),
            ((world.y - eye.y) / halfH + 1) * 0.5f * Screen::height(), world.z - eye.z};
}
