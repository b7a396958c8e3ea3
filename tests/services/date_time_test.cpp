// Local date and time: the text form both ways, arithmetic across month and year ends, the clock.
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "services/date_time.h"

namespace {

// Checks the local date and time type: its one text form in both directions, the parts it refuses,
// arithmetic that stops at the ends of the range, and the reading of the clock. At() builds values
// from parts, and table-driven tests compare them or their text with the expected ones. The clock
// tests change process-wide state, the TZ variable and the override of the current time, and must
// put it back before they end, or later tests would read a different clock.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    std::optional<DateTime> value = DateTime::FromParts(year, month, day, hour, minute, second);
    EXPECT_TRUE(value.has_value()) << year << "-" << month << "-" << day;
    // Parts that are refused fail the test on the line above, and the default value then lets the
    // rest of a table run.
    return value.value_or(DateTime());
}

struct TextCase {
    int year, month, day, hour, minute, second;
    const char* text;
};

class DateTimeText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DateTimeText, WritesTheDefaultFormAndReadsItBack) {
    const TextCase& c = GetParam();
    const DateTime value = At(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(value.ToString(), c.text);
    std::optional<DateTime> parsed = DateTime::Parse(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    // The text carries no milliseconds, so the round trip is exact only because At() leaves them
    // at zero.
    EXPECT_EQ(*parsed, value) << c.text;
    // The hour comes back on the 24-hour clock: "3:04:05 PM" gives 15.
    EXPECT_EQ(parsed->Hour(), c.hour);
}

// The rows cover the turns of the 12-hour clock: hour 0 is written as 12 AM, 12 as 12 PM and 13 as
// 1 PM. Month, day and hour have no leading zero, while the year is padded to four digits.
INSTANTIATE_TEST_SUITE_P(Table, DateTimeText,
                         ::testing::Values(TextCase{2026, 12, 23, 15, 4, 5, "12/23/2026 3:04:05 PM"},
                                           TextCase{2026, 1, 1, 0, 0, 0, "1/1/2026 12:00:00 AM"},
                                           TextCase{2026, 6, 15, 12, 0, 0, "6/15/2026 12:00:00 PM"},
                                           TextCase{2026, 6, 15, 0, 59, 59, "6/15/2026 12:59:59 AM"},
                                           TextCase{2026, 6, 15, 11, 59, 59, "6/15/2026 11:59:59 AM"},
                                           TextCase{2026, 6, 15, 13, 0, 0, "6/15/2026 1:00:00 PM"},
                                           TextCase{2026, 12, 31, 23, 59, 59, "12/31/2026 11:59:59 PM"},
                                           TextCase{2024, 2, 29, 9, 30, 0, "2/29/2024 9:30:00 AM"},
                                           TextCase{1, 1, 1, 0, 0, 0, "1/1/0001 12:00:00 AM"},
                                           TextCase{9999, 12, 31, 23, 59, 59, "12/31/9999 11:59:59 PM"}));

TEST(DateTimeParse, RejectsWhatIsNotTheDefaultForm) {
    const char* bad[] = {
        "",
        "garbage",
        "12/23/2026",           // no time
        "12/23/2026 15:04:05",  // 24-hour clock
        "12/23/2026 3:04:05",   // no AM/PM
        "12/23/2026 3:04:05 XM",
        "12/23/2026 3:04:05 PM ",  // trailing text
        " 12/23/2026 3:04:05 PM",  // leading text
        "12/23/26 3:04:05 PM",     // two-digit year
        "2026-12-23 15:04:05",     // another culture's form
        "13/1/2026 1:00:00 PM",    // month 13
        "2/30/2026 1:00:00 PM",    // no such day
        "2/29/2025 1:00:00 PM",    // not a leap year
        "1/1/2026 0:00:00 AM",     // hour 0 on a 12-hour clock
        "1/1/2026 13:00:00 PM",
        "1/1/2026 1:60:00 PM",  // minute 60
        "1/1/2026 1:5:00 PM",   // one-digit minute
        "1/1/0000 1:00:00 PM",  // year 0
        "123/1/2026 1:00:00 PM",
    };
    for (const char* text : bad) EXPECT_FALSE(DateTime::Parse(text).has_value()) << '"' << text << '"';
    // The explicit length of 20 keeps the NUL and the M after it inside the view. A parser must
    // compare the whole view and not stop at the NUL as a C string would.
    EXPECT_FALSE(DateTime::Parse(std::string_view("1/1/2026 1:00:00 P\0M", 20)).has_value());
}

TEST(DateTimeParts, OutOfRangePartsAreRefused) {
    EXPECT_FALSE(DateTime::FromParts(2026, 4, 31).has_value());
    EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, 24).has_value());
    EXPECT_FALSE(DateTime::FromParts(10000, 1, 1).has_value());
    EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, 0, 0, 0, 1000).has_value());
    // 2000 is a leap year because 400 divides it; 1900 is not, since 100 divides it and 400 does
    // not.
    EXPECT_TRUE(DateTime::FromParts(2000, 2, 29).has_value());
    EXPECT_FALSE(DateTime::FromParts(1900, 2, 29).has_value());
}

TEST(DateTimeArithmetic, ADayLaterCrossesMonthAndYearEnds) {
    const struct {
        DateTime from;
        const char* dayLater;
    } cases[] = {
        {At(2026, 1, 31, 15, 4, 5), "2/1/2026 3:04:05 PM"},
        {At(2025, 2, 28, 23, 30, 0), "3/1/2025 11:30:00 PM"},
        {At(2024, 2, 28, 8, 0, 0), "2/29/2024 8:00:00 AM"},
        {At(2026, 12, 31, 12, 0, 0), "1/1/2027 12:00:00 PM"},
        {At(2026, 4, 30, 0, 0, 0), "5/1/2026 12:00:00 AM"},
    };
    for (const auto& c : cases) {
        // 1440 minutes are exactly 24 hours, so the time of day must stay the same while the date
        // rolls over: 28 February leads to 1 March in 2025 but to the 29th in 2024.
        const DateTime later = c.from.AddMinutes(1440);
        EXPECT_EQ(later.ToString(), c.dayLater);
        EXPECT_EQ((later - c.from).TotalMinutes(), 1440.0);
        EXPECT_GT(later, c.from);
    }
}

TEST(DateTimeArithmetic, DifferencesSplitIntoComponents) {
    const DateTime from = At(2026, 12, 23, 15, 4, 5);
    // (26 * 60 + 3) * 60 + 4.25 is 93784.25 s. Taking off one day (86400) leaves 7384.25, two
    // hours leave 184.25 and three minutes leave 4.25, hence 4 s and 250 ms.
    const TimeSpan ahead = from.AddSeconds(((26 * 60) + 3) * 60 + 4.25) - from;
    EXPECT_EQ(ahead.Days(), 1);
    EXPECT_EQ(ahead.Hours(), 2);
    EXPECT_EQ(ahead.Minutes(), 3);
    EXPECT_EQ(ahead.Seconds(), 4);
    EXPECT_EQ(ahead.Milliseconds(), 250);
    EXPECT_DOUBLE_EQ(ahead.TotalSeconds(), 93784.25);
    // The Total functions give the whole span in one unit, about 26.05 hours here, whereas Hours()
    // gives only the 2 left over after the full day.
    EXPECT_DOUBLE_EQ(ahead.TotalHours(), 93784.25 / 3600);

    // The wheel's timer: a spin 90 s ago leaves 23:58:30 to wait; one a day and a minute ago, -1 minute.
    const DateTime due = from.AddMinutes(1440);
    const TimeSpan left = due - from.AddSeconds(90);
    EXPECT_EQ(left.Hours(), 23);
    EXPECT_EQ(left.Minutes(), 58);
    EXPECT_EQ(left.Seconds(), 30);
    const TimeSpan overdue = due - from.AddMinutes(1441);
    EXPECT_LT(overdue, TimeSpan());
    // Components of a negative span round toward zero. Rounding down would split -60 s into -1
    // day, 23 hours and 59 minutes, and the caller would see 59.
    EXPECT_EQ(overdue.Minutes(), -1);
    EXPECT_DOUBLE_EQ(overdue.TotalMinutes(), -1.0);
    EXPECT_EQ(from.AddMinutes(-1).ToString(), "12/23/2026 3:03:05 PM");
}

// Moves past either end stop there, so that every result writes a text that reads back.
TEST(DateTimeArithmetic, MovesStopAtTheEndsOfTheRange) {
    const DateTime last = DateTime::MaxValue(), first = DateTime::MinValue();
    EXPECT_EQ(last.ToString(), "12/31/9999 11:59:59 PM");
    // The last moment is the final millisecond of 9999, not its final whole second, so even 0.001
    // s more would leave the range.
    EXPECT_EQ(last.Millisecond(), 999);
    EXPECT_EQ(first.ToString(), "1/1/0001 12:00:00 AM");
    const double inf = std::numeric_limits<double>::infinity(),
                 nan = std::numeric_limits<double>::quiet_NaN();
    // Seconds arrive as a double, which may be infinite, NaN or too large for an int64. Converting
    // such a value to an integer is undefined in C++, so the limits have to apply before the
    // conversion. NaN has no direction and leaves the moment unchanged.
    const struct {
        DateTime from;
        double seconds;
        DateTime to;
    } cases[] = {
        {At(9999, 12, 31, 23, 0, 0), 86400, last},  // the daily spin at the last hour
        {At(9999, 12, 31, 23, 0, 0), 3599, At(9999, 12, 31, 23, 59, 59)},
        {last, 0.001, last},
        {last, 1e300, last},
        {At(2026, 1, 1), 1e300, last},
        {At(2026, 1, 1), inf, last},
        {At(2026, 1, 1), 9.3e18, last},  // past int64 milliseconds
        {At(2026, 1, 1), -1e300, first},
        {At(2026, 1, 1), -inf, first},
        {first, -0.001, first},
        {At(1, 1, 1, 0, 0, 5), -10, first},
        {At(2026, 1, 1), nan, At(2026, 1, 1)},
    };
    for (const auto& c : cases) {
        const DateTime moved = c.from.AddSeconds(c.seconds);
        // Texts are compared, so the 999 ms of `last` do not matter here; the check after the loop
        // compares the value itself.
        EXPECT_EQ(moved.ToString(), c.to.ToString()) << c.from.ToString() << " + " << c.seconds;
        EXPECT_TRUE(DateTime::Parse(moved.ToString()).has_value()) << moved.ToString();
    }
    EXPECT_EQ(At(2026, 1, 1).AddMinutes(1e300), last);
}

// The system clock in seconds, read in UTC: years the nanosecond clock cannot hold read right, and
// moments beyond the range read as its ends.
TEST(DateTimeNow, TheSystemClockIsReadBeyondTheNanosecondYears) {
    const char* oldTz = std::getenv("TZ");
    // A copy is taken because setenv may invalidate the pointer getenv returned. Afterwards
    // `oldTz` serves only to tell whether the variable was set.
    const std::string saved = oldTz ? oldTz : "";
    // With local time equal to UTC the expected texts hold on a machine in any zone.
    setenv("TZ", "UTC0", 1);
    tzset();
    // 253402300799 is the last second of 9999 and -62135596800 the first of year 1; one second
    // beyond either gives the same text as the end itself.
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "1/1/1970 12:00:00 AM"},
        {10428095045, "6/15/2300 1:04:05 PM"},   // after 2262
        {-11676096000, "1/1/1600 12:00:00 AM"},  // before 1677
        {253402300799, "12/31/9999 11:59:59 PM"},
        {253402300800, "12/31/9999 11:59:59 PM"},  // year 10000
        {-62135596800, "1/1/0001 12:00:00 AM"},
        {-62135596801, "1/1/0001 12:00:00 AM"},  // year 0
        {std::numeric_limits<int64_t>::max(), "12/31/9999 11:59:59 PM"},
        {std::numeric_limits<int64_t>::min(), "1/1/0001 12:00:00 AM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTime::FromUnixTime(c.seconds, 0).ToString(), c.text) << c.seconds;
    EXPECT_EQ(DateTime::FromUnixTime(10428095045, 250).Millisecond(), 250);
    // An unset TZ is removed again, not set to "", because an empty value means UTC while an unset
    // one means the system's zone.
    oldTz ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST(DateTimeNow, TheOverrideFixesTheClock) {
    const DateTime fixed = At(2026, 12, 23, 15, 4, 5);
    DateTime::SetNowOverride(fixed);
    EXPECT_EQ(DateTime::Now(), fixed);
    // The override stays until it is cleared, and the local clock test that follows needs the real
    // time.
    DateTime::SetNowOverride(std::nullopt);
    EXPECT_NE(DateTime::Now(), fixed);
}

// India is 5:30 ahead of UTC all year: the clock must show local time, not UTC.
TEST(DateTimeNow, ReadsTheLocalWallClock) {
    const char* oldTz = std::getenv("TZ");
    const std::string saved = oldTz ? oldTz : "";
    // POSIX zone strings count westward, so the minus sign places this zone 5:30 east of UTC.
    setenv("TZ", "IST-5:30", 1);
    tzset();
    // Now() is read between two readings of the system clock, so a second that ticks over in the
    // meantime cannot fail the test.
    const std::time_t before = std::time(nullptr);
    const DateTime now = DateTime::Now();
    const std::time_t after = std::time(nullptr);
    oldTz ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
    tzset();

    // Shifts the moment by the offset and splits it as UTC, which gives local time without relying
    // on TZ. tm_year counts from 1900 and tm_mon from 0.
    auto utcPlusOffset = [](std::time_t t) {
        std::tm utc{};
        const std::time_t shifted = t + 5 * 3600 + 30 * 60;
        gmtime_r(&shifted, &utc);
        return At(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    };
    EXPECT_GE(now, utcPlusOffset(before));
    // `now` may carry milliseconds while the bounds are whole seconds: with `after` at 10:00:05, a
    // reading of 10:00:05.700 must still pass, so the limit is one second later.
    EXPECT_LT(now, utcPlusOffset(after).AddSeconds(1));
}

}  // namespace
