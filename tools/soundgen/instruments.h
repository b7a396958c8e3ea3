#pragma once
// One note of each voice the pack is made of, rendered into its own Signal. The effects and the music
// layer these notes; none of them knows what it is used for.
#include <cstdint>

#include "envelope.h"
#include "oscillator.h"
#include "signal.h"

// A struck bell: soft harmonic chime at brightness 0, glassy inharmonic ping at 1.
struct BellNote {
    double freq = 880.0;
    double seconds = 1.2;
    float brightness = 0.5f;
};
Signal Bell(int rate, const BellNote& note);

// A plucked string (Karplus-Strong); `buzz` adds the bright rasp of a sitar's bridge.
struct PluckNote {
    double freq = 220.0;
    double seconds = 1.5;
    double halfLife = 0.4;  // how fast the string dies away
    float brightness = 0.6f;
    float buzz = 0.0f;
    uint32_t seed = 1;
};
Signal Pluck(int rate, const PluckNote& note);

// A blown reed or flute: nasal shehnai at brightness 1, breathy bansuri at 0. The note slides up
// into its pitch from `glideFrom` semitones below and gets a delayed vibrato.
struct ReedNote {
    double freq = 440.0;
    double seconds = 0.5;  // gate; the release follows
    float brightness = 1.0f;
    double glideFrom = 0.0;
    float vibrato = 0.15f;  // depth in semitones
    float breath = 0.05f;
    Adsr envelope{0.04, 0.1, 0.8f, 0.08};
    uint32_t seed = 1;
};
Signal Reed(int rate, const ReedNote& note);

// A drum stroke: a pitched membrane with harmonic partials that bends from `freq` to `freq * bend`,
// plus a band of noise for the slap.
struct DrumHit {
    double freq = 200.0;
    double bend = 1.0;
    double bendSeconds = 0.05;
    double halfLife = 0.08;
    float partials[4] = {1.0f, 0.0f, 0.0f, 0.0f};  // levels of harmonics 1 to 4
    float noise = 0.2f;
    double noiseHz = 2000.0;
    double noiseHalfLife = 0.01;
    double seconds = 0.4;
    uint32_t seed = 1;
};
Signal Drum(int rate, const DrumHit& hit);

// A tone whose pitch glides exponentially from `fromHz` to `toHz`: pops, blips, boings, coin pings.
struct ToneSweep {
    Wave wave = Wave::Sine;
    double fromHz = 400.0;
    double toHz = 400.0;
    double glideSeconds = 0.05;
    double seconds = 0.1;  // gate; the release follows
    Adsr envelope{0.002, 0.05, 0.0f, 0.02};
};
Signal Tone(int rate, const ToneSweep& sweep);

// Filtered noise whose filter sweeps from `fromHz` to `toHz`: whooshes, swishes, clicks, cymbals.
// `wobbleHz` pulses the level (brush strokes going back and forth).
struct NoiseBand {
    enum class Pass { Low, Band, High };
    Pass pass = Pass::Band;
    double fromHz = 500.0;
    double toHz = 3000.0;
    double q = 1.0;
    double seconds = 0.3;  // gate; the release follows
    Adsr envelope{0.1, 0.1, 0.6f, 0.15};
    double wobbleHz = 0.0;
    uint32_t seed = 1;
};
Signal Noise(int rate, const NoiseBand& band);

// A brass note (two detuned saws under an opening filter) for fanfares.
struct BrassNote {
    double freq = 440.0;
    double seconds = 0.3;  // gate; the release follows
    float brightness = 0.7f;
};
Signal Brass(int rate, const BrassNote& note);
