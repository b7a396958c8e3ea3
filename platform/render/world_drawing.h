#pragma once
// WorldDrawing: the world part of a frame. Every enabled SpriteRenderer with a sprite on an active node
// becomes a quad through the main camera (pivot, pixels per unit, position, rotation, scale, flips,
// tint); an enabled SpriteEffect on the node adds its flickering light over the sprite; the live
// particles of each ParticleSystem are drawn at the system's sorting layer and order. Items entirely
// outside the viewport are left out.
#include "core/math.h"
#include "drawing/draw_list.h"

class Camera;

class WorldDrawing {
  public:
    // Adds the world items seen by the camera (Camera::main()); nothing without a camera.
    static void Collect(DrawList& list, const Camera* camera);
    // What the frame is cleared to: the camera's background (opaque), black without a camera.
    static Color Background(const Camera* camera);
};
