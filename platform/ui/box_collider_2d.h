#pragma once
// BoxCollider2D: a box of `size` around `offset` in the node's own space. A size of (0, 0) takes the
// box of the sprite of the node's SpriteRenderer (mirroring included), shifted by `offset`.
#include "core/rect.h"
#include "ui/collider_2d.h"

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size{};

    // The box in the node's own space (empty when it has no size and no sprite).
    Rect localBox() const;
    bool OverlapPoint(Vector2 worldPoint) const override;
    Vector2 worldCenter() const override;
};
