#pragma once
// Blend factors by the engine's numbers, as materials carry them in "_BlendSrc" and "_BlendDst".
//
// A draw writes, per channel, result = fragment × source factor + render-target pixel × destination
// factor, clamped to 0..1 (see fixed_point.h for the exact 8-bit arithmetic).
#include <optional>

enum class BlendFactor : int {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

// The factor a material float stands for: its nearest integer when that is 0 to 10 and the float is
// within 0.01 of it; nothing for any other value (NaN included).
std::optional<BlendFactor> BlendFactorFromFloat(float value);

// True for factors that read the render target's pixel (DstColor, OneMinusDstColor, DstAlpha,
// OneMinusDstAlpha, SrcAlphaSaturate).
constexpr bool ReadsDestination(BlendFactor f) {
    return f == BlendFactor::DstColor || f == BlendFactor::OneMinusDstColor || f == BlendFactor::DstAlpha ||
           f == BlendFactor::OneMinusDstAlpha || f == BlendFactor::SrcAlphaSaturate;
}
