#pragma once
// The 8-bit arithmetic of the software renderer. Every channel is a byte standing for byte / 255, and
// a product of two channels is rounded to the nearest byte, so results are exact and repeatable:
//
//   Mul8(a, b) = round(a × b / 255)
//   blended channel = min(255, Mul8(fragment, source factor) + Mul8(pixel, destination factor))
//
// with the factors as bytes: Zero 0, One 255, SrcColor the fragment's channel, SrcAlpha the fragment's
// alpha, DstColor and DstAlpha the pixel's, the OneMinus forms 255 minus those, SrcAlphaSaturate
// min(fragment alpha, 255 − pixel alpha) for colour and 255 for alpha.
#include <cmath>
#include <cstdint>

// round(a × b / 255) for a, b in 0..255.
constexpr uint8_t Mul8(unsigned a, unsigned b) {
    const unsigned t = a * b + 128;
    return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}

constexpr uint8_t AddSat8(unsigned a, unsigned b) {
    const unsigned s = a + b;
    return static_cast<uint8_t>(s > 255 ? 255 : s);
}

// A float channel as a byte: clamped to 0..1, rounded to the nearest 1/255 (NaN reads as 0).
inline uint8_t ToByte(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<uint8_t>(std::lround(v * 255.0f));
}

// Multiplies each fragment's alpha (and, with `colourToo`, its colour) by the mask texel's alpha.
inline void MultiplyByMaskAlpha(const uint8_t* mask, uint8_t* fragments, int count, bool colourToo) {
    const int first = colourToo ? 0 : 3;
    for (int i = 0; i < count; ++i) {
        const uint8_t m = mask[4 * i + 3];
        uint8_t* f = fragments + 4 * i;
        for (int c = first; c < 4; ++c) f[c] = Mul8(f[c], m);
    }
}
