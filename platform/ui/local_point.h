#pragma once
// A world point in a node's own 2D space; false for a node scaled to nothing, which has no inside.
#include <cmath>

#include "core/transform.h"

inline bool WorldToLocal2D(const Transform* t, Vector2 world, Vector2& local) {
    const Transform::Affine m = t->LocalToWorld();
    const float det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) < 1e-12f) return false;
    const float dx = world.x - m.tx, dy = world.y - m.ty;
    local = {(m.d * dx - m.c * dy) / det, (-m.b * dx + m.a * dy) / det};
    return true;
}
