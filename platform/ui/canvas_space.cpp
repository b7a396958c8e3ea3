#include "ui/canvas_space.h"

#include <algorithm>

#include "render/screen.h"

float CanvasSpace::scale() {
    return std::min(static_cast<float>(Screen::width()) / kWidth,
                    static_cast<float>(Screen::height()) / kHeight);
}

Rect CanvasSpace::screenRect() {
    const float s = scale();
    const float w = kWidth * s, h = kHeight * s;
    return {(static_cast<float>(Screen::width()) - w) * 0.5f,
            (static_cast<float>(Screen::height()) - h) * 0.5f, w, h};
}

Vector2 CanvasSpace::ScreenToCanvas(Vector2 screen) {
    const Rect r = screenRect();
    const float s = scale();
    return {(screen.x - r.x) / s, (screen.y - r.y) / s};
}

Vector2 CanvasSpace::CanvasToScreen(Vector2 canvas) {
    const Rect r = screenRect();
    const float s = scale();
    return {r.x + canvas.x * s, r.y + canvas.y * s};
}
