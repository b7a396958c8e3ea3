#pragma once
// ParticleLook: how the particles of a look ("sparkle", "gem", "star") are drawn and move.
//
// A look never changes a ParticleSystem field: the scene's startLifetime, startSpeed, startSize,
// startColor, emissionRate, burstCount and duration always hold. The look presets what the component has
// no field for: the sprite, the direction of emission, how much each particle's speed, lifetime and size
// vary below the field values, gravity, spin, size over life and colour over life. Each particle's
// colour is startColor times a colour of the look's palette, so a white startColor shows the look's own
// colours and any other startColor tints them.
#include <array>
#include <string_view>

#include "core/math.h"

struct ParticleLook {
    // A colour of the palette at birth and at death (its alpha included); a particle's colour moves from
    // one to the other over its life.
    struct Tint {
        Color birth;
        Color death;
    };

    std::string_view name;
    std::string_view spritePath;  // resource path of the particle sprite; "" for none

    // Emission: within `spreadDegrees` around the direction `directionDegrees` (0 = +x, 90 = up);
    // a spread of 360 is every direction.
    float directionDegrees = 90;
    float spreadDegrees = 360;

    // Each particle takes the field value times a random factor in [min, 1].
    float speedMin = 1;
    float lifetimeMin = 1;
    float sizeMin = 1;

    float gravityModifier = 0;  // times 9.81 world units per second², downwards
    float spinMin = 0;          // degrees per second, either way, random in [spinMin, spinMax]
    float spinMax = 0;

    // Size over life, as fractions of the particle's life: grows from 0 until growEnd, holds full size
    // until shrinkStart, then goes to endSize (a fraction of full size) at death.
    float growEnd = 0;
    float shrinkStart = 1;
    float endSize = 1;

    // Alpha over life on top of the tint's own: fades in until fadeInEnd, out from fadeOutStart.
    float fadeInEnd = 0;
    float fadeOutStart = 1;

    std::array<Tint, 2> palette{};  // each particle takes one at random

    // Size factor (0..1) and fade factor (0..1) at a fraction `t` of the life.
    float SizeAt(float t) const;
    float FadeAt(float t) const;

    // The look of that name; null for an unknown name.
    static const ParticleLook* Find(std::string_view name);
    // The look a system falls back to ("sparkle").
    static const ParticleLook& Default();
};
