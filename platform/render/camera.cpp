#include "render/camera.h"

#include "core/reflection.h"
#include "core/transform.h"
#include "render/screen.h"

BD_REGISTER_COMPONENT(Camera) {
    r.Field("orthographicSize", &Camera::orthographicSize);
    r.Field("backgroundColor", &Camera::backgroundColor);
    r.Field("mainCamera", &Camera::mainCamera);
}

Camera* Camera::main() {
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
