/*
 * Defines the preset looks as constants and evaluates their curves over a particle's life. Size
 * and fade each combine a clamped ramp up after birth with a clamped ramp down towards death.
 * Lookups hand out the constants themselves, which last for the whole program, so a caller may
 * keep the pointer.
 */
#include "render/particle_look.h"

namespace {
constexpr Color kGold{1.0f, 0.84f, 0.35f, 1.0f};
constexpr Color kPaleGold{1.0f, 0.95f, 0.75f, 1.0f};
constexpr Color kWhite = Color::white();
constexpr Color kPink{1.0f, 0.6f, 0.85f, 1.0f};
constexpr Color kTurquoise{0.45f, 1.0f, 0.92f, 1.0f};
constexpr Color kStarYellow{1.0f, 0.95f, 0.55f, 1.0f};
constexpr Color kStarOrange{1.0f, 0.7f, 0.3f, 1.0f};

// Small golden and white twinkles: quick, thrown every way, flaring up and shrinking away.
constexpr ParticleLook kSparkle{
    .name = "sparkle",
    .spritePath = "UI/Particles/Sparkle",
    .spreadDegrees = 360,
    .speedMin = 0.3f,
    .lifetimeMin = 0.5f,
    .sizeMin = 0.5f,
    .gravityModifier = 0.05f,
    .spinMin = 30,
    .spinMax = 120,
    .growEnd = 0.15f,
    .shrinkStart = 0.4f,
    .endSize = 0,
    .fadeInEnd = 0,
    .fadeOutStart = 0.6f,
    .palette = {{{kGold, kPaleGold}, {kWhite, kPaleGold}}},
};

// Pink and turquoise gems thrown upwards in a cone, falling back a little as they fade.
constexpr ParticleLook kGem{
    .name = "gem",
    .spritePath = "UI/Icons/Gem",
    .directionDegrees = 90,
    .spreadDegrees = 70,
    .speedMin = 0.6f,
    .lifetimeMin = 0.7f,
    .sizeMin = 0.8f,
    .gravityModifier = 0.3f,
    .spinMin = 0,
    .spinMax = 60,
    .growEnd = 0.1f,
    .shrinkStart = 0.7f,
    .endSize = 0.4f,
    .fadeInEnd = 0,
    .fadeOutStart = 0.5f,
    .palette = {{{kPink, kPink}, {kTurquoise, kTurquoise}}},
};

// Spinning stars drifting out slowly, yellow turning orange.
constexpr ParticleLook kStar{
    .name = "star",
    .spritePath = "UI/Icons/Star",
    .spreadDegrees = 360,
    .speedMin = 0.2f,
    .lifetimeMin = 0.8f,
    .sizeMin = 0.6f,
    .gravityModifier = 0,
    .spinMin = 90,
    .spinMax = 200,
    .growEnd = 0.3f,
    .shrinkStart = 0.7f,
    .endSize = 0,
    .fadeInEnd = 0.1f,
    .fadeOutStart = 0.7f,
    .palette = {{{kStarYellow, kStarOrange}, {kWhite, kStarYellow}}},
};

// Find searches only this table, so a new look must be listed here to be found by name.
constexpr const ParticleLook* kLooks[] = {&kSparkle, &kGem, &kStar};

// 0 → 1 over [0, end]; 1 when end is 0.
float Rise(float t, float end) {
    // The test also avoids dividing by zero: with `end` at 0 the value is full from birth.
    return end > 0 ? Mathf::Clamp01(t / end) : 1.0f;
}
// 1 → 0 over [start, 1]; 1 when start is 1.
float Fall(float t, float start) {
    // A `start` of 1 would divide by zero, and means no fall even at death.
    return start < 1 ? 1.0f - Mathf::Clamp01((t - start) / (1.0f - start)) : 1.0f;
}
}  // namespace

float ParticleLook::SizeAt(float t) const {
    const float fall = Fall(t, shrinkStart);
    // The fall runs from full size to endSize, not to 0. For the gem at t = 0.85, fall is 1 - 0.15
    // / 0.3 = 0.5, giving 0.4 + 0.6 * 0.5 = 0.7.
    return Rise(t, growEnd) * (endSize + (1.0f - endSize) * fall);
}

float ParticleLook::FadeAt(float t) const {
    // The ramps multiply, so they may overlap. The star has half its alpha at t = 0.05 (rising)
    // and again at t = 0.85 (falling).
    return Rise(t, fadeInEnd) * Fall(t, fadeOutStart);
}

const ParticleLook* ParticleLook::Find(std::string_view name) {
    for (const ParticleLook* look : kLooks)
        if (look->name == name) return look;
    return nullptr;
}

const ParticleLook& ParticleLook::Default() {
    return kSparkle;
}
