#pragma once
// Four RGBA8 pixels at a time, as 16-byte vectors (GCC and Clang vector extensions, which become
// SSE2 on x86-64 and NEON on ARM). Products use the same rounding as Mul8 in fixed_point.h, so the
// vector loops give exactly the bytes of the scalar definitions.
#include <cstdint>
#include <cstring>

using U8x16 = uint8_t __attribute__((vector_size(16)));
using U16x8 = uint16_t __attribute__((vector_size(16)));
using U32x4 = uint32_t __attribute__((vector_size(16)));
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixel vectors assume little-endian pixels");

inline U8x16 Load16(const uint8_t* p) {
    U8x16 v;
    std::memcpy(&v, p, 16);
    return v;
}
inline void Store16(uint8_t* p, U8x16 v) {
    std::memcpy(p, &v, 16);
}
inline U8x16 Splat16(uint8_t b) {
    return U8x16{} + b;
}
// The same four bytes in each pixel.
inline U8x16 Splat4(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return U8x16{r, g, b, a, r, g, b, a, r, g, b, a, r, g, b, a};
}
// Each pixel's alpha in all four of its bytes (shifts within 32-bit lanes: byte 3 of a little-endian
// pixel is its top byte; a byte shuffle would cost a trip through memory on SSE2).
inline U8x16 AlphaOf(U8x16 v) {
    U32x4 a = reinterpret_cast<U32x4>(v) >> 24;
    a |= a << 8;
    a |= a << 16;
    return reinterpret_cast<U8x16>(a);
}
// min(255, a + b) per byte.
inline U8x16 AddSat(U8x16 a, U8x16 b) {
    const U8x16 room = ~a;
    return a + (b < room ? b : room);
}
// 0xFF where a ≥ b, else 0 (unsigned bytes).
inline U8x16 AtLeast(U8x16 a, U8x16 b) {
    return reinterpret_cast<U8x16>(a >= b);
}

// Bytes 0..7 (Low) or 8..15 (High) widened to 16 bits, by interleaving with zero bytes.
inline U16x8 Low(U8x16 v) {
    const U8x16 zero{};
    return reinterpret_cast<U16x8>(
        __builtin_shufflevector(v, zero, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}
inline U16x8 High(U8x16 v) {
    const U8x16 zero{};
    return reinterpret_cast<U16x8>(
        __builtin_shufflevector(v, zero, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
}
// Back to bytes; every lane must be at most 255.
inline U8x16 Pack(U16x8 lo, U16x8 hi) {
    return __builtin_shufflevector(reinterpret_cast<U8x16>(lo), reinterpret_cast<U8x16>(hi), 0, 2, 4, 6, 8,
                                   10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
}
inline U16x8 Mul8(U16x8 a, U16x8 b) {
    const U16x8 t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}
// round(a × b / 255) per byte.
inline U8x16 Mul8(U8x16 a, U8x16 b) {
    return Pack(Mul8(Low(a), Low(b)), Mul8(High(a), High(b)));
}

// Runs `body(offset)` for byte offsets 0, 16, 32, ... over `count` pixels of the given rows; the last
// partial group goes through zero-padded copies, so `body` always sees whole 16-byte groups.
template <int Inputs, int Outputs, typename Body>
inline void ForEachFour(int count, const uint8_t* const (&in)[Inputs], uint8_t* const (&out)[Outputs],
                        Body body) {
    const int whole = count & ~3;
    for (int i = 0; i < whole; i += 4) {
        U8x16 src[Inputs];
        for (int k = 0; k < Inputs; ++k) src[k] = Load16(in[k] + 4 * i);
        U8x16 dst[Outputs];
        body(src, dst);
        for (int k = 0; k < Outputs; ++k) Store16(out[k] + 4 * i, dst[k]);
    }
    if (whole == count) return;
    const size_t rest = size_t(count - whole) * 4;
    U8x16 src[Inputs];
    for (int k = 0; k < Inputs; ++k) {
        uint8_t padded[16] = {};
        std::memcpy(padded, in[k] + 4 * whole, rest);
        src[k] = Load16(padded);
    }
    U8x16 dst[Outputs];
    body(src, dst);
    for (int k = 0; k < Outputs; ++k) {
        uint8_t padded[16];
        Store16(padded, dst[k]);
        std::memcpy(out[k] + 4 * whole, padded, rest);
    }
}
