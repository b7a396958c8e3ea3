/*
 * Computes levels from time alone, with no stored state, so samples may be asked for in any order.
 */
#include "envelope.h"

#include <algorithm>
#include <cmath>

namespace {
float Held(const Adsr& e, double t) {
    if (t < e.attack) return static_cast<float>(t / e.attack);
    const double d = t - e.attack;
    if (d < e.decay) return static_cast<float>(1.0 - (1.0 - e.sustain) * (d / e.decay));
    return e.sustain;
}
}  // namespace

float Adsr::At(double t, double gateSeconds) const {
    if (t < 0.0) return 0.0f;
    if (t < gateSeconds) return Held(*this, t);
    const double r = t - gateSeconds;
    if (r >= release) return 0.0f;
    // The release starts from the level at gate close, even mid-attack: attack 0.04 with gate 0.02
    // falls from 0.5.
    return Held(*this, gateSeconds) * static_cast<float>(1.0 - r / release);
}

float Decay(double t, double halfLife) {
    return t < 0.0 ? 0.0f : static_cast<float>(std::exp2(-t / std::max(halfLife, 1e-6)));
}
