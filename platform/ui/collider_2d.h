#pragma once
// Collider2D: the tap area of a world object (not a UI node). A press that no UI element takes goes to
// the topmost enabled collider on an active node under the pointer, seen through the main camera; its
// node's IMouseHandler components are told (see mouse_handler.h).
//
// Topmost: the highest sorting layer, then sorting order, of the node's SpriteRenderer (a node without
// one counts as the "Default" layer, order 0); among equals the later one in hierarchy order.
#include "core/component.h"
#include "core/math.h"

class Collider2D : public Component {
  public:
    Vector2 offset{};  // in the node's own space

    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;

    static Collider2D* TopmostAt(Vector2 worldPoint);
    // Through Camera::main(); null when there is no camera.
    static Collider2D* TopmostAtScreen(Vector2 screenPoint);
    // The world point of the collider's centre (where a tap on it lands).
    virtual Vector2 worldCenter() const = 0;
};
