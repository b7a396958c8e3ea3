#pragma once
// The generator's own random source (xorshift32): noise and musical choices come out the same on every
// build, so the sound pack is reproducible byte for byte.
#include <cstdint>
#include <string_view>

class Rng {
  public:
    explicit Rng(uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

    uint32_t NextBits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [0, 1).
    double Uniform() { return (NextBits() >> 8) * (1.0 / 16777216.0); }
    // White noise sample in [-1, 1).
    float Bipolar() { return static_cast<float>(Uniform() * 2.0 - 1.0); }
    // Any whole number from lo to hi, both ends included.
    int RangeInclusive(int lo, int hi) {
        return hi <= lo ? lo : lo + static_cast<int>(NextBits() % static_cast<uint32_t>(hi - lo + 1));
    }
    bool Chance(double probability) { return Uniform() < probability; }

  private:
    uint32_t state_;
};

// A seed derived from a text (FNV-1a), so each clip gets its own noise without a table of numbers.
constexpr uint32_t SeedFrom(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}
