#include "ui/image_fill.h"

#include <cmath>

FillBox LinearFill(Image::FillMethod method, int origin, float amount) {
    const float f = Mathf::Clamp01(amount);
    FillBox box;
    if (method == Image::FillMethod::Horizontal) {
        if (origin == 1)
            box.u0 = 1 - f;  // from the right
        else
            box.u1 = f;
    } else {
        if (origin == 1)
            box.v0 = 1 - f;  // from the top
        else
            box.v1 = f;
    }
    return box;
}

namespace {
// Where the ray from the centre at `degrees` (counter-clockwise from +u) leaves the unit square.
Vector2 OnOutline(float degrees) {
    const float rad = degrees * Mathf::Deg2Rad;
    const float dx = std::cos(rad), dy = std::sin(rad);
    const float s = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * s, 0.5f + dy * s};
}
}  // namespace

RadialFan RadialFill(int origin, bool clockwise, float amount) {
    RadialFan fan;
    const float f = Mathf::Clamp01(amount);
    if (f <= 0) return fan;
    // Origins 0 bottom, 1 right, 2 top, 3 left, as directions counter-clockwise from +u.
    static constexpr float kStart[] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = kStart[((origin % 4) + 4) % 4];
    const float sweep = f * 360.0f, dir = clockwise ? -1.0f : 1.0f;
    fan.points[fan.count++] = {0.5f, 0.5f};
    fan.points[fan.count++] = OnOutline(start);
    // The corners lie at 45° + k·90°: every one passed, in the order of the sweep.
    const float offset = std::fmod(dir * (45.0f - start) + 720.0f, 90.0f);
    for (float travelled = offset; travelled < sweep && fan.count < RadialFan::kMaxPoints - 1;
         travelled += 90.0f)
        if (travelled > 0) fan.points[fan.count++] = OnOutline(start + dir * travelled);
    fan.points[fan.count++] = OnOutline(start + dir * sweep);
    return fan;
}
