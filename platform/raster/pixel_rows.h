#pragma once
// The per-row loops of the rasterizer: blending a row of source pixels (or one colour) into a row of the
// target, tinting a row, and sampling a row of a picture by per-column tables. Each has AVX-512 and AVX2
// builds chosen at load time where the processor has them.
#include <algorithm>
#include <cstdint>

#include "raster/rasterizer.h"

// The source pixels `s` into `d` with `blend`.
void CompositeRow(RasterBlend blend, uint32_t* d, const uint32_t* s, int count);
// One colour into `count` pixels from `d` with `blend`.
void FillRow(RasterBlend blend, uint32_t* d, uint32_t colour, int count);
// `out` = `s` tinted by `tint` (an ARGB word), channel by channel.
void TintRow(uint32_t* out, const uint32_t* s, int count, uint32_t tint);
// `out` = each pixel of `s` with its alpha times `alpha` / 255.
void FadeRow(uint32_t* out, const uint32_t* s, int count, uint32_t alpha);

// `out[i]` = row[index[i]].
void SampleNearestRow(uint32_t* out, const uint32_t* row, const int32_t* index, int count);
// `out[i]` = texels `first[i]` and `first[i]` + 1 of `row` mixed by `weight[i]` / 256 (0 gives the
// first, 256 the second).
void SampleLinearRow(uint32_t* out, const uint32_t* row, const int32_t* first, const uint16_t* weight,
                     int count);
// `out` = rows `top` and `bottom` mixed by `weight` / 256 (0 gives the top), texel by texel.
void MixRows(uint32_t* out, const uint32_t* top, const uint32_t* bottom, uint32_t weight, int count);

// A line of samples across a picture: the n-th at (u + n × du, v + n × dv) in 1/65536 texels (texel
// i's centre at i), read only from the box of texels [u0, u1) × [v0, v1) (its edge texels repeat).
struct TexelLine {
    int64_t u = 0, du = 0, v = 0, dv = 0;
    int32_t u0 = 0, u1 = 0, v0 = 0, v1 = 0;
};
// `count` samples of the line from a picture of `stride` texels per row, linear or nearest.
void SampleLine(uint32_t* out, const uint32_t* pixels, int stride, const TexelLine& line, int count,
                bool smooth);
// out[n] = the channels a, r, g, b at start[c] + n × step[c] (in 1/65536), rounded, kept in 0..255.
void ShadeRow(uint32_t* out, const int64_t start[4], const int64_t step[4], int count);
// out[i] = a[i] tinted by b[i] (`out` may be `a` or `b`).
void ModulateRow(uint32_t* out, const uint32_t* a, const uint32_t* b, int count);

// Asks for the cache lines of `count` pixels from `p` ahead of their use: all of a short run, the first
// few of a long one (which start the processor's own prefetching along it).
inline void PrefetchPixels(const uint32_t* p, int count) {
    const int ahead = count <= 256 ? count : 64;
    for (int i = 0; i < ahead; i += 16) __builtin_prefetch(p + i);
}

// Two pixels mixed by `weight` / 256, each channel rounded to the nearest byte.
constexpr uint32_t MixPixels(uint32_t p, uint32_t q, uint32_t weight) {
    const uint32_t keep = 256 - weight;
    const uint32_t rb = ((p & 0x00ff00ffu) * keep + (q & 0x00ff00ffu) * weight + 0x00800080u) >> 8;
    const uint32_t ag = (((p >> 8) & 0x00ff00ffu) * keep + ((q >> 8) & 0x00ff00ffu) * weight + 0x00800080u);
    return (rb & 0x00ff00ffu) | (ag & 0xff00ff00u);
}
