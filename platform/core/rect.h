#pragma once
// Rect: an axis-aligned rectangle given by its corner with the smallest coordinates and its size.
#include <algorithm>
#include <optional>

#include "core/math.h"

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect MinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    // True when the two rectangles share some area; rectangles that only touch along a side or at a
    // corner do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // The area the two share; nothing when they do not overlap.
    constexpr std::optional<Rect> Intersection(const Rect& o) const {
        if (!Overlaps(o)) return std::nullopt;
        return MinMax({std::max(xMin(), o.xMin()), std::max(yMin(), o.yMin())},
                      {std::min(xMax(), o.xMax()), std::min(yMax(), o.yMax())});
    }
    constexpr bool operator==(const Rect&) const = default;
};
