/*
 * Draws numbers from one shared generator, so each result depends on the seed and on the draws
 * made before it.
 */
#include "core/random.h"

#include <random>

namespace {
std::mt19937& RandomEngine() {
    static std::mt19937 engine(1);
    return engine;
}
}  // namespace

void Random::InitState(uint32_t seed) {
    RandomEngine().seed(seed);
}

int Random::RangeInclusive(int lo, int hi) {
    if (hi < lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi)(RandomEngine());
}

float Random::Range(float lo, float hi) {
    // Empty or reversed bounds return lo without advancing the generator.
    if (hi <= lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(RandomEngine());
}

float Random::value() {
    return Range(0.0f, 1.0f);
}
