/*
 * Turns bol characters into sound and patterns into timed notes. TablaStroke picks a set of drum
 * parameters per bol and has Drum render it, with the tonic first moved into the right-hand drum's
 * range. TablaPart renders no audio: it walks the patterns bar by bar and emits notes carrying the
 * bol character, with positions counted in beats.
 */
#include "tabla.h"

#include <cmath>

#include "instruments.h"
#include "rng.h"

namespace {
// The right-hand drum sounds within 350..700 Hz whatever the key.
double DayanPitch(double tonicHz) {
    // Moves by whole octaves, so the note name is kept: 220 becomes 440 and 880 becomes 440. The
    // range spans exactly one octave, so the second loop cannot undo the first. The tonic must be
    // above zero, or doubling would never reach 350.
    double f = tonicHz;
    while (f < 350.0) f *= 2.0;
    while (f > 700.0) f /= 2.0;
    return f;
}

DrumHit Ge(uint32_t seed) {
    return {.freq = 95.0,
            .bend = 1.3,
            .bendSeconds = 0.15,
            .halfLife = 0.16,
            .partials = {1.0f, 0.25f},
            .noise = 0.15f,
            .noiseHz = 600.0,
            .seconds = 0.7,
            .seed = seed};
}

DrumHit Na(double pitch, uint32_t seed) {
    return {.freq = pitch,
            .halfLife = 0.1,
            .partials = {1.0f, 0.6f, 0.35f, 0.2f},
            .noise = 0.35f,
            .noiseHz = 3000.0,
            .noiseHalfLife = 0.006,
            .seconds = 0.5,
            .seed = seed};
}
}  // namespace

Signal TablaStroke(int rate, char bol, double tonicHz, uint32_t seed) {
    const double pitch = DayanPitch(tonicHz);
    switch (bol) {
        case 'G':
            return Drum(rate, Ge(seed));
        case 'N':
            return Drum(rate, Na(pitch, seed));
        case 'D': {
            Signal out = Drum(rate, Ge(seed));
            // The second layer takes seed + 1 so that the two hits do not share a seed, and it
            // starts at the same instant at 0.8 of its level.
            out.Mix(Drum(rate, Na(pitch, seed + 1)), 0.0, 0.8f);
            return out;
        }
        case 'T':
            // The second partial is the strongest here, where Na leads with the first.
            return Drum(rate, {.freq = pitch,
                               .halfLife = 0.22,
                               .partials = {0.5f, 1.0f, 0.35f, 0.2f},
                               .noise = 0.15f,
                               .noiseHz = 3000.0,
                               .noiseHalfLife = 0.006,
                               .seconds = 0.8,
                               .seed = seed});
        case 't':
            return Drum(rate, {.freq = pitch,
                               .halfLife = 0.018,
                               .partials = {0.4f, 0.2f},
                               .noise = 0.6f,
                               .noiseHz = 4000.0,
                               .noiseHalfLife = 0.006,
                               .seconds = 0.15,
                               .seed = seed});
        case 'K':
            return Drum(rate, {.freq = 150.0,
                               .halfLife = 0.02,
                               .partials = {0.5f},
                               .noise = 0.7f,
                               .noiseHz = 1200.0,
                               .noiseHalfLife = 0.02,
                               .seconds = 0.15,
                               .seed = seed});
        case 'B':
            return Drum(rate, {.freq = 75.0,
                               .bend = 0.8,
                               .bendSeconds = 0.1,
                               .halfLife = 0.14,
                               .partials = {1.0f, 0.3f},
                               .noise = 0.4f,
                               .noiseHz = 350.0,
                               .noiseHalfLife = 0.03,
                               .seconds = 0.6,
                               .seed = seed});
        default:
            // A signal of zero samples, so mixing it at time 0 changes nothing.
            return Signal(rate);
    }
}

std::vector<Note> TablaPart(const std::vector<std::string>& theka, const std::string& fill, int bars,
                            int beatsPerBar, uint32_t seed) {
    Rng rng(seed);
    std::vector<Note> notes;
    for (int bar = 0; bar < bars; ++bar) {
        // Needs at least one theka pattern, because the bar number is taken modulo their count.
        // With a single bar, a fill that is not empty replaces the theka altogether.
        const std::string& pattern = bar == bars - 1 && !fill.empty() ? fill : theka[bar % theka.size()];
        // Beats per character: 16 characters over 4 beats give 0.25, so index 4 falls on beat 1
        // and gets 0.82, while index 5 at 1.25 gets 0.62.
        const double step = static_cast<double>(beatsPerBar) / pattern.size();
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            // Rests take up their step but draw no random numbers, so turning a rest into a stroke
            // changes the timing and loudness of all strokes after it.
            if (pattern[i] == '.') continue;
            const double beat = i * step;
            // The tolerance absorbs rounding when the step is not exact in binary, such as a third
            // of a beat.
            const bool onBeat = std::fabs(beat - std::round(beat)) < 1e-9;
            const float accent = i == 0 ? 1.0f : onBeat ? 0.82f : 0.62f;
            // A few milliseconds of human looseness, and no two strokes alike.
            const double loose = 0.008 * rng.Bipolar();
            notes.push_back({bar * beatsPerBar + beat + loose, step, 0.0,
                             accent * (0.9f + 0.1f * rng.Bipolar()), pattern[i]});
        }
    }
    return notes;
}
