/*
 * Keeps a date as one count of milliseconds since midnight of 1/1/0001 and converts it to and from
 * calendar parts. Parts enter through FromParts, which checks them; FromUnixTime lets localtime_r
 * apply the time zone and then goes the same way. The getters split the count again with Date and
 * TimeOfDay, and the Add methods shift it within 0 to kMaxMs. SetClock and SetNowOverride write
 * the same slot, which Now() reads first, so the later call wins.
 */
#include "services/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace chr = std::chrono;

namespace {

// An empty function stands for the wall clock.
std::function<DateTime()>& Clock() {
    static std::function<DateTime()> clock;
    return clock;
}

constexpr chr::sys_days kEpoch = chr::sys_days(chr::year(1) / chr::January / 1);
constexpr int64_t kMsPerDay = 86400000;
// 12/31/9999 11:59:59.999 PM.
constexpr int64_t kMaxMs =
    (chr::sys_days(chr::year(9999) / chr::December / 31) - kEpoch).count() * kMsPerDay + kMsPerDay - 1;

// Integer division truncates toward zero, so a negative count is shifted to land on the earlier
// day: -1 gives 0 - 1 = -1, and -86400000 also gives -1.
chr::year_month_day Date(int64_t ms) {
    return chr::year_month_day(kEpoch + chr::days(ms >= 0 ? ms / kMsPerDay : (ms + 1) / kMsPerDay - 1));
}

// Milliseconds since midnight of the value's day.
int64_t TimeOfDay(int64_t ms) {
    // The remainder of a negative count is negative; adding a day and reducing again turns -1 into
    // 86399999.
    return ((ms % kMsPerDay) + kMsPerDay) % kMsPerDay;
}

}  // namespace

DateTime DateTime::MaxValue() {
    return DateTime(kMaxMs);
}

DateTime DateTime::Now() {
    if (Clock()) return Clock()();
    // Read as seconds, not through system_clock, whose nanoseconds span only the years 1677 to 2262.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return FromUnixTime(now.tv_sec, static_cast<int>(now.tv_nsec / 1000000));
}

DateTime DateTime::FromUnixTime(int64_t seconds, int milliseconds) {
    // Some 40,000 years: far beyond the range, and far from where time_t or the local calendar's year
    // would overflow.
    constexpr int64_t kFarSeconds = int64_t{400} * 366 * 86400 * 100;
    if (seconds > kFarSeconds) return MaxValue();
    if (seconds < -kFarSeconds) return MinValue();
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // localtime_r fails when the year does not fit tm_year; the sign then tells which end was
    // passed.
    if (!localtime_r(&t, &local)) return seconds < 0 ? MinValue() : MaxValue();
    const int64_t year = int64_t{local.tm_year} + 1900;
    // Checked after the conversion, because the time zone can carry a moment across the first or
    // last New Year.
    if (year > 9999) return MaxValue();
    if (year < 1) return MinValue();
    // A leap second (tm_sec 60) is folded into the minute's last second.
    return FromParts(static_cast<int>(year), local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec > 59 ? 59 : local.tm_sec, std::clamp(milliseconds, 0, 999))
        .value_or(DateTime());
}

void DateTime::SetNowOverride(std::optional<DateTime> now) {
    if (now)
        Clock() = [fixed = *now] { return fixed; };
    else
        Clock() = nullptr;
}

void DateTime::SetClock(std::function<DateTime()> clock) {
    Clock() = std::move(clock);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
    const chr::year_month_day date{chr::year(year), chr::month(static_cast<unsigned>(month)),
                                   chr::day(static_cast<unsigned>(day))};
    // ok() knows the length of each month: 2/29/2024 passes, 2/29/2023 does not.
    if (!date.ok()) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    const int64_t days = (chr::sys_days(date) - kEpoch).count();
    // 1/2/0001 3:04:05.006 is 1 day and 11045 seconds: 86400000 + 11045000 + 6 = 97445006.
    return DateTime(days * kMsPerDay + ((hour * 60 + minute) * 60 + second) * int64_t{1000} + millisecond);
}

DateTime DateTime::AddMilliseconds(double ms) const {
    // NaN fails both comparisons below and would reach llround, so the value is returned
    // unchanged.
    if (std::isnan(ms)) return *this;
    // Compared as doubles before rounding: llround of a number beyond int64 is undefined.
    if (ms >= static_cast<double>(kMaxMs - ms_)) return MaxValue();
    if (ms <= static_cast<double>(-ms_)) return MinValue();
    return DateTime(std::clamp<int64_t>(ms_ + std::llround(ms), 0, kMaxMs));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddMilliseconds(minutes * 60000.0);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddMilliseconds(seconds * 1000.0);
}

int DateTime::Year() const {
    return static_cast<int>(Date(ms_).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Date(ms_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Date(ms_).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay(ms_) / 3600000);
}
int DateTime::Minute() const {
    // For 3:04:05 the day has run 184 whole minutes, and 184 % 60 leaves 4.
    return static_cast<int>(TimeOfDay(ms_) / 60000 % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TimeOfDay(ms_) / 1000 % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(TimeOfDay(ms_) % 1000);
}
