#pragma once
// Which output pixels a shape covers: those whose centre (x + 0.5) lies in [from, to).
#include <algorithm>
#include <cmath>

struct PixelRange {
    int begin = 0, end = 0;
    bool empty() const { return end <= begin; }
};

// The pixels x with from <= x + 0.5 < to, within [lo, hi); empty for NaN bounds.
inline PixelRange CoveredPixels(double from, double to, int lo, int hi) {
    if (!(from < to) || lo >= hi) return {};
    const double b = std::clamp(std::ceil(from - 0.5), static_cast<double>(lo), static_cast<double>(hi));
    const double e = std::clamp(std::ceil(to - 0.5), static_cast<double>(lo), static_cast<double>(hi));
    return {static_cast<int>(b), static_cast<int>(e)};
}
