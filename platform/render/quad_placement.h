#pragma once
// Placing a node's rectangle on the output as a DrawItem quad: the node's world affine (position,
// rotation, scale, mirroring by a negative scale) followed by an output map. Skew from non-uniform
// scale under a rotated parent is not kept.
#include "core/transform.h"
#include "drawing/draw_list.h"

// `min` and `size` give the rectangle in the node's local plane (y up). The flips mirror it about the
// node's origin (the sprite's pivot), as a sprite renderer's flipX and flipY do. Fills the item's dest,
// pivot, angle and flips; false when the node is scaled to nothing.
bool PlaceQuad(const OutputMap& map, const Transform::Affine& affine, Vector2 min, Vector2 size, bool flipX,
               bool flipY, DrawItem& item);

// The axis-aligned box of the output pixels a placed quad covers.
Rect QuadBounds(const DrawItem& item);
