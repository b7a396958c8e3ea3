/*
 * Holds one growable buffer of samples that the edits change in place. Times in seconds become
 * indices through one rounding rule that clamps negatives to 0, while peak and RMS are measured
 * afresh on each call.
 */
#include "signal.h"

#include <algorithm>
#include <cmath>

Signal::Signal(int rate, double seconds)
    : rate_(rate), samples_(static_cast<std::size_t>(std::max(0.0, std::round(seconds * rate))), 0.0f) {}

std::size_t Signal::IndexAt(double seconds) const {
    return static_cast<std::size_t>(std::max(0.0, std::round(seconds * rate_)));
}

void Signal::Mix(const Signal& other, double atSeconds, float gain) {
    const std::size_t start = IndexAt(atSeconds);
    // Growing comes first because the loop writes up to start + other.size() - 1; the gap up to
    // start is filled with silence.
    if (samples_.size() < start + other.size()) samples_.resize(start + other.size(), 0.0f);
    for (std::size_t i = 0; i < other.size(); ++i) samples_[start + i] += gain * other[i];
}

void Signal::Gain(float gain) {
    for (float& s : samples_) s *= gain;
}

float Signal::Peak() const {
    float peak = 0.0f;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    return peak;
}

float Signal::Rms() const {
    double sum = 0.0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    return samples_.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / samples_.size()));
}

void Signal::Normalize(float peak) {
    const float current = Peak();
    if (current > 0.0f) Gain(peak / current);
}

void Signal::FadeIn(double seconds) {
    const std::size_t n = std::min(samples_.size(), IndexAt(seconds));
    // With n = 4 the factors are 0, 0.25, 0.5, 0.75; FadeOut runs 1, 0.75, 0.5, 0.25. When n is 0
    // the division is never reached.
    for (std::size_t i = 0; i < n; ++i) samples_[i] *= static_cast<float>(i) / n;
}

void Signal::FadeOut(double seconds) {
    const std::size_t n = std::min(samples_.size(), IndexAt(seconds));
    const std::size_t start = samples_.size() - n;
    for (std::size_t i = 0; i < n; ++i) samples_[start + i] *= static_cast<float>(n - i) / n;
}

void Signal::FoldInto(std::size_t loopSamples) {
    if (loopSamples == 0) return;
    if (samples_.size() < loopSamples) samples_.resize(loopSamples, 0.0f);
    // With a loop of 4, samples 4 and 8 both land on 0.
    for (std::size_t i = loopSamples; i < samples_.size(); ++i) samples_[i % loopSamples] += samples_[i];
    samples_.resize(loopSamples);
}
