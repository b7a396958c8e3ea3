#include "render/quad_placement.h"

#include <cmath>

namespace {
constexpr float kTiny = 1e-6f;
constexpr float kAngleEpsilon = 0.01f;  // degrees: below this a quad is drawn unturned
}  // namespace

bool PlaceQuad(const OutputMap& map, const Transform::Affine& affine, Vector2 min, Vector2 size, bool flipX,
               bool flipY, DrawItem& item) {
    // Local coordinates with y pointing down, like the output's: out = t + M·(x, -y).
    const float m00 = map.k * affine.a, m01 = -map.k * affine.c;
    const float m10 = -map.k * affine.b, m11 = map.k * affine.d;
    const float tx = map.ox + map.k * affine.tx, ty = map.oy - map.k * affine.ty;

    // Unturned quads (most of them) need neither hypot nor atan2: hypot(x, ±0) is |x|, and atan2(±0, x)
    // for x > 0 is ±0, an angle of 0 below.
    const float sx = m10 == 0 ? std::fabs(m00) : std::hypot(m00, m10);
    if (sx < kTiny) return false;
    // M = R(θ)·diag(±sx, sy): a mirroring transform becomes a turn plus a horizontal flip.
    const bool mirror = m00 * m11 - m01 * m10 < 0;
    const float cosT = (mirror ? -m00 : m00) / sx, sinT = (mirror ? -m10 : m10) / sx;
    const float sy = -m01 * sinT + m11 * cosT;
    if (sy < kTiny) return false;

    float xa = min.x, xb = min.x + size.x;
    float ya = -(min.y + size.y), yb = -min.y;
    item.flipX = flipX != mirror;
    item.flipY = flipY;
    if (item.flipX) {
        const float t = xa;
        xa = -xb;
        xb = -t;
    }
    if (item.flipY) {
        const float t = ya;
        ya = -yb;
        yb = -t;
    }
    item.dest = {tx + sx * xa, ty + sy * ya, sx * (xb - xa), sy * (yb - ya)};
    item.pivot = {-sx * xa, -sy * ya};
    float angle = sinT == 0 && cosT > 0 ? 0.0f : std::atan2(sinT, cosT) * Mathf::Rad2Deg;
    if (std::fabs(angle) < kAngleEpsilon) angle = 0;
    item.angle = angle;
    return true;
}

Rect QuadBounds(const DrawItem& item) {
    const Rect& d = item.dest;
    if (item.angle == 0) return d;
    const float rad = item.angle * Mathf::Deg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    const float px = d.x + item.pivot.x, py = d.y + item.pivot.y;
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    const float xs[2] = {-item.pivot.x, d.width - item.pivot.x},
                ys[2] = {-item.pivot.y, d.height - item.pivot.y};
    for (float x : xs) {
        for (float y : ys) {
            const float ox = px + c * x - s * y, oy = py + s * x + c * y;
            x0 = std::min(x0, ox), x1 = std::max(x1, ox);
            y0 = std::min(y0, oy), y1 = std::max(y1, oy);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
