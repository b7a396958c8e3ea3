#include "raster/pixel_rows.h"

#include <algorithm>
#include <cstring>

#include "raster/pixel_math.h"

#define BD_RASTER_CLONES __attribute__((target_clones("avx2", "default")))

namespace {

BD_RASTER_CLONES void BlendRows(uint32_t* __restrict d, const uint32_t* __restrict s, int count) {
    for (int i = 0; i < count; ++i) d[i] = BlendPixel(d[i], s[i]);
}

BD_RASTER_CLONES void AddRows(uint32_t* __restrict d, const uint32_t* __restrict s, int count) {
    for (int i = 0; i < count; ++i) d[i] = AddPixel(d[i], s[i]);
}

// One colour with Blend: its premultiplied part is worked out once, the target's part per pixel.
BD_RASTER_CLONES void FillBlendRow(uint32_t* __restrict d, uint32_t colour, int count) {
    const uint32_t sa = colour >> 24, ia = 255 - sa;
    const uint32_t so = colour | 0xff000000u;
    const uint32_t rb = (so & 0x00ff00ffu) * sa, ag = ((so >> 8) & 0x00ff00ffu) * sa;
    for (int i = 0; i < count; ++i) {
        const uint32_t p = d[i];
        d[i] =
            Div255Pair(rb + (p & 0x00ff00ffu) * ia) | (Div255Pair(ag + ((p >> 8) & 0x00ff00ffu) * ia) << 8);
    }
}

BD_RASTER_CLONES void FillAddRow(uint32_t* __restrict d, uint32_t colour, int count) {
    for (int i = 0; i < count; ++i) d[i] = AddPixel(d[i], colour);
}

}  // namespace

void CombineRow(RasterBlend blend, uint32_t* d, const uint32_t* s, int count) {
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
    for (int i = 0; i < count; ++i) out[i] = TintPixel(s[i], tint);
}

BD_RASTER_CLONES void FadeRow(uint32_t* __restrict out, const uint32_t* __restrict s, int count,
                              uint32_t alpha) {
    for (int i = 0; i < count; ++i) out[i] = (s[i] & 0x00ffffffu) | (Div255((s[i] >> 24) * alpha) << 24);
}

BD_RASTER_CLONES void SampleNearestRow(uint32_t* __restrict out, const uint32_t* __restrict row,
                                       const int32_t* __restrict index, int count) {
    for (int i = 0; i < count; ++i) out[i] = row[index[i]];
}

BD_RASTER_CLONES void SampleLinearRow(uint32_t* __restrict out, const uint32_t* __restrict row,
                                      const int32_t* __restrict first, const uint16_t* __restrict weight,
                                      int count) {
    for (int i = 0; i < count; ++i) {
        uint64_t two;  // both texels in one read
        std::memcpy(&two, row + first[i], sizeof two);
        out[i] = MixPixels(uint32_t(two), uint32_t(two >> 32), weight[i]);
    }
}

BD_RASTER_CLONES void MixRows(uint32_t* __restrict out, const uint32_t* __restrict top,
                              const uint32_t* __restrict bottom, uint32_t weight, int count) {
    for (int i = 0; i < count; ++i) out[i] = MixPixels(top[i], bottom[i], weight);
}
