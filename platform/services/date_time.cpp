/*
 * Converts between calendar parts and a count of milliseconds since 1/1/0001. FromParts checks the
 * parts and builds the count; the getters split it again through Date and TimeOfDay, which both
 * round towards the past so that they agree on the day. Now asks the clock in the shared slot
 * first and reads the system clock only when that slot is empty.
 */
#include "services/date_time.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace chr = std::chrono;

namespace {

// SetNowOverride and SetClock write this same slot, so the later call wins and a null from either
// one clears both.
std::function<DateTime()>& Clock() {
    static std::function<DateTime()> clock;
    return clock;
}

constexpr chr::sys_days kEpoch = chr::sys_days(chr::year(1) / chr::January / 1);
constexpr int64_t kMsPerDay = 86400000;

// Plain division truncates towards zero and would put -1 ms on day 0; the second branch gives (-1
// + 1) / kMsPerDay - 1 = -1, the day before.
chr::year_month_day Date(int64_t ms) {
    return chr::year_month_day(kEpoch + chr::days(ms >= 0 ? ms / kMsPerDay : (ms + 1) / kMsPerDay - 1));
}

// Milliseconds since midnight of the value's day.
int64_t TimeOfDay(int64_t ms) {
    // The remainder of a negative count is negative, so a day is added: -1 becomes 86399999, which
    // is 23:59:59.999.
    return ((ms % kMsPerDay) + kMsPerDay) % kMsPerDay;
}

}  // namespace

DateTime DateTime::Now() {
    if (Clock()) return Clock()();
    const auto now = chr::system_clock::now();
    const std::time_t seconds = chr::system_clock::to_time_t(chr::floor<chr::seconds>(now));
    const int ms =
        static_cast<int>((chr::floor<chr::milliseconds>(now) - chr::floor<chr::seconds>(now)).count());
    std::tm local{};
    localtime_r(&seconds, &local);
    // A leap second (tm_sec 60) is folded into the minute's last second.
    return FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec > 59 ? 59 : local.tm_sec, ms)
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
    // Must come before the sys_days conversion, which would carry February 30th over into March.
    if (!date.ok()) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    const int64_t days = (chr::sys_days(date) - kEpoch).count();
    return DateTime(days * kMsPerDay + ((hour * 60 + minute) * 60 + second) * int64_t{1000} + millisecond);
}

DateTime DateTime::AddMilliseconds(double ms) const {
    // Halves round away from zero: 0.5 adds 1 ms, -0.5 takes 1 ms off.
    return DateTime(ms_ + std::llround(ms));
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
    // For 15:04:05 the time of day is 54245000 ms, which is 904 whole minutes, and 904 % 60 = 4.
    return static_cast<int>(TimeOfDay(ms_) / 60000 % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TimeOfDay(ms_) / 1000 % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(TimeOfDay(ms_) % 1000);
}
