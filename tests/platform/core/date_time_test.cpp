/*
 * Checks dates, spans and the calendar built on them. DateTime counts ticks from the start of year
 * one and does not go below it, while TimeSpan is a signed length. Calendar converts between UTC
 * and local time by the system zone until Pin fixes both the time and the offset.
 */
#include "platform/core/date_time.h"

#include <gtest/gtest.h>

#include "platform/core/calendar.h"
#include "platform/core/clock.h"
#include "platform/core/fault.h"

namespace {

TEST(DateTimeTest, CountsFromYearOne) {
    EXPECT_EQ(DateTime(kTicksPerDay), DateTime(1, 1, 2));
    EXPECT_EQ(DateTime::UnixEpoch(), DateTime(1970, 1, 1));
    const DateTime leapDay = DateTime::FromUnixSeconds(1'709'219'109).AddSeconds(0.25);
    EXPECT_EQ(leapDay.ToString(), "02/29/2024 15:05:09");
    // The backslash makes the s a literal letter instead of the seconds, and fff shows the added
    // quarter second as 250.
    EXPECT_EQ(leapDay.ToString("dddd d MMM yy, h:mm tt \\s.fff"), "Thursday 29 Feb 24, 3:05 PM s.250");
    EXPECT_EQ(leapDay.date().AddDays(1).ToString("yyyyMMdd HH:mm"), "20240301 00:00");
    EXPECT_THROW(DateTime(2023, 2, 29), Fault);
    EXPECT_THROW(DateTime() - TimeSpan(1), Fault);
    EXPECT_THROW(TimeSpan::FromSeconds(1e18), Fault);
}

TEST(DateTimeTest, ParsesTheFormsThatServersSend) {
    const std::pair<std::string_view, DateTime> cases[] = {
        {"2024-03-09", DateTime(2024, 3, 9)},
        {" 2024/3/9 7:05 ", DateTime(2024, 3, 9, 7, 5)},
        {"03/09/2024 23:59:58", DateTime(2024, 3, 9, 23, 59, 58)},
        {"2024-03-09T07:05:01.5Z", DateTime(2024, 3, 9, 7, 5, 1).AddSeconds(0.5)},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::TryParse(text), expected) << text;
    // Out-of-range parts must fail, not wrap: month 257 cut to eight bits would pass as 1.
    for (const char* text : {"", "2024-03", "0000-00-00 00:00:00", "2024-02-30", "2024-257-01",
                             "2024-03-09 24:00", "2024-03-09 7", "2024-03-09x"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST(DateTimeTest, SpansSplitIntoComponents) {
    const auto components = [](TimeSpan span) {
        return std::array{span.days(), span.hours(), span.minutes(), span.seconds(), span.milliseconds()};
    };
    // 93,784.5 seconds is 86,400 + 7,200 + 180 + 4.5. A negative span has negative components, so
    // -61 is -1 minute and -1 second.
    EXPECT_EQ(components(TimeSpan::FromSeconds(93'784.5)), (std::array{1, 2, 3, 4, 500}));
    EXPECT_EQ(components(TimeSpan::FromSeconds(-61)), (std::array{0, 0, -1, -1, 0}));
}

TEST(CalendarTest, FollowsTheSystemZoneUntilPinned) {
    // This zone is five hours behind UTC, or four from the second Sunday of March at 2:00. On 10
    // March 2024 the change falls at 7:00 UTC, so 7:30 UTC is already 3:30 local.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
    const DateTime justInSummerTime(2024, 3, 10, 7, 30);
    EXPECT_EQ(Calendar::ToLocal(justInSummerTime), DateTime(2024, 3, 10, 3, 30));
    EXPECT_EQ(Calendar::ToUtc(DateTime(2024, 3, 10, 3, 30)), justInSummerTime);
    EXPECT_NEAR(Calendar::UtcNow().unixSeconds(), std::time(nullptr), 60);

    Calendar::Pin(DateTime(2024, 12, 31, 20), TimeSpan::FromHours(9));
    // 20:00 plus nine hours crosses into the new year.
    EXPECT_EQ(Calendar::LocalNow(), DateTime(2025, 1, 1, 5));
    // The pinned time still moves with the clock: 90 seconds later it is 20:01:30.
    Clock::SkipRealTime(90);
    EXPECT_EQ(Calendar::UtcNow(), DateTime(2024, 12, 31, 20, 1, 30));
}

}  // namespace
