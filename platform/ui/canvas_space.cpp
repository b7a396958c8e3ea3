/*
 * Converts points between canvas, screen and world. Canvas and screen conversions share scale and
 * screenRect, which are computed from the current Screen size on each call, so a resized window
 * needs no update here. World conversions go through screen pixels and a camera.
 */
#include "ui/canvas_space.h"

#include <algorithm>

#include "core/transform.h"
#include "render/camera.h"
#include "render/screen.h"

float CanvasSpace::scale() {
    // The smaller ratio lets the whole canvas fit: a 1920 × 1080 window gives min(1.78, 0.5625) =
    // 0.5625.
    return std::min(static_cast<float>(Screen::width()) / kWidth,
                    static_cast<float>(Screen::height()) / kHeight);
}

Rect CanvasSpace::screenRect() {
    const float s = scale();
    const float w = kWidth * s, h = kHeight * s;
    // Halves the leftover space: in that window the canvas is 607.5 wide, which leaves bars of
    // 656.25 left and right.
    return {(static_cast<float>(Screen::width()) - w) * 0.5f,
            (static_cast<float>(Screen::height()) - h) * 0.5f, w, h};
}

Vector2 CanvasSpace::ScreenToCanvas(Vector2 screen) {
    const Rect r = screenRect();
    const float s = scale();
    // Not clamped: a point in the left bar gets a negative x.
    return {(screen.x - r.x) / s, (screen.y - r.y) / s};
}

Vector2 CanvasSpace::CanvasToScreen(Vector2 canvas) {
    const Rect r = screenRect();
    const float s = scale();
    return {r.x + canvas.x * s, r.y + canvas.y * s};
}

std::optional<Vector3> CanvasSpace::CanvasToWorld(Vector2 canvas, float worldZ, const Camera* camera) {
    if (!camera) camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vector2 screen = CanvasToScreen(canvas);
    // The depth along the camera's view axis that reaches the plane z = worldZ.
    const float depth = worldZ - camera->transform()->position().z;
    Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    // Sets z exactly, free of rounding from the camera conversion.
    world.z = worldZ;
    return world;
}

std::optional<Vector2> CanvasSpace::WorldToCanvas(Vector3 world, const Camera* camera) {
    if (!camera) camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return ScreenToCanvas({screen.x, screen.y});
}
