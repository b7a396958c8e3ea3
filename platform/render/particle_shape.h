#pragma once
// ParticleShape: emission points taken from a sprite renderer's shape, so that a burst sparkles over the
// very picture it decorates. The shape is the picture's opaque mask (Texture::opaqueMask): one bit a
// pixel, made from the file on a worker when asked for ahead, and giving the same picks as the pixels.
#include <optional>

#include "core/math.h"
#include "render/sprite_renderer.h"

class ParticleShape {
  public:
    // Random picks tried for an opaque pixel before the last pick is taken as it is.
    static constexpr int kTries = 16;

    // A random world point inside the renderer's sprite as it is drawn (its node's place, rotation,
    // scale and flips), on an opaque pixel unless none turned up in kTries picks. Nothing when the
    // renderer shows no sprite.
    static std::optional<Vector3> RandomPoint(const SpriteRenderer& renderer);
    // Starts making the shape of the renderer's picture on a decode worker when it is not there yet; the
    // first point waits for it. Game code that knows what a coming burst will shape on asks for it
    // ahead, a tap or more before, so that the burst's frame finds it made.
    static void Prefetch(const SpriteRenderer& renderer);
};
