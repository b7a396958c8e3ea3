#pragma once
// A value spread linearly over output pixels (a texel position, a colour channel), in 1/65536ths: at
// pixel (x, y) it is at + dx × (x − x0) + dy × (y − y0), (x0, y0) being an anchor pixel of the shape
// itself (never of the part drawn), so that every pixel's value is the same however the shape is cut.
#include <algorithm>
#include <cmath>
#include <cstdint>

struct ValuePlane {
    int64_t at = 0, dx = 0, dy = 0;

    // From the value at the anchor pixel's centre and its change per pixel across and down. Steeper
    // than 2^20 per pixel, or farther than 2^40, is kept there (such values are far off any picture).
    static ValuePlane From(double value, double perX, double perY) {
        const auto fixed = [](double v, double limit) {
            v = std::clamp(v * 65536.0, -limit, limit);
            return static_cast<int64_t>(std::floor((v == v ? v : 0) + 0.5));
        };
        constexpr double kSteepest = 0x1p36, kFarthest = 0x1p56;
        return {fixed(value, kFarthest), fixed(perX, kSteepest), fixed(perY, kSteepest)};
    }

    // The value at the start of row y, column x.
    int64_t At(int64_t x, int64_t y, int64_t x0, int64_t y0) const {
        return at + dx * (x - x0) + dy * (y - y0);
    }
};
