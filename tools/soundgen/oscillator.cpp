/*
 * Next reads the wave at the current phase, then moves on by frequency / rate cycles. A new
 * frequency changes only the step, so the phase never jumps.
 */
#include "oscillator.h"

#include <cmath>
#include <numbers>

namespace {
// Smooths the step of a saw or square over one sample on either side of the jump.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        // Right at the jump this is -1, which lifts the saw from -1 to 0, the middle of its step.
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

float Oscillator::Next(double frequency) {
    const double dt = frequency / rate_;
    double value = 0.0;
    switch (wave_) {
        case Wave::Sine:
            value = std::sin(2.0 * std::numbers::pi * phase_);
            break;
        case Wave::Triangle:
            value = 1.0 - 4.0 * std::fabs(phase_ - 0.5);
            break;
        case Wave::Saw:
            value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
            break;
        case Wave::Square:
            // The square rises at phase 0 and falls at 0.5, hence a second correction, half a
            // cycle away and of opposite sign.
            value = (phase_ < 0.5 ? 1.0 : -1.0) + PolyBlep(phase_, dt) -
                    PolyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
            break;
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}
