#pragma once
// The families of sound effects in the pack. Each recipe of the clip table picks a family and its
// settings, or stacks a few; a family is built from the instrument notes only.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "oscillator.h"
#include "signal.h"

inline constexpr int kEffectRate = 44100;

// A tap or bubble: a short tone falling (or rising) in pitch, with a click on top.
struct PopSpec {
    double fromHz = 900.0;
    double toHz = 300.0;
    double seconds = 0.07;
    float click = 0.3f;
    Wave wave = Wave::Sine;
};
Signal Pop(const PopSpec& recipe);

// A few bell notes struck one after another (MIDI pitches).
struct ChimeSpec {
    std::vector<double> midi{};
    double spacing = 0.07;
    double ring = 0.9;
    float brightness = 0.3f;
};
Signal Chime(const ChimeSpec& recipe);

// Air swept through a moving band: something sliding past.
struct WhooshSpec {
    double seconds = 0.35;
    double fromHz = 400.0;
    double toHz = 3000.0;
    double q = 1.2;
    double peakAt = 0.6;  // share of the length where it is loudest
    uint32_t seed = 1;
};
Signal Whoosh(const WhooshSpec& recipe);

// Glitter: tiny high pings scattered over a shimmer of noise, optionally climbing.
struct SparkleSpec {
    double seconds = 0.8;
    int count = 14;
    double lowMidi = 86.0;
    double highMidi = 103.0;
    bool rising = false;
    uint32_t seed = 1;
};
Signal Sparkle(const SparkleSpec& recipe);

// Drum strokes that speed up and swell, closed by an accent: numbers counting up.
struct DrumRollSpec {
    double seconds = 1.0;
    double startRate = 10.0;  // strokes per second
    double endRate = 26.0;
    double pitchHz = 330.0;
    bool accent = true;
    uint32_t seed = 1;
};
Signal DrumRoll(const DrumRollSpec& recipe);

// Brass chords over a cymbal swell: a success.
struct FanfareSpec {
    struct Step {
        double beat;
        double beats;
        std::vector<double> midi{};
    };
    std::vector<Step> steps{};
    double bpm = 150.0;
    float cymbal = 0.35f;
    uint32_t seed = 1;
};
Signal Fanfare(const FanfareSpec& recipe);

// Coins or gems: each a two-tone ping (low then high), trailing a little sparkle.
struct JingleSpec {
    int coins = 1;
    double spacing = 0.09;
    double lowMidi = 83.0;
    double highMidi = 88.0;
    float sparkle = 0.35f;
    uint32_t seed = 1;
};
Signal Jingle(const JingleSpec& recipe);

// A low thump with a crash of noise: two things meeting.
struct ImpactSpec {
    double thumpHz = 70.0;
    double seconds = 0.7;
    float crash = 0.5f;
    uint32_t seed = 1;
};
Signal Impact(const ImpactSpec& recipe);

// Short clicks of something turning past a pointer: a clock's steady tick-tock, or a wheel's pegs
// that run up to speed and slow to a stop (the wheel's smootherstep turn). Every other click takes
// `altPitchHz`.
struct ClickTrainSpec {
    enum class Motion { Steady, SmoothStop };
    double seconds = 1.0;
    int clicks = 8;
    Motion motion = Motion::Steady;
    double pitchHz = 2500.0;
    double altPitchHz = 2500.0;
    uint32_t seed = 1;
};
Signal ClickTrain(const ClickTrainSpec& recipe);

// A brush going back and forth over skin, seamless when looped.
struct BrushSpec {
    double seconds = 1.2;
    int strokes = 3;
    uint32_t seed = 1;
};
Signal BrushStrokes(const BrushSpec& recipe);

// Layers placed in time, mixed into one clip.
struct Layer {
    double at;
    Signal signal;
    float gain = 1.0f;
};
Signal Stack(std::initializer_list<Layer> layers);
