/*
 * Converts in both directions by first deciding which kind of node it has. UI nodes go through
 * CanvasSpace and need no camera; world objects use the given camera or else the main one.
 */
#include "Script/Utility/ScreenPoint.h"

#include "core/game_object.h"
#include "render/camera.h"
#include "ui/canvas.h"
#include "ui/canvas_space.h"

namespace ScreenPoint {

bool IsUI(const Transform* node) {
    return node && Canvas::RootOf(node->gameObject()) != nullptr;
}

std::optional<Vector3> Of(const Transform* node, const Camera* camera) {
    if (!node) return std::nullopt;
    const Vector3 world = node->position();
    if (IsUI(node)) {
        const Vector2 screen = CanvasSpace::CanvasToScreen({world.x, world.y});
        // z passes through unchanged, so handing this point to ToWorld gives a UI node its own
        // depth back.
        return Vector3{screen.x, screen.y, world.z};
    }
    if (!camera) camera = Camera::main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint(world);
}

// The node is not moved and its position is not read; it only decides which conversion applies.
std::optional<Vector3> ToWorld(const Transform* node, Vector3 screen, const Camera* camera) {
    if (!node) return std::nullopt;
    if (IsUI(node)) {
        const Vector2 canvas = CanvasSpace::ScreenToCanvas({screen.x, screen.y});
        return Vector3{canvas.x, canvas.y, screen.z};
    }
    if (!camera) camera = Camera::main();
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldPoint(screen);
}

}  // namespace ScreenPoint
