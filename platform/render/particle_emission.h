#pragma once
// ParticleEmission: which particles of a play are due — `burstCount` at the start of each cycle and
// `emissionRate` per second while emitting — counted over the time since the last step, so that the
// numbers do not depend on the frame rate. Each due particle is reported with the time it was due, so
// that it can start already aged by the part of the frame it missed.
#include <algorithm>
#include <cmath>
#include <cstdint>

class ParticleEmission {
  public:
    struct Play {
        double start = 0;        // when the play began
        double emissionEnd = 0;  // when its emission ends (infinity while looping)
        double cycle = 0;        // seconds per cycle, a burst at each start; 0 or less: one burst only
        int burstCount = 0;
        float rate = 0;  // particles per second
    };

    // Starts counting a play that begins at `start`.
    void Restart(double start);

    // Calls emit(double dueTime) for every particle due from the last step up to `now` (bursts first,
    // then the steady flow, each oldest first), leaving out those due `maxAge` or more seconds ago
    // (already dead). emit returns false when it takes no more; what is due up to `now` is then dropped.
    template <class Emit>
    void Step(const Play& play, double now, double maxAge, Emit&& emit);

  private:
    // The cycle under way at `t` seconds into the play (held within int64_t for absurdly short cycles).
    static int64_t CycleAt(const Play& play, double t);
    bool Bursts(const Play& play, double now, double deadUntil, auto& emit);
    void Flow(const Play& play, double now, double deadUntil, auto& emit);

    double covered_ = 0;     // the steady flow is counted up to here
    double carry_ = 0;       // fraction of the next particle of the flow
    int64_t nextBurst_ = 0;  // cycle of the next burst
};

inline void ParticleEmission::Restart(double start) {
    covered_ = start;
    carry_ = 0;
    nextBurst_ = 0;
}

template <class Emit>
void ParticleEmission::Step(const Play& play, double now, double maxAge, Emit&& emit) {
    if (now < covered_) covered_ = now;  // the clock was set back
    const double deadUntil = now - maxAge;
    if (Bursts(play, now, deadUntil, emit)) Flow(play, now, deadUntil, emit);
    covered_ = std::max(covered_, now);
}

inline int64_t ParticleEmission::CycleAt(const Play& play, double t) {
    return static_cast<int64_t>(std::min(std::floor(t / play.cycle), 1e15));
}

inline bool ParticleEmission::Bursts(const Play& play, double now, double deadUntil, auto& emit) {
    if (now < play.start) return true;
    const bool cycles = play.cycle > 0;
    const auto dueAt = [&](int64_t k) { return play.start + static_cast<double>(k) * play.cycle; };
    const auto isBurst = [&](int64_t k) { return k == 0 || (cycles && dueAt(k) < play.emissionEnd); };
    // The cycle after the last one begun by `now`.
    const int64_t pastNow = cycles ? CycleAt(play, now - play.start) + 1 : 1;
    if (play.burstCount <= 0) {
        nextBurst_ = std::max(nextBurst_, pastNow);
        return true;
    }
    // Bursts due by `deadUntil` have no living particle left.
    if (cycles && deadUntil > play.start)
        nextBurst_ = std::max(nextBurst_, CycleAt(play, deadUntil - play.start));
    for (; isBurst(nextBurst_) && dueAt(nextBurst_) <= now; ++nextBurst_) {
        const double due = dueAt(nextBurst_);
        if (due <= deadUntil) continue;
        for (int i = 0; i < play.burstCount; ++i) {
            if (emit(due)) continue;
            nextBurst_ = std::max(nextBurst_ + 1, pastNow);  // full: what is due up to now is spent
            return false;
        }
    }
    return true;
}

inline void ParticleEmission::Flow(const Play& play, double now, double deadUntil, auto& emit) {
    const double from = std::max(covered_, play.start);
    const double to = std::min(now, play.emissionEnd);
    if (!(play.rate > 0) || to <= from) return;
    const double rate = play.rate;
    const double before = carry_;
    const double total = before + rate * (to - from);
    const double count = std::floor(total);
    carry_ = total - count;
    // Particle j (1, 2, ... count) is due at from + (j - before) / rate.
    const double firstAlive = std::max(1.0, std::floor(before + rate * (deadUntil - from)) + 1);
    for (double j = firstAlive; j <= count; ++j)
        if (!emit(from + (j - before) / rate)) return;
}
