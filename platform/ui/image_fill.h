#pragma once
// The part of a Filled image that its fill amount shows, in the image rectangle's normalised
// coordinates (u from left 0 to right 1, v from bottom 0 to top 1).
#include "core/math.h"
#include "ui/image.h"

struct FillBox {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Horizontal and Vertical fills: the box shown, grown from the origin's side.
FillBox LinearFill(Image::FillMethod method, int origin, float amount);

// Radial360: the shown wedge as a fan, the rectangle's centre first and then its outline from the
// origin's direction round by amount × 360° (clockwise or not), through every corner it passes.
// Returns the number of points written (0 when nothing shows).
struct RadialFan {
    static constexpr int kMaxPoints = 8;
    Vector2 points[kMaxPoints];
    int count = 0;
};
RadialFan RadialFill(int origin, bool clockwise, float amount);
