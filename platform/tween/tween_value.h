#pragma once
// The value a tween moves: up to four components (x, y, z or r, g, b, a). Components are doubles so that
// integer ends stay exact.
#include <array>

#include "core/math.h"

struct TweenValue {
    std::array<double, 4> c{};

    static TweenValue Of(double v) { return {{v, 0, 0, 0}}; }
    static TweenValue Of(Vector3 v) { return {{v.x, v.y, v.z, 0}}; }
    static TweenValue Of(Color v) { return {{v.r, v.g, v.b, v.a}}; }
    Vector3 vector3() const {
        return {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])};
    }
    Color color() const {
        return {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
                static_cast<float>(c[3])};
    }
};

inline TweenValue operator+(const TweenValue& a, const TweenValue& b) {
    TweenValue out;
    for (size_t i = 0; i < out.c.size(); ++i) out.c[i] = a.c[i] + b.c[i];
    return out;
}
inline TweenValue operator-(const TweenValue& a, const TweenValue& b) {
    TweenValue out;
    for (size_t i = 0; i < out.c.size(); ++i) out.c[i] = a.c[i] - b.c[i];
    return out;
}
