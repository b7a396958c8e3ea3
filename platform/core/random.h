#pragma once
// The engine's one random source, seeded by --seed (default 1), so that headless runs repeat.
#include <cstdint>

class Random {
  public:
    static void InitState(uint32_t seed);
    // Any whole number from lo to hi, both ends included.
    static int RangeInclusive(int lo, int hi);
    // A float in [lo, hi].
    static float Range(float lo, float hi);
    // A float in [0, 1].
    static float value();
};
