#pragma once
// The difference between two moments, to the millisecond. Components truncate toward zero, so a
// negative span has negative components.
#include <compare>
#include <cstdint>

class TimeSpan {
  public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromMilliseconds(int64_t milliseconds) { return TimeSpan(milliseconds); }

    constexpr int64_t TotalMilliseconds() const { return ms_; }
    constexpr double TotalSeconds() const { return static_cast<double>(ms_) / 1000.0; }
    constexpr double TotalMinutes() const { return static_cast<double>(ms_) / 60000.0; }
    constexpr double TotalHours() const { return static_cast<double>(ms_) / 3600000.0; }

    // Whole days, then the hours (0-23), minutes, seconds and milliseconds left over.
    constexpr int64_t Days() const { return ms_ / 86400000; }
    constexpr int Hours() const { return static_cast<int>(ms_ / 3600000 % 24); }
    constexpr int Minutes() const { return static_cast<int>(ms_ / 60000 % 60); }
    constexpr int Seconds() const { return static_cast<int>(ms_ / 1000 % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ms_ % 1000); }

    constexpr auto operator<=>(const TimeSpan&) const = default;

  private:
    constexpr explicit TimeSpan(int64_t ms) : ms_(ms) {}
    int64_t ms_ = 0;
};
