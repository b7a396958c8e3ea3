#pragma once
// A local date and time (the wall clock, no time zone attached), to the millisecond, years 1 to 9999:
// the range whose text form reads back. Adding minutes moves the wall clock and stops at either end of
// the range; the difference of two values is wall-clock time.
//
// Text form: the default en-US date-and-time form "M/d/yyyy h:mm:ss AM/PM", e.g.
// "12/23/2026 3:04:05 PM". Parse reads exactly that form back; the text holds whole seconds.
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/time_span.h"

class DateTime {
  public:
    // Midnight of 1/1/0001.
    DateTime() = default;

    // The first and the last moment: 1/1/0001 12:00:00 AM and 12/31/9999 11:59:59.999 PM.
    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();

    // The local time now: the wall clock, or the clock set in its place.
    static DateTime Now();
    // The local date and time of a moment of the system clock (seconds and milliseconds since 1/1/1970
    // UTC), held to the range: a system clock beyond year 9999 reads as MaxValue.
    static DateTime FromUnixTime(int64_t seconds, int milliseconds);
    // Fixes what Now() returns (tests); nullopt goes back to the wall clock.
    static void SetNowOverride(std::optional<DateTime> now);
    // A clock that Now() reads in place of the wall clock (the scenario player's, which moves with the
    // frames); null goes back to the wall clock.
    static void SetClock(std::function<DateTime()> clock);

    // Nullopt when a part is out of range (February 30th, hour 24, year 0, ...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);

    // Rounded to the nearest millisecond; a move past either end of the range (or one that is not a
    // number) stops at that end.
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    TimeSpan operator-(const DateTime& earlier) const {
        return TimeSpan::FromMilliseconds(ms_ - earlier.ms_);
    }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    std::string ToString() const;
    // Nullopt for anything that is not the text form above (the caller falls back).
    static std::optional<DateTime> Parse(std::string_view text);

    auto operator<=>(const DateTime&) const = default;

  private:
    explicit DateTime(int64_t ms) : ms_(ms) {}
    DateTime AddMilliseconds(double ms) const;

    int64_t ms_ = 0;  // milliseconds since midnight of 1/1/0001 on the wall clock
};
