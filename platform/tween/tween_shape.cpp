#include "tween/tween_shape.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kShapePi = 3.14159265358979323846;

// A parabola from 0 up to 1 and back to 0 over each unit of x.
double Arc(double x) {
    const double f = x - std::floor(x);
    return 4 * f * (1 - f);
}

// A direction of its own for every shake key, from the tween's seed (splitmix64 finaliser).
double KeyAngle(uint32_t seed, int key) {
    uint64_t z = (static_cast<uint64_t>(seed) << 32) + static_cast<uint64_t>(key) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53) * 2 * kShapePi;
}

// Shake key k of n: a fading offset in the key's direction; the first and last keys rest at zero.
void ShakeKey(const TweenShapeParams& p, int k, int n, double& x, double& y) {
    if (k <= 0 || k >= n) {
        x = y = 0;
        return;
    }
    const double strength = p.power * (1 - static_cast<double>(k) / n);
    const double a = KeyAngle(p.seed, k);
    x = strength * std::cos(a);
    y = strength * std::sin(a);
}
}  // namespace

TweenValue ShapeOffset(TweenShape shape, const TweenShapeParams& p, double e) {
    TweenValue out;
    switch (shape) {
        case TweenShape::Line:
            break;
        case TweenShape::Jump:
            out.c[1] = p.power * Arc(e * std::max(1, p.count));
            break;
        case TweenShape::Punch: {
            double wave = std::sin(kShapePi * std::max(1, p.count) * e);
            if (wave < 0) wave *= p.elasticity;
            const double k = wave * (1 - e);
            for (int i = 0; i < 4; ++i) out.c[i] = p.amount.c[i] * k;
            break;
        }
        case TweenShape::Shake: {
            const int n = std::max(2, p.count);
            const double at = std::clamp(e, 0.0, 1.0) * n;
            const int k = std::min(static_cast<int>(at), n - 1);
            const double f = at - k;
            double x0, y0, x1, y1;
            ShakeKey(p, k, n, x0, y0);
            ShakeKey(p, k + 1, n, x1, y1);
            out.c[0] = x0 + (x1 - x0) * f;
            out.c[1] = y0 + (y1 - y0) * f;
            break;
        }
    }
    return out;
}
