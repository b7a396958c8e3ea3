#include "raster/pixel_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "raster/pixel_math.h"
#include "raster/raster_image.h"

// Built for AVX-512 (x86-64-v4) and AVX2 too, chosen when the program loads; the maths is integer only,
// so every build gives the same bytes. Only GCC on x86 gets the clones: clang 14 (the fuzz build) emits
// no dispatcher for them, and other processors have none of these.
#if defined(__GNUC__) && !defined(__clang__) && (defined(__x86_64__) || defined(__i386__))
#define BD_RASTER_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define BD_RASTER_CLONES
#endif

namespace {

// out[i] = value(i) for every i in [0, count), value(i) reading its inputs at i alone (out may be one
// of them). Rows are worked in vector registers only, never pixel by pixel: the last 16 first, from the
// inputs as they are; then whole runs of 16 up to (or into) them, which give the same values where they
// overlap; then the last 16 stored. A row shorter than 16 is one run with the pixels past its end left
// alone (masked). GCC 12 masks that run best counted from 0 for plain loads, and counted from a start it
// cannot see for gathers (`kGathers`): each form was measured twice as fast as the other there.
template <bool kGathers = false, typename Value>
inline __attribute__((always_inline)) void StoreRow(uint32_t* out, int count, Value value) {
    if (count < 16) {
        const int start = kGathers ? count & ~15 : 0;
        for (int i = start; i < start + 16; ++i) {
            if (i < count) out[i] = value(i);
        }
        return;
    }
    uint32_t last[16];
    const int end = count - 16;
    for (int i = 0; i < 16; ++i) last[i] = value(end + i);
    const int whole = (end + 15) & ~15;
    for (int i = 0; i < whole; ++i) out[i] = value(i);
    for (int i = 0; i < 16; ++i) out[end + i] = last[i];
}

BD_RASTER_CLONES void BlendRows(uint32_t* __restrict d, const uint32_t* __restrict s, int count) {
    StoreRow(d, count, [&](int i) { return BlendPixel(d[i], s[i]); });
}

BD_RASTER_CLONES void AddRows(uint32_t* __restrict d, const uint32_t* __restrict s, int count) {
    StoreRow(d, count, [&](int i) { return AddPixel(d[i], s[i]); });
}

// One colour with Blend: its premultiplied part is worked out once, the target's part per pixel.
BD_RASTER_CLONES void FillBlendRow(uint32_t* __restrict d, uint32_t colour, int count) {
    const uint32_t sa = colour >> 24, ia = 255 - sa;
    const uint32_t so = colour | 0xff000000u;
    const uint32_t rb = (so & 0x00ff00ffu) * sa, ag = ((so >> 8) & 0x00ff00ffu) * sa;
    StoreRow(d, count, [&](int i) {
        const uint32_t p = d[i];
        return Div255Pair(rb + (p & 0x00ff00ffu) * ia) |
               (Div255Pair(ag + ((p >> 8) & 0x00ff00ffu) * ia) << 8);
    });
}

BD_RASTER_CLONES void FillAddRow(uint32_t* __restrict d, uint32_t colour, int count) {
    StoreRow(d, count, [&](int i) { return AddPixel(d[i], colour); });
}

// The texel position `p` (1/65536 texels) as the two texels a linear sample mixes, inside [lo, hi).
template <typename I>
inline void Taps(I p, int32_t lo, int32_t hi, int32_t& first, int32_t& second, uint32_t& weight) {
    const I i = p >> 16;
    first = static_cast<int32_t>(std::clamp<I>(i, lo, hi - 1));
    second = static_cast<int32_t>(std::clamp<I>(i + 1, lo, hi - 1));
    weight = static_cast<uint32_t>((p >> 8) & 255);
}

// One sample of a texel line at (u, v), in 32- or 64-bit arithmetic (the same result in both).
template <typename I>
inline uint32_t SampleTexel(const uint32_t* pixels, int stride, I u, I v, const TexelLine& box, bool smooth) {
    if (!smooth) {
        const I x = std::clamp<I>((u + 32768) >> 16, box.u0, box.u1 - 1);
        const I y = std::clamp<I>((v + 32768) >> 16, box.v0, box.v1 - 1);
        return pixels[static_cast<int32_t>(y) * stride + static_cast<int32_t>(x)];
    }
    // Indices in 32 bits (a picture holds fewer than 2^31 texels), which vector gathers take.
    int32_t x0, x1, y0, y1;
    uint32_t wx, wy;
    Taps(u, box.u0, box.u1, x0, x1, wx);
    Taps(v, box.v0, box.v1, y0, y1, wy);
    const int32_t r0 = y0 * stride, r1 = y1 * stride;
    return MixPixels(MixPixels(pixels[r0 + x0], pixels[r1 + x0], wy),
                     MixPixels(pixels[r0 + x1], pixels[r1 + x1], wy), wx);
}

BD_RASTER_CLONES void SampleLineNarrow(uint32_t* __restrict out, const uint32_t* __restrict pixels,
                                       int stride, const TexelLine line, int count, bool smooth) {
    const int32_t u = int32_t(line.u), du = int32_t(line.du), v = int32_t(line.v), dv = int32_t(line.dv);
    if (smooth) {
        StoreRow<true>(out, count, [&](int i) {
            return SampleTexel<int32_t>(pixels, stride, u + du * i, v + dv * i, line, true);
        });
    } else {
        StoreRow<true>(out, count, [&](int i) {
            return SampleTexel<int32_t>(pixels, stride, u + du * i, v + dv * i, line, false);
        });
    }
}

// Whether start + n × step stays well inside 32 bits for n in [0, count).
bool Narrow(int64_t start, int64_t step, int count) {
    constexpr int64_t kLimit = int64_t(1) << 30;
    const int64_t end = start + step * (count - 1);
    return std::abs(start) < kLimit && std::abs(end) < kLimit && std::abs(step) < kLimit;
}

BD_RASTER_CLONES void ShadeRowNarrow(uint32_t* __restrict out, const int64_t start[4], const int64_t step[4],
                                     int count) {
    const int32_t a = int32_t(start[0]) + 32768, r = int32_t(start[1]) + 32768, g = int32_t(start[2]) + 32768,
                  b = int32_t(start[3]) + 32768;
    const int32_t da = int32_t(step[0]), dr = int32_t(step[1]), dg = int32_t(step[2]), db = int32_t(step[3]);
    const auto byte = [](int32_t f) { return uint32_t(std::clamp(f >> 16, 0, 255)); };
    StoreRow(out, count, [&](int i) {
        return PackArgb(byte(a + da * i), byte(r + dr * i), byte(g + dg * i), byte(b + db * i));
    });
}

}  // namespace

void SampleLine(uint32_t* out, const uint32_t* pixels, int stride, const TexelLine& line, int count,
                bool smooth) {
    if (count <= 0) return;
    if (Narrow(line.u, line.du, count) && Narrow(line.v, line.dv, count)) {
        SampleLineNarrow(out, pixels, stride, line, count, smooth);
        return;
    }
    for (int i = 0; i < count; ++i) {
        // Far positions are kept a texel beyond the box, which samples as the box's edge.
        const auto keep = [](int64_t p, int32_t lo, int32_t hi) {
            return std::clamp<int64_t>(p, (int64_t(lo) - 1) << 16, int64_t(hi) << 16);
        };
        const int64_t u = keep(line.u + line.du * i, line.u0, line.u1);
        const int64_t v = keep(line.v + line.dv * i, line.v0, line.v1);
        out[i] = SampleTexel<int64_t>(pixels, stride, u, v, line, smooth);
    }
}

void ShadeRow(uint32_t* out, const int64_t start[4], const int64_t step[4], int count) {
    if (count <= 0) return;
    bool narrow = true;
    for (int c = 0; c < 4; ++c) narrow = narrow && Narrow(start[c], step[c], count);
    if (narrow) {
        ShadeRowNarrow(out, start, step, count);
        return;
    }
    const auto byte = [](int64_t f) { return uint32_t(std::clamp<int64_t>((f + 32768) >> 16, 0, 255)); };
    for (int i = 0; i < count; ++i) {
        out[i] = PackArgb(byte(start[0] + step[0] * i), byte(start[1] + step[1] * i),
                          byte(start[2] + step[2] * i), byte(start[3] + step[3] * i));
    }
}

BD_RASTER_CLONES void ModulateRow(uint32_t* out, const uint32_t* a, const uint32_t* b, int count) {
    StoreRow(out, count, [&](int i) { return TintPixel(a[i], b[i]); });
}

void CompositeRow(RasterBlend blend, uint32_t* d, const uint32_t* s, int count) {
    if (count <= 0) return;
    switch (blend) {
        case RasterBlend::None:
            std::memcpy(d, s, static_cast<size_t>(count) * sizeof(uint32_t));
            break;
        case RasterBlend::Blend:
            BlendRows(d, s, count);
            break;
        case RasterBlend::Add:
            AddRows(d, s, count);
            break;
    }
}

void FillRow(RasterBlend blend, uint32_t* d, uint32_t colour, int count) {
    if (count <= 0) return;
    switch (blend) {
        case RasterBlend::None:
            std::fill(d, d + count, colour);
            break;
        case RasterBlend::Blend:
            if ((colour >> 24) == 255) {
                std::fill(d, d + count, colour);
            } else if ((colour >> 24) != 0) {
                FillBlendRow(d, colour, count);
            }
            break;
        case RasterBlend::Add:
            if ((colour >> 24) != 0) FillAddRow(d, colour, count);
            break;
    }
}

BD_RASTER_CLONES void TintRow(uint32_t* __restrict out, const uint32_t* __restrict s, int count,
                              uint32_t tint) {
    StoreRow(out, count, [&](int i) { return TintPixel(s[i], tint); });
}

BD_RASTER_CLONES void FadeRow(uint32_t* __restrict out, const uint32_t* __restrict s, int count,
                              uint32_t alpha) {
    StoreRow(out, count, [&](int i) { return (s[i] & 0x00ffffffu) | (Div255((s[i] >> 24) * alpha) << 24); });
}

BD_RASTER_CLONES void SampleNearestRow(uint32_t* __restrict out, const uint32_t* __restrict row,
                                       const int32_t* __restrict index, int count) {
    StoreRow<true>(out, count, [&](int i) { return row[index[i]]; });
}

BD_RASTER_CLONES void SampleLinearRow(uint32_t* __restrict out, const uint32_t* __restrict row,
                                      const int32_t* __restrict first, const uint16_t* __restrict weight,
                                      int count) {
    StoreRow<true>(out, count, [&](int i) {
        uint64_t two;  // both texels in one read
        std::memcpy(&two, row + first[i], sizeof two);
        return MixPixels(uint32_t(two), uint32_t(two >> 32), weight[i]);
    });
}

BD_RASTER_CLONES void ArgbFromRgba(uint32_t* __restrict out, const uint8_t* __restrict rgba, int count) {
    if (count <= 0) return;
    StoreRow(out, count, [&](int i) {
        uint32_t v;  // the bytes as one word: 0xAABBGGRR read little-endian, 0xRRGGBBAA big-endian
        std::memcpy(&v, rgba + static_cast<size_t>(i) * 4, sizeof v);
        if constexpr (std::endian::native == std::endian::little)
            return (v & 0xff00ff00u) | ((v >> 16) & 0xffu) | ((v & 0xffu) << 16);
        else
            return (v << 24) | (v >> 8);
    });
}

BD_RASTER_CLONES void MixRows(uint32_t* __restrict out, const uint32_t* __restrict top,
                              const uint32_t* __restrict bottom, uint32_t weight, int count) {
    StoreRow(out, count, [&](int i) { return MixPixels(top[i], bottom[i], weight); });
}
