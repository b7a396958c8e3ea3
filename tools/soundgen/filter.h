#pragma once
// A state-variable filter (topology-preserving, after Simper): low, band and high pass at once, stable
// while its cutoff moves every sample, which whooshes and filter sweeps need.
class Svf {
  public:
    explicit Svf(int rate) : rate_(rate) {}

    // Cutoff in Hz (kept below the Nyquist limit), resonance q (0.5 soft .. 10 ringing).
    void Set(double cutoffHz, double q);

    struct Out {
        float low;
        float band;
        float high;
    };
    Out Process(float x);

  private:
    double rate_;
    double g_ = 0.0, k_ = 2.0, a1_ = 1.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};
