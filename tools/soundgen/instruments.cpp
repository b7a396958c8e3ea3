/*
 * Each voice sizes a Signal, fills it sample by sample and returns it; oscillators, filters and
 * random source live inside the call, so equal settings give equal samples. Bell, Pluck and Drum
 * start through Onset, let their level decay and end with FadeOut, since the length may cut them
 * before they have died. The other four take their level from an Adsr, so their signals outlast
 * the gate by the release.
 */
#include "instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "filter.h"
#include "rng.h"

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Pitch of an exponential glide `t` seconds in.
double Glide(double from, double to, double t, double seconds) {
    // Also keeps a zero glide time out of the division below. Both pitches must be above zero;
    // halfway from 400 to 100 Hz the result is 200, equal ratios in equal times.
    if (t >= seconds || seconds <= 0.0) return to;
    return from * std::pow(to / from, t / seconds);
}

// Ramp over the first few milliseconds, so a struck note starts without a click.
float Onset(double t) {
    return static_cast<float>(std::min(1.0, t / 0.002));
}
}  // namespace

Signal Bell(int rate, const BellNote& note) {
    struct Partial {
        double ratio;
        float soft;   // level in a chime
        float glass;  // level in a glassy ping
        double life;  // share of the ring
    };
    static constexpr std::array<Partial, 5> kPartials{{
        {1.0, 1.0f, 1.0f, 1.0},
        {2.0, 0.45f, 0.1f, 0.5},
        {2.76, 0.05f, 0.55f, 0.4},
        {4.07, 0.15f, 0.25f, 0.25},
        {5.40, 0.0f, 0.35f, 0.18},
    }};
    Signal out(rate, note.seconds);
    // The fundamental halves six times over the note, down to 1/64, so the closing fade has little
    // left to cut.
    const double halfLife = note.seconds / 6.0;
    // Each partial's level and its per-sample decay; silent or unplayable partials stay at 0.
    std::array<double, kPartials.size()> level{}, fade{}, step{};
    for (std::size_t k = 0; k < kPartials.size(); ++k) {
        const Partial& p = kPartials[k];
        const double freq = note.freq * p.ratio;
        // Partials near half the sample rate would alias. At 44100 Hz the limit is 19845, so a
        // 4000 Hz note loses its 5.40 partial (21600 Hz) but keeps 4.07 (16280 Hz).
        if (freq >= rate * 0.45) continue;
        level[k] = p.soft + (p.glass - p.soft) * note.brightness;
        // One multiplication a sample gives the same exponential as calling Decay for every sample
        // and partial.
        fade[k] = Decay(1.0 / rate, halfLife * p.life);
        step[k] = kTwoPi * freq / rate;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        double value = 0.0;
        for (std::size_t k = 0; k < kPartials.size(); ++k) {
            value += level[k] * std::sin(step[k] * static_cast<double>(i));
            level[k] *= fade[k];
        }
        out[i] = Onset(static_cast<double>(i) / rate) * static_cast<float>(value) * 0.5f;
    }
    out.FadeOut(0.01);
    return out;
}

Signal Pluck(int rate, const PluckNote& note) {
    Signal out(rate, note.seconds);
    Rng rng(note.seed);
    // The string's loop: the period minus the half sample the two-point average adds (at least two
    // samples, so the sample after the one read has always been written).
    const double delay = std::max(2.0, rate / note.freq - 0.5);
    // The noise burst lasts one trip round the loop. At 44100 Hz and 441 Hz the delay is 99.5, so
    // samples 0 to 99 get noise and sample 100 is the first to read back, halfway between samples
    // 0 and 1.
    const auto excitation = static_cast<std::size_t>(std::ceil(delay));
    // Loss for one period, so the trips made in halfLife seconds multiply to one half: 88 trips
    // for 220 Hz and 0.4 s.
    const double loss = std::exp2(-(1.0 / note.freq) / note.halfLife);
    const float smooth = 1.0f - 0.9f * note.brightness;
    float lowpassed = 0.0f;
    float previous = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float value = 0.0f;
        if (i < excitation) {
            lowpassed += (rng.Bipolar() - lowpassed) * (1.0f - smooth);
            value = Onset(static_cast<double>(i) / rate) * lowpassed;
        }
        const double read = static_cast<double>(i) - delay;
        if (read >= 0.0) {
            const auto j = static_cast<std::size_t>(read);
            const double frac = read - j;
            const float delayed = static_cast<float>(out[j] * (1.0 - frac) + out[j + 1] * frac);
            // Averaging two neighbouring reads is a gentle low-pass on every trip, so high
            // harmonics die before low ones, as on a real string.
            value += static_cast<float>(loss) * 0.5f * (delayed + previous);
            previous = delayed;
        }
        out[i] = value;
    }
    if (note.buzz > 0.0f) {
        const float drive = 1.0f + 6.0f * note.buzz;
        // Quiet samples pass almost unchanged while peaks flatten towards 1 / drive. Shaping after
        // the loop keeps the distortion out of the string's feedback.
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::tanh(drive * out[i]) / drive;
    }
    out.FadeOut(0.02);
    return out;
}

Signal Reed(int rate, const ReedNote& note) {
    Signal out(rate, note.envelope.Length(note.seconds));
    Oscillator saw(Wave::Saw, rate);
    // A quarter cycle off the saw, so their jumps never coincide; both advance at the same freq,
    // which keeps the offset.
    Oscillator square(Wave::Square, rate, 0.25);
    Oscillator sine(Wave::Sine, rate);
    Oscillator vibrato(Wave::Sine, rate);
    Svf body(rate);
    Svf formant(rate);
    Svf air(rate);
    Rng rng(note.seed);
    // The body filter follows the pitch, 2.5 to 7.5 times the note, while the formant and the
    // breath stay at fixed frequencies whatever the note.
    body.Set(note.freq * (2.5 + 5.0 * note.brightness), 0.8);
    formant.Set(1400.0, 2.5);
    air.Set(3000.0, 0.7);
    const float b = note.brightness;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // No vibrato for the first 0.15 s, then it grows to full depth at 0.35 s.
        const double depth = note.vibrato * std::min(1.0, std::max(0.0, (t - 0.15) / 0.2));
        // The slide is in semitones and ends after 90 ms: a glideFrom of 1.5 is still 0.75 below
        // pitch at 45 ms.
        const double bend = note.glideFrom * std::max(0.0, 1.0 - t / 0.09);
        const double freq = note.freq * std::exp2((depth * vibrato.Next(5.5) - bend) / 12.0);
        const float reedy = 0.6f * saw.Next(freq) + 0.4f * square.Next(freq);
        const float pure = sine.Next(freq);
        const float tone = body.Process(b * reedy + (1.0f - b) * pure * 1.5f).low;
        const float nasal = formant.Process(tone).band;
        const float breath = air.Process(rng.Bipolar()).band * note.breath;
        out[i] = note.envelope.At(t, note.seconds) * (tone + b * 0.8f * nasal + breath) * 0.6f;
    }
    return out;
}

Signal Drum(int rate, const DrumHit& hit) {
    Signal out(rate, hit.seconds);
    Rng rng(hit.seed);
    Svf slap(rate);
    slap.Set(hit.noiseHz, 1.2);
    // Harmonic k decays faster the higher it is; levels fall by a fixed factor each sample.
    std::array<double, 4> level{}, fade{};
    for (std::size_t k = 0; k < level.size(); ++k) {
        level[k] = hit.partials[k];
        // The fourth harmonic gets half the half-life: 0.08 s becomes 0.04 s.
        fade[k] = Decay(1.0 / rate, hit.halfLife / std::sqrt(k + 1.0));
    }
    const double noiseFade = Decay(1.0 / rate, hit.noiseHalfLife);
    double noiseLevel = hit.noise;
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Summing the frequency keeps the wave continuous while the pitch bends; multiplying the
        // current pitch by t would shift the phase of all the cycles already played.
        phase += Glide(hit.freq, hit.freq * hit.bend, t, hit.bendSeconds) / rate;
        double tone = 0.0;
        for (std::size_t k = 0; k < level.size(); ++k) {
            if (level[k] == 0.0) continue;
            tone += level[k] * std::sin(kTwoPi * phase * static_cast<double>(k + 1));
            level[k] *= fade[k];
        }
        // The level is applied after the filter, so the filter's own ringing fades with
        // noiseHalfLife too.
        const float noise = slap.Process(rng.Bipolar()).band * static_cast<float>(noiseLevel);
        noiseLevel *= noiseFade;
        out[i] = Onset(t) * (static_cast<float>(tone) + 2.0f * noise) * 0.6f;
    }
    out.FadeOut(0.01);
    return out;
}

Signal Tone(int rate, const ToneSweep& sweep) {
    Signal out(rate, sweep.envelope.Length(sweep.seconds));
    Oscillator osc(sweep.wave, rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double freq = Glide(sweep.fromHz, sweep.toHz, t, sweep.glideSeconds);
        out[i] = sweep.envelope.At(t, sweep.seconds) * osc.Next(freq) * 0.5f;
    }
    return out;
}

Signal Noise(int rate, const NoiseBand& band) {
    Signal out(rate, band.envelope.Length(band.seconds));
    Rng rng(band.seed);
    Svf filter(rate);
    // The sweep spans gate and release, so the filter is still moving as the noise fades.
    const double length = out.seconds();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        filter.Set(Glide(band.fromHz, band.toHz, t, length), band.q);
        const Svf::Out f = filter.Process(rng.Bipolar());
        const float value = band.pass == NoiseBand::Pass::Low    ? f.low
                            : band.pass == NoiseBand::Pass::Band ? f.band
                                                                 : f.high;
        // Swings from 0.1 at the start to 1.0 half a wobble later, so the noise never drops out
        // entirely.
        const float wobble = band.wobbleHz > 0.0
                                 ? static_cast<float>(0.55 - 0.45 * std::cos(kTwoPi * band.wobbleHz * t))
                                 : 1.0f;
        out[i] = band.envelope.At(t, band.seconds) * wobble * value;
    }
    return out;
}

Signal Brass(int rate, const BrassNote& note) {
    const Adsr amp{0.03, 0.12, 0.75f, 0.12};
    Signal out(rate, amp.Length(note.seconds));
    Oscillator a(Wave::Saw, rate);
    // A different starting phase keeps the two saws from jumping together on the first sample; the
    // detuning below then makes them drift, beating about 2.6 times a second at 440 Hz.
    Oscillator b(Wave::Saw, rate, 0.37);
    Svf filter(rate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The filter opens with the breath, a little past the note's settled brightness, then settles.
        const double open = std::min(1.0, t / 0.04) * (1.0 + 0.6 * Decay(t - 0.04, 0.06));
        // At 440 Hz and brightness 0.7 the cutoff starts at 528 Hz, reaches 4752 Hz at 0.04 s and
        // settles towards 3168 Hz.
        filter.Set(note.freq * (1.2 + (2.5 + 5.0 * note.brightness) * open), 0.9);
        const float raw = 0.5f * (a.Next(note.freq * 0.997) + b.Next(note.freq * 1.003));
        out[i] = amp.At(t, note.seconds) * filter.Process(raw).low * 0.8f;
    }
    return out;
}
