/*
 * Tests whether a world point lies in a circle. The hit test and the reported centre both start
 * from LocalCircle, so they agree on where the circle is; the centre goes through the node's
 * transform, while the radius is scaled on its own.
 */
#include "ui/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "core/game_object.h"
#include "core/reflection.h"
#include "render/sprite_renderer.h"

BD_REGISTER_COMPONENT(CircleCollider2D) {
    r.Field("radius", &CircleCollider2D::radius);
    r.Field<Vector2>("offset", &CircleCollider2D::offset);
}

void CircleCollider2D::LocalCircle(Vector2& center, float& r) const {
    center = offset;
    r = radius;
    // A positive radius wins over the sprite; with neither, r stays at 0 or below and OverlapPoint
    // finds no hit.
    if (r > 0) return;
    const SpriteRenderer* sr = GetComponent<SpriteRenderer>();
    if (!sr || !sr->sprite) return;
    const Bounds b = sr->sprite->bounds();
    r = std::max(b.size.x, b.size.y) * 0.5f;
    // Flipping mirrors the sprite about the node's origin, so a centre at x 0.2 moves to -0.2
    // under flipX.
    center = center + Vector2{sr->flipX ? -b.center.x : b.center.x, sr->flipY ? -b.center.y : b.center.y};
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    if (!isActiveAndEnabled()) return false;
    Vector2 center;
    float r = 0;
    LocalCircle(center, r);
    const Vector3 scale = transform()->lossyScale();
    // Radius 0.5 at scale (-2, 1) gives 1; without fabs a mirrored axis would count as negative.
    const float worldRadius = r * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return worldRadius > 0 && Vector2::Distance(worldCenter(), worldPoint) <= worldRadius;
}

Vector2 CircleCollider2D::worldCenter() const {
    Vector2 center;
    float r = 0;
    LocalCircle(center, r);
    const Vector3 w = transform()->TransformPoint({center.x, center.y, 0});
    return {w.x, w.y};
}
