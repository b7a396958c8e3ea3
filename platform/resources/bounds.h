#pragma once
// Bounds: an axis-aligned box given by its centre and size.
#include "core/math.h"

struct Bounds {
    Vector3 center{};
    Vector3 size{};
    constexpr Vector3 extents() const { return size * 0.5f; }
    constexpr Vector3 min() const { return center - extents(); }
    constexpr Vector3 max() const { return center + extents(); }
    constexpr bool operator==(const Bounds&) const = default;
};
