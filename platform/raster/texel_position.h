#pragma once
// Where a sample falls in a row (or column) of texels: the two texels a linear sample mixes and the
// weight of the second in 256ths, or the one texel a nearest sample takes, all kept inside the source
// region [lo, hi). The same linear sample is also given as two neighbouring texels `pair` and `pair` + 1
// inside the region (of two texels at least), so that a row loop can read them as one: at the region's
// edges the weight is 0 or 256 and the texel beyond the edge is not counted.
#include <algorithm>
#include <cmath>
#include <cstdint>

struct TexelPosition {
    int32_t first = 0, second = 0;
    uint16_t weight = 0;
    int32_t nearest = 0;
    int32_t pair = 0;
    uint16_t pairWeight = 0;
};

// `p` is the sample position in texels, texel i's centre being i (NaN is taken as lo).
inline TexelPosition PlaceTexel(double p, int lo, int hi) {
    p = std::clamp(p, lo - 1.0, static_cast<double>(hi));
    if (!(p == p)) p = lo;
    // Rounded down by hand: std::floor is a library call where the processor lacks SSE4.1's rounding.
    const double scaled = p * 256.0 + 0.5;
    int64_t fixed = static_cast<int64_t>(scaled);
    fixed -= static_cast<double>(fixed) > scaled ? 1 : 0;
    const int64_t i = fixed >> 8;
    TexelPosition t;
    t.first = static_cast<int32_t>(std::clamp<int64_t>(i, lo, hi - 1));
    t.second = static_cast<int32_t>(std::clamp<int64_t>(i + 1, lo, hi - 1));
    t.weight = static_cast<uint16_t>(fixed & 255);
    t.nearest = static_cast<int32_t>(std::clamp<int64_t>((fixed + 128) >> 8, lo, hi - 1));
    if (i < lo) {
        t.pair = lo, t.pairWeight = 0;
    } else if (i >= hi - 1) {
        t.pair = std::max(lo, hi - 2), t.pairWeight = 256;
    } else {
        t.pair = t.first, t.pairWeight = t.weight;
    }
    return t;
}
