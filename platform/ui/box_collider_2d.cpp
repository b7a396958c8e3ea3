/*
 * Tests points against a box in the node's own space, bringing the world point there first. The
 * box is worked out again on each call, so a changed size, offset or sprite counts from the next
 * query on.
 */
#include "ui/box_collider_2d.h"

#include "core/game_object.h"
#include "core/reflection.h"
#include "render/sprite_renderer.h"
#include "ui/local_point.h"

BD_REGISTER_COMPONENT(BoxCollider2D) {
    r.Field("size", &BoxCollider2D::size);
    r.Field<Vector2>("offset", &BoxCollider2D::offset);
}

Rect BoxCollider2D::localBox() const {
    Vector2 boxSize = size, center = offset;
    // Both components must be zero to use the sprite; a size of (0, 5) is kept and, having no
    // width, is never hit.
    if (boxSize == Vector2{}) {
        const SpriteRenderer* sr = GetComponent<SpriteRenderer>();
        if (!sr || !sr->sprite) return {center.x, center.y, 0, 0};
        const Bounds b = sr->sprite->bounds();
        boxSize = {b.size.x, b.size.y};
        // Mirroring negates the sprite's centre but not the offset: centre x 0.2 with offset 1
        // gives 1.2, or 0.8 when flipped.
        center = center + Vector2{sr->flipX ? -b.center.x : b.center.x, sr->flipY ? -b.center.y : b.center.y};
    }
    return {center.x - boxSize.x * 0.5f, center.y - boxSize.y * 0.5f, boxSize.x, boxSize.y};
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    if (!isActiveAndEnabled()) return false;
    const Rect box = localBox();
    Vector2 local;
    return box.width > 0 && box.height > 0 && WorldToLocal2D(transform(), worldPoint, local) &&
           box.Contains(local);
}

Vector2 BoxCollider2D::worldCenter() const {
    const Vector2 c = localBox().center();
    const Vector3 w = transform()->TransformPoint({c.x, c.y, 0});
    return {w.x, w.y};
}
