#pragma once
// A mono sound being synthesized: float samples at a fixed rate, with the few edits every recipe needs.
#include <cstddef>
#include <vector>

class Signal {
  public:
    explicit Signal(int rate, double seconds = 0.0);

    int rate() const { return rate_; }
    std::size_t size() const { return samples_.size(); }
    double seconds() const { return static_cast<double>(samples_.size()) / rate_; }
    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }
    const std::vector<float>& samples() const { return samples_; }

    // The sample index of a moment, rounded to the nearest sample.
    std::size_t IndexAt(double seconds) const;

    // Adds `other` (same rate) from `atSeconds` on, growing this signal when `other` runs past its end.
    void Mix(const Signal& other, double atSeconds, float gain = 1.0f);
    void Gain(float gain);
    float Peak() const;
    float Rms() const;
    // Scales so that the loudest sample reaches `peak`; silence stays silence.
    void Normalize(float peak);
    // Linear fades at either end, against clicks where a recipe starts or stops abruptly.
    void FadeIn(double seconds);
    void FadeOut(double seconds);
    // Adds everything past `loopSamples` onto the start and cuts there: notes ringing over the loop's
    // end sound again at its start, so the signal repeats without a seam.
    void FoldInto(std::size_t loopSamples);

  private:
    int rate_;
    std::vector<float> samples_;
};
