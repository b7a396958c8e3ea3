#pragma once
// A phase-accumulating oscillator whose frequency may change every sample (glides, vibrato). Saw and
// square are band-limited with polyBLEP so high notes do not alias into noise.
enum class Wave { Sine, Triangle, Square, Saw };

class Oscillator {
  public:
    Oscillator(Wave wave, int rate, double phase = 0.0) : wave_(wave), rate_(rate), phase_(phase) {}

    // The current sample at `frequency` Hz; then advances by one sample.
    float Next(double frequency);

  private:
    Wave wave_;
    double rate_;
    double phase_;  // in cycles, [0, 1)
};
