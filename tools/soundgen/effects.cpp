/*
 * Builds each family of effects by mixing notes from the instruments into one Signal, at start
 * times in seconds and with a gain for each. Random choices come from a generator seeded by the
 * recipe, so nothing carries over from one call to the next. Stack then joins finished sounds into
 * a clip. Peaks are not limited here, so gains add up where layers overlap.
 */
#include "effects.h"

#include <algorithm>
#include <cmath>

#include "instruments.h"
#include "pitch.h"
#include "rng.h"

namespace {
// The notes and mixes below use this one rate, so signals that meet in Mix agree on it.
constexpr int R = kEffectRate;

// A tick: a very short pitched hit with a breath of noise.
Signal Click(double pitchHz, uint32_t seed) {
    // The noise dies twice as fast as the tone, which leaves a pitched tail after the tick. At
    // 0.04 s the tone has passed more than six half-lives and is near 1% of its level, so the cut
    // is not heard.
    return Drum(R, {.freq = pitchHz,
                    .halfLife = 0.006,
                    .partials = {1.0f, 0.3f},
                    .noise = 0.5f,
                    .noiseHz = pitchHz * 1.5,
                    .noiseHalfLife = 0.003,
                    .seconds = 0.04,
                    .seed = seed});
}
}  // namespace

// Fits the tone to the requested length: it is held for 40% of it and released over 30%, and the
// glide takes 70%, so the pitch keeps moving until the sound is gone. For 0.07 s that is 0.028,
// 0.021 and 0.049 s.
Signal Pop(const PopSpec& recipe) {
    Signal out = Tone(R, {.wave = recipe.wave,
                          .fromHz = recipe.fromHz,
                          .toHz = recipe.toHz,
                          .glideSeconds = recipe.seconds * 0.7,
                          .seconds = recipe.seconds * 0.4,
                          .envelope = {0.002, recipe.seconds * 0.5, 0.0f, recipe.seconds * 0.3}});
    // The noise seed is fixed, so pops with equal settings are identical. The click sits at three
    // times the starting pitch, 2700 Hz for the default 900.
    if (recipe.click > 0.0f) out.Mix(Click(recipe.fromHz * 3.0, SeedFrom("pop")), 0.0, recipe.click);
    return out;
}

Signal Chime(const ChimeSpec& recipe) {
    Signal out(R);
    for (std::size_t i = 0; i < recipe.midi.size(); ++i) {
        // Later notes get softer, since they pile onto those still ringing: the gains run 1, 0.88,
        // 0.79, 0.73.
        out.Mix(Bell(R, {MidiToHz(recipe.midi[i]), recipe.ring, recipe.brightness}), i * recipe.spacing,
                1.0f / std::sqrt(1.0f + i * 0.3f));
    }
    return out;
}

Signal Whoosh(const WhooshSpec& recipe) {
    // The floor keeps the attack from being zero when peakAt is 0. The fall below is the length
    // minus this rise, so keep peakAt at 1 or less and the length at 0.01 s or more, or it turns
    // negative.
    const double rise = std::max(0.01, recipe.seconds * recipe.peakAt);
    Signal out(R);
    // Two bands a fifth apart make the air sound wider than one.
    for (const auto& [scale, gain] : {std::pair{1.0, 1.0f}, std::pair{1.5, 0.6f}}) {
        // The note is held just as long as its attack, so it starts to fall at the peak. The upper
        // band takes the next seed; with the same one, both bands would filter the same noise.
        out.Mix(Noise(R, {.fromHz = recipe.fromHz * scale,
                          .toHz = recipe.toHz * scale,
                          .q = recipe.q,
                          .seconds = rise,
                          .envelope = {rise, 0.0, 1.0f, recipe.seconds - rise},
                          .seed = recipe.seed + (scale > 1.0 ? 1u : 0u)}),
                0.0, gain);
    }
    return out;
}

Signal Sparkle(const SparkleSpec& recipe) {
    Rng rng(recipe.seed);
    Signal out(R, recipe.seconds);
    static constexpr double kPentatonic[] = {0, 2, 4, 7, 9};
    for (int i = 0; i < recipe.count; ++i) {
        // Runs from 0 for the first ping to 1 for the last. A single ping would divide by zero, so
        // it gets 0.
        const double share = recipe.count > 1 ? static_cast<double>(i) / (recipe.count - 1) : 0.0;
        // Pings start within the first 70% of the length, which leaves them room to ring. When
        // rising, time and pitch follow the same share, so they climb evenly.
        const double at = recipe.rising ? share * recipe.seconds * 0.7 : rng.Uniform() * recipe.seconds * 0.7;
        const double target =
            recipe.lowMidi + (recipe.rising ? share : rng.Uniform()) * (recipe.highMidi - recipe.lowMidi);
        // Snap to the pentatonic scale so the glitter is in tune with the music.
        const double octave = std::floor(target / 12.0) * 12.0;
        double midi = octave;
        for (double step : kPentatonic) {
            // The steps ascend, so the last one that fits wins and the pitch is rounded down: a
            // target of 95 has octave 84 and becomes 84 + 9 = 93. A low bound between steps can
            // thus be undercut, as 90 becomes 88.
            if (octave + step <= target) midi = octave + step;
        }
        out.Mix(Bell(R, {MidiToHz(midi), 0.25 + 0.2 * rng.Uniform(), 0.9f}), at,
                0.5f + 0.5f * static_cast<float>(rng.Uniform()));
    }
    const Signal shimmer = Noise(R, {.pass = NoiseBand::Pass::High,
                                     .fromHz = 6000.0,
                                     .toHz = 9000.0,
                                     .seconds = recipe.seconds * 0.5,
                                     .envelope = {recipe.seconds * 0.2, 0.1, 0.5f, recipe.seconds * 0.4},
                                     .seed = recipe.seed + 7});
    out.Mix(shimmer, 0.0, 0.12f);
    return out;
}

Signal DrumRoll(const DrumRollSpec& recipe) {
    Rng rng(recipe.seed);
    Signal out(R, recipe.seconds);
    // The step size depends on the current rate, so the loop advances itself at the end of its
    // body. Both rates must be positive, or time may never reach the end.
    for (double t = 0.0; t < recipe.seconds;) {
        const double share = t / recipe.seconds;
        const DrumHit stroke{.freq = recipe.pitchHz * (1.0 + 0.04 * rng.Bipolar()),
                             .bend = 0.92,
                             .halfLife = 0.05,
                             .partials = {1.0f, 0.5f, 0.25f},
                             .noise = 0.5f,
                             .noiseHz = 3500.0,
                             .noiseHalfLife = 0.015,
                             .seconds = 0.2,
                             .seed = rng.NextBits()};
        // The level grows from 0.35 towards 0.85 over the roll, and the second factor varies each
        // stroke a little so that they don't sound mechanical.
        out.Mix(Drum(R, stroke), t, static_cast<float>(0.35 + 0.5 * share) * (0.85f + 0.15f * rng.Bipolar()));
        // The rate rises in line with elapsed time. From 10 to 28 strokes over 0.8 s, the first
        // gap is 0.1 s and the next 1 / 12.25, about 0.082 s.
        t += 1.0 / (recipe.startRate + (recipe.endRate - recipe.startRate) * share);
    }
    // The accent lands exactly at the set length, after the last stroke, so its ring goes beyond
    // that length.
    if (recipe.accent) {
        // The tabla's bass stroke, bending up, and a bell on top.
        out.Mix(Drum(R, {.freq = 90.0,
                         .bend = 1.25,
                         .bendSeconds = 0.12,
                         .halfLife = 0.15,
                         .partials = {1.0f, 0.3f},
                         .noise = 0.3f,
                         .noiseHz = 800.0,
                         .seconds = 0.6,
                         .seed = recipe.seed + 3}),
                recipe.seconds, 1.0f);
        out.Mix(Bell(R, {MidiToHz(86), 0.8, 0.6f}), recipe.seconds, 0.5f);
    }
    return out;
}

Signal Fanfare(const FanfareSpec& recipe) {
    const double beat = 60.0 / recipe.bpm;
    Signal out(R);
    double end = 0.0;
    for (const FanfareSpec::Step& step : recipe.steps) {
        for (double midi : step.midi) {
            // Notes last 90% of their step, so a pitch repeated in the next chord is struck again
            // instead of running on.
            out.Mix(Brass(R, {MidiToHz(midi), step.beats * beat * 0.9, 0.75f}), step.beat * beat, 0.6f);
        }
        // Tracks the latest finish over all steps, so they may overlap or come in any order. The
        // cymbal swell below is scaled to it.
        end = std::max(end, (step.beat + step.beats) * beat);
    }
    if (recipe.cymbal > 0.0f) {
        out.Mix(Noise(R, {.pass = NoiseBand::Pass::High,
                          .fromHz = 5000.0,
                          .toHz = 7000.0,
                          .seconds = end * 0.8,
                          .envelope = {end * 0.6, 0.2, 0.6f, 0.6},
                          .seed = recipe.seed}),
                0.0, recipe.cymbal);
    }
    return out;
}

Signal Jingle(const JingleSpec& recipe) {
    Rng rng(recipe.seed);
    Signal out(R);
    for (int i = 0; i < recipe.coins; ++i) {
        const double at = i * recipe.spacing;
        // Coins climb by two semitones and start over after three: with the defaults the low tones
        // are 83, 85, 87, then 83 again.
        const double lift = (i % 3) * 2.0;
        const double low = MidiToHz(recipe.lowMidi + lift);
        out.Mix(Tone(R, {.wave = Wave::Square,
                         .fromHz = low,
                         .toHz = low,
                         .seconds = 0.05,
                         .envelope = {0.001, 0.03, 0.6f, 0.01}}),
                at, 0.5f);
        out.Mix(Bell(R, {MidiToHz(recipe.highMidi + lift), 0.45, 0.8f}), at + 0.06, 0.9f);
    }
    if (recipe.sparkle > 0.0f) {
        // This is the generator's one use, so with no sparkle the seed changes nothing in the
        // result.
        out.Mix(Sparkle({.seconds = 0.5,
                         .count = 6,
                         .lowMidi = 93.0,
                         .highMidi = 105.0,
                         .rising = true,
                         .seed = rng.NextBits()}),
                0.05, recipe.sparkle);
    }
    return out;
}

// The drum starts at 1.8 times the wanted pitch and bends by the inverse, so it settles on
// thumpHz: 70 starts at 126 Hz and drops to 70 within 0.08 s.
Signal Impact(const ImpactSpec& recipe) {
    Signal out = Drum(R, {.freq = recipe.thumpHz * 1.8,
                          .bend = 1.0 / 1.8,
                          .bendSeconds = 0.08,
                          .halfLife = recipe.seconds * 0.2,
                          .partials = {1.0f, 0.2f},
                          .noise = 0.6f,
                          .noiseHz = 900.0,
                          .noiseHalfLife = 0.02,
                          .seconds = recipe.seconds,
                          .seed = recipe.seed});
    if (recipe.crash > 0.0f) {
        // The noise is held for just 0.02 s, and the long release forms the crash, scaled to the
        // thump's length.
        out.Mix(Noise(R, {.pass = NoiseBand::Pass::High,
                          .fromHz = 4000.0,
                          .toHz = 2500.0,
                          .seconds = 0.02,
                          .envelope = {0.002, 0.05, 0.4f, recipe.seconds * 0.8},
                          .seed = recipe.seed + 1}),
                0.0, recipe.crash);
    }
    return out;
}

Signal ClickTrain(const ClickTrainSpec& recipe) {
    // Share of the whole turn done at share u of the time.
    const auto progress = [&](double u) {
        if (recipe.motion == ClickTrainSpec::Motion::Steady) return u;
        // Smootherstep: its slope is zero at both ends, so the wheel starts and stops without a
        // jerk. At a quarter of the time it has done only about 10% of the turn.
        return u * u * u * (u * (6.0 * u - 15.0) + 10.0);
    };
    Signal out(R, recipe.seconds);
    for (int i = 0; i < recipe.clicks; ++i) {
        // The moment peg i passes the pointer: where the turn reaches (i + 0.5) / clicks.
        const double target = (i + 0.5) / recipe.clicks;
        double lo = 0.0, hi = 1.0;
        // Searches by halving for the time that gives this progress, which works because progress
        // never falls between 0 and 1. Forty halvings narrow it far below one sample.
        for (int step = 0; step < 40; ++step) {
            const double mid = 0.5 * (lo + hi);
            (progress(mid) < target ? lo : hi) = mid;
        }
        const double pitch = i % 2 == 0 ? recipe.pitchHz : recipe.altPitchHz;
        out.Mix(Click(pitch, recipe.seed + i), lo * recipe.seconds, 0.8f);
    }
    return out;
}

Signal BrushStrokes(const BrushSpec& recipe) {
    // A steady band and a whole number of strokes: the loop's seam falls between two strokes, where
    // the brush is quietest.
    return Noise(R, {.fromHz = 3000.0,
                     .toHz = 3000.0,
                     .q = 0.8,
                     .seconds = recipe.seconds,
                     .envelope = {0.0001, 0.0, 1.0f, 0.0},
                     .wobbleHz = recipe.strokes / recipe.seconds,
                     .seed = recipe.seed});
}

// The layers are already rendered when this runs, so it only places and sums them. Their order in
// the list has no meaning; the start times alone decide what is heard when.
Signal Stack(std::initializer_list<Layer> layers) {
    Signal out(R);
    for (const Layer& layer : layers) out.Mix(layer.signal, layer.at, layer.gain);
    return out;
}
