#include "effects.h"

#include <algorithm>
#include <cmath>

#include "instruments.h"
#include "pitch.h"
#include "rng.h"

namespace {
constexpr int R = kEffectRate;

// A tick: a very short pitched hit with a breath of noise.
Signal Click(double pitchHz, uint32_t seed) {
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

Signal Pop(const PopSpec& spec) {
    Signal out = Tone(R, {.wave = spec.wave,
                          .fromHz = spec.fromHz,
                          .toHz = spec.toHz,
                          .glideSeconds = spec.seconds * 0.7,
                          .seconds = spec.seconds * 0.4,
                          .envelope = {0.002, spec.seconds * 0.5, 0.0f, spec.seconds * 0.3}});
    if (spec.click > 0.0f) out.Mix(Click(spec.fromHz * 3.0, SeedFrom("pop")), 0.0, spec.click);
    return out;
}

Signal Chime(const ChimeSpec& spec) {
    Signal out(R);
    for (std::size_t i = 0; i < spec.midi.size(); ++i) {
        out.Mix(Bell(R, {MidiToHz(spec.midi[i]), spec.ring, spec.brightness}), i * spec.spacing,
                1.0f / std::sqrt(1.0f + i * 0.3f));
    }
    return out;
}

Signal Whoosh(const WhooshSpec& spec) {
    const double rise = std::max(0.01, spec.seconds * spec.peakAt);
    Signal out(R);
    // Two bands a fifth apart make the air sound wider than one.
    for (const auto& [scale, gain] : {std::pair{1.0, 1.0f}, std::pair{1.5, 0.6f}}) {
        out.Mix(Noise(R, {.fromHz = spec.fromHz * scale,
                          .toHz = spec.toHz * scale,
                          .q = spec.q,
                          .seconds = rise,
                          .envelope = {rise, 0.0, 1.0f, spec.seconds - rise},
                          .seed = spec.seed + (scale > 1.0 ? 1u : 0u)}),
                0.0, gain);
    }
    return out;
}

Signal Sparkle(const SparkleSpec& spec) {
    Rng rng(spec.seed);
    Signal out(R, spec.seconds);
    static constexpr double kPentatonic[] = {0, 2, 4, 7, 9};
    for (int i = 0; i < spec.count; ++i) {
        const double share = spec.count > 1 ? static_cast<double>(i) / (spec.count - 1) : 0.0;
        const double at = spec.rising ? share * spec.seconds * 0.7 : rng.Uniform() * spec.seconds * 0.7;
        const double target =
            spec.lowMidi + (spec.rising ? share : rng.Uniform()) * (spec.highMidi - spec.lowMidi);
        // Snap to the pentatonic scale so the glitter is in tune with the music.
        const double octave = std::floor(target / 12.0) * 12.0;
        double midi = octave;
        for (double step : kPentatonic) {
            if (octave + step <= target) midi = octave + step;
        }
        out.Mix(Bell(R, {MidiToHz(midi), 0.25 + 0.2 * rng.Uniform(), 0.9f}), at,
                0.5f + 0.5f * static_cast<float>(rng.Uniform()));
    }
    const Signal shimmer = Noise(R, {.pass = NoiseBand::Pass::High,
                                     .fromHz = 6000.0,
                                     .toHz = 9000.0,
                                     .seconds = spec.seconds * 0.5,
                                     .envelope = {spec.seconds * 0.2, 0.1, 0.5f, spec.seconds * 0.4},
                                     .seed = spec.seed + 7});
    out.Mix(shimmer, 0.0, 0.12f);
    return out;
}

Signal DrumRoll(const DrumRollSpec& spec) {
    Rng rng(spec.seed);
    Signal out(R, spec.seconds);
    for (double t = 0.0; t < spec.seconds;) {
        const double share = t / spec.seconds;
        const DrumHit stroke{.freq = spec.pitchHz * (1.0 + 0.04 * rng.Bipolar()),
                             .bend = 0.92,
                             .halfLife = 0.05,
                             .partials = {1.0f, 0.5f, 0.25f},
                             .noise = 0.5f,
                             .noiseHz = 3500.0,
                             .noiseHalfLife = 0.015,
                             .seconds = 0.2,
                             .seed = rng.NextBits()};
        out.Mix(Drum(R, stroke), t, static_cast<float>(0.35 + 0.5 * share) * (0.85f + 0.15f * rng.Bipolar()));
        t += 1.0 / (spec.startRate + (spec.endRate - spec.startRate) * share);
    }
    if (spec.accent) {
        // The tabla's bass stroke, bending up, and a bell on top.
        out.Mix(Drum(R, {.freq = 90.0,
                         .bend = 1.25,
                         .bendSeconds = 0.12,
                         .halfLife = 0.15,
                         .partials = {1.0f, 0.3f},
                         .noise = 0.3f,
                         .noiseHz = 800.0,
                         .seconds = 0.6,
                         .seed = spec.seed + 3}),
                spec.seconds, 1.0f);
        out.Mix(Bell(R, {MidiToHz(86), 0.8, 0.6f}), spec.seconds, 0.5f);
    }
    return out;
}

Signal Fanfare(const FanfareSpec& spec) {
    const double beat = 60.0 / spec.bpm;
    Signal out(R);
    double end = 0.0;
    for (const FanfareSpec::Step& step : spec.steps) {
        for (double midi : step.midi) {
            out.Mix(Brass(R, {MidiToHz(midi), step.beats * beat * 0.9, 0.75f}), step.beat * beat, 0.6f);
        }
        end = std::max(end, (step.beat + step.beats) * beat);
    }
    if (spec.cymbal > 0.0f) {
        out.Mix(Noise(R, {.pass = NoiseBand::Pass::High,
                          .fromHz = 5000.0,
                          .toHz = 7000.0,
                          .seconds = end * 0.8,
                          .envelope = {end * 0.6, 0.2, 0.6f, 0.6},
                          .seed = spec.seed}),
                0.0, spec.cymbal);
    }
    return out;
}

Signal Jingle(const JingleSpec& spec) {
    Rng rng(spec.seed);
    Signal out(R);
    for (int i = 0; i < spec.coins; ++i) {
        const double at = i * spec.spacing;
        const double lift = (i % 3) * 2.0;
        const double low = MidiToHz(spec.lowMidi + lift);
        out.Mix(Tone(R, {.wave = Wave::Square,
                         .fromHz = low,
                         .toHz = low,
                         .seconds = 0.05,
                         .envelope = {0.001, 0.03, 0.6f, 0.01}}),
                at, 0.5f);
        out.Mix(Bell(R, {MidiToHz(spec.highMidi + lift), 0.45, 0.8f}), at + 0.06, 0.9f);
    }
    if (spec.sparkle > 0.0f) {
        out.Mix(Sparkle({.seconds = 0.5,
                         .count = 6,
                         .lowMidi = 93.0,
                         .highMidi = 105.0,
                         .rising = true,
                         .seed = rng.NextBits()}),
                0.05, spec.sparkle);
    }
    return out;
}

Signal Impact(const ImpactSpec& spec) {
    Signal out = Drum(R, {.freq = spec.thumpHz * 1.8,
                          .bend = 1.0 / 1.8,
                          .bendSeconds = 0.08,
                          .halfLife = spec.seconds * 0.2,
                          .partials = {1.0f, 0.2f},
                          .noise = 0.6f,
                          .noiseHz = 900.0,
                          .noiseHalfLife = 0.02,
                          .seconds = spec.seconds,
                          .seed = spec.seed});
    if (spec.crash > 0.0f) {
        out.Mix(Noise(R, {.pass = NoiseBand::Pass::High,
                          .fromHz = 4000.0,
                          .toHz = 2500.0,
                          .seconds = 0.02,
                          .envelope = {0.002, 0.05, 0.4f, spec.seconds * 0.8},
                          .seed = spec.seed + 1}),
                0.0, spec.crash);
    }
    return out;
}

Signal ClickTrain(const ClickTrainSpec& spec) {
    // Share of the whole turn done at share u of the time.
    const auto progress = [&](double u) {
        if (spec.motion == ClickTrainSpec::Motion::Steady) return u;
        return u * u * u * (u * (6.0 * u - 15.0) + 10.0);
    };
    Signal out(R, spec.seconds);
    for (int i = 0; i < spec.clicks; ++i) {
        // The moment peg i passes the pointer: where the turn reaches (i + 0.5) / clicks.
        const double target = (i + 0.5) / spec.clicks;
        double lo = 0.0, hi = 1.0;
        for (int step = 0; step < 40; ++step) {
            const double mid = 0.5 * (lo + hi);
            (progress(mid) < target ? lo : hi) = mid;
        }
        const double pitch = i % 2 == 0 ? spec.pitchHz : spec.altPitchHz;
        out.Mix(Click(pitch, spec.seed + i), lo * spec.seconds, 0.8f);
    }
    return out;
}

Signal BrushStrokes(const BrushSpec& spec) {
    // A steady band and a whole number of strokes: the loop's seam falls between two strokes, where
    // the brush is quietest.
    return Noise(R, {.fromHz = 3000.0,
                     .toHz = 3000.0,
                     .q = 0.8,
                     .seconds = spec.seconds,
                     .envelope = {0.0001, 0.0, 1.0f, 0.0},
                     .wobbleHz = spec.strokes / spec.seconds,
                     .seed = spec.seed});
}

Signal Stack(std::initializer_list<Layer> layers) {
    Signal out(R);
    for (const Layer& layer : layers) out.Mix(layer.signal, layer.at, layer.gain);
    return out;
}
