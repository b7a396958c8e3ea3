/*
 * Set turns cutoff and q into coefficients and Process runs a sample through two integrator
 * states, which Set leaves alone so that a sweep carries on smoothly.
 */
#include "filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void Svf::Set(double cutoffHz, double q) {
    // tan grows without bound towards half the rate, so the cutoff stops short of it.
    const double cutoff = std::clamp(cutoffHz, 10.0, rate_ * 0.45);
    g_ = std::tan(std::numbers::pi * cutoff / rate_);
    k_ = 1.0 / std::max(q, 0.1);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

Svf::Out Svf::Process(float x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    const double high = x - k_ * v1 - v2;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(high)};
}
