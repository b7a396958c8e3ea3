#pragma once
// ParticleShape: emission points taken from a sprite renderer's shape, so that a burst sparkles over the
// very picture it decorates.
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
    // Reads the renderer's picture now (decoding it once), so that the first emission on it does not.
    static void Prepare(const SpriteRenderer& renderer);
    // Starts decoding the renderer's picture on a worker thread when it is not decoded yet.
    static void Prefetch(const SpriteRenderer& renderer);
};
