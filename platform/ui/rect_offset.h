#pragma once
// RectOffset: padding inside a layout group, in canvas pixels.
#include "core/reflection.h"

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

// [left, right, top, bottom] or {"left": .., "right": .., "top": .., "bottom": ..} (missing sides 0).
template <>
struct FieldTraits<RectOffset> {
    static constexpr const char* kind = "padding [left, right, top, bottom]";
    static bool Read(const Json& j, RectOffset& out, LoadContext& ctx);
    static void Write(const RectOffset& v, Json& out);
};
