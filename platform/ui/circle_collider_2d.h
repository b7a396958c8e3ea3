#pragma once
// CircleCollider2D: a circle of `radius` around `offset` in the node's own space; the radius grows with
// the larger of the node's two world scales. A radius of 0 takes half the larger side of the sprite of
// the node's SpriteRenderer, around the sprite's centre shifted by `offset`.
#include "ui/collider_2d.h"

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0;

    bool OverlapPoint(Vector2 worldPoint) const override;
    Vector2 worldCenter() const override;

  private:
    // Centre in the node's own space and radius before scaling.
    void LocalCircle(Vector2& center, float& r) const;
};
