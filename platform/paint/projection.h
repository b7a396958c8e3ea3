#pragma once
// Projection: how drawing coordinates reach a render target. A point p goes to clip coordinates
// (scale × p + offset), which run from −1 to 1 across the target, x to the right and y upwards, and
// from there to the target's pixels.
#include "core/math.h"

struct Projection {
    float scaleX = 1, offsetX = 0, scaleY = 1, offsetY = 0;
    constexpr bool operator==(const Projection&) const = default;

    // x = left at the target's left edge, x = right at its right edge, y = bottom at its bottom edge,
    // y = top at its top edge. Needs left ≠ right and bottom ≠ top.
    static constexpr Projection Pixel(float left, float right, float bottom, float top) {
        return {2 / (right - left), -(right + left) / (right - left), 2 / (top - bottom),
                -(top + bottom) / (top - bottom)};
    }
    // The point in a width × height target's pixels: x from its left edge, y from its top edge (the
    // row order of the pixels).
    constexpr Vector2 ToPixels(float x, float y, int width, int height) const {
        const float cx = scaleX * x + offsetX, cy = scaleY * y + offsetY;
        return {(cx + 1) * 0.5f * float(width), (1 - cy) * 0.5f * float(height)};
    }
};
