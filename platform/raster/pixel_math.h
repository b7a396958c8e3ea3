#pragma once
// The 8-bit arithmetic of the rasterizer. A pixel is an ARGB8888 word (0xAARRGGBB, alpha not
// premultiplied); each channel is a byte standing for byte / 255, and every product of channels is
// rounded to the nearest byte once, so results are exact and the same on every machine:
//
//   tint:  c' = round(c × t / 255)
//   Blend: c  = round((s × sa + d × (255 − sa)) / 255),  a = sa + round(da × (255 − sa) / 255)
//   Add:   c  = min(255, round(s × sa / 255) + d),       a = da
#include <cstdint>

// round(t / 255) for t in 0..255 × 255.
constexpr uint32_t Div255(uint32_t t) {
    t += 128;
    return (t + (t >> 8)) >> 8;
}

// The same for the two 16-bit lanes of `t` (bits 0-15 and 16-31) at once, each at most 255 × 255.
constexpr uint32_t Div255Pair(uint32_t t) {
    t += 0x00800080u;
    return ((t + ((t >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

constexpr uint32_t PackArgb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Each channel of `p` times the matching channel of `tint`, over 255.
constexpr uint32_t TintPixel(uint32_t p, uint32_t tint) {
    return PackArgb(Div255((p >> 24) * (tint >> 24)), Div255(((p >> 16) & 255) * ((tint >> 16) & 255)),
                    Div255(((p >> 8) & 255) * ((tint >> 8) & 255)), Div255((p & 255) * (tint & 255)));
}

// `s` over `d` with Blend.
constexpr uint32_t BlendPixel(uint32_t d, uint32_t s) {
    const uint32_t sa = s >> 24, ia = 255 - sa;
    // The source alpha byte becomes 255, so that its lane gives sa × 255 / 255 = sa.
    const uint32_t so = s | 0xff000000u;
    const uint32_t rb = Div255Pair((so & 0x00ff00ffu) * sa + (d & 0x00ff00ffu) * ia);
    const uint32_t ag = Div255Pair(((so >> 8) & 0x00ff00ffu) * sa + ((d >> 8) & 0x00ff00ffu) * ia);
    return rb | (ag << 8);
}

// `s` onto `d` with Add.
constexpr uint32_t AddPixel(uint32_t d, uint32_t s) {
    const uint32_t sa = s >> 24;
    uint32_t rb = Div255Pair((s & 0x00ff00ffu) * sa) + (d & 0x00ff00ffu);
    uint32_t g = Div255(((s >> 8) & 255) * sa) + ((d >> 8) & 255);
    // Lanes that passed 255 carry into bit 8: those become 255.
    const uint32_t over = rb & 0x01000100u;
    rb = (rb | (over - (over >> 8))) & 0x00ff00ffu;
    g = g > 255 ? 255 : g;
    return (d & 0xff000000u) | rb | (g << 8);
}
