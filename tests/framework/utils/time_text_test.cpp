/*
 * Checks the texts made from durations, the conversion between Unix seconds and local time, and
 * dates compared as numbers. One table runs the same durations through five formatters, so that
 * their differences at the borders of a minute, an hour and a day stand side by side.
 */
#include "framework/utils/time_text.h"

#include <gtest/gtest.h>

#include "platform/core/calendar.h"
#include "support/tables.h"

namespace {

using namespace Utils;

TEST(TimeText, DurationsInEveryForm) {
    // The age has a floor of one minute, so 0 and 59 seconds both give 1m. 90,061 seconds are a
    // day, an hour, a minute and a second: the clock form keeps the day alone, the full form
    // counts 25 hours, and the event form puts the day before the clock.
    const struct {
        int seconds;
        std::string age, biggest, clock, full, event;
    } cases[] = {
        {0, "1m", "0S", "00:00:00", "00:00:00", "00:00:00"},
        {59, "1m", "59S", "00:00:59", "00:00:59", "00:00:59"},
        {3599, "59m", "59M", "00:59:59", "00:59:59", "00:59:59"},
        {3600, "1h", "1H", "01:00:00", "01:00:00", "01:00:00"},
        {86'399, "23h 59m", "23H", "23:59:59", "23:59:59", "23:59:59"},
        {90'061, "1d", "1D", "1 DAYS", "25:01:01", "1D 01:01:01"},
        {30 * 86'400, "30d", "30D", "30 DAYS", "720:00:00", "30D 00:00:00"},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(ToStringTime(expected.seconds), expected.age);
        EXPECT_EQ(ToStringBiggestTime(expected.seconds), expected.biggest);
        EXPECT_EQ(ToStringTime_hhmmss(expected.seconds), expected.clock);
        EXPECT_EQ(ToStringFullTime(expected.seconds), expected.full);
        EXPECT_EQ(MakeTime(expected.seconds), expected.event);
    }
    EXPECT_EQ(ToStringTime_hhmmss(86'400, true), "[b]1 DAYS");
    // Whole hours are dropped: 3661 seconds are 1:01:01 and leave 01:01.
    EXPECT_EQ(ToStringTime_mmss(3661), "01:01");
    EXPECT_EQ(ToStringTime_mmssnn(61), "01:01:00");
    // At 100 nanoseconds a tick, this is 1.5 seconds. The fraction goes to the last field.
    EXPECT_EQ(ToStringTimeTicks_mmssnn(15'000'000), "00:01:49");
}

TEST(TimeText, SpareTimeNamesItsLargestUnit) {
    LoadRealTables();
    // Units are rounded down, so 7199 seconds, one short of two hours, say 1h. A time that has
    // passed says 0s, even by more than a day.
    const std::pair<int, const char*> cases[] = {{59, "59s left"},    {120, "2m left"}, {7199, "1h left"},
                                                 {86'400, "1d left"}, {0, "0s left"},   {-20, "0s left"},
                                                 {-90'000, "0s left"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ToStringSpareTime(seconds), text);
}

TEST(TimeText, UnixSecondsGoThroughTheDevicesZone) {
    // Midnight in UTC with a zone nine hours ahead, so the local time is 09:00.
    Calendar::Pin(DateTime(2020, 1, 31), TimeSpan(9, 0, 0));
    const DateTime local = Int64ToDateTime(GetUnixTime());
    EXPECT_EQ(local, DateTime(2020, 1, 31, 9));
    // Halves round to the even second: 0.5 goes down to 0 and 1.5 up to 2.
    EXPECT_EQ(DateTimeToInt64(local.AddSeconds(0.5)), 1'580'428'800);
    EXPECT_EQ(DateTimeToInt64(local.AddSeconds(1.5)), 1'580'428'802);
}

TEST(TimeText, DaysCompareAsNumbers) {
    EXPECT_EQ(DateToNumber("2020-01-31"), 20'200'131);
    // Both ends belong to the range, so a range of one day includes that day.
    EXPECT_TRUE(DayIncludeDays("2020-01-31", "2020-01-31", "2020-01-31"));
    EXPECT_FALSE(DayIncludeDays("2020-02-01", "2019-12-31", "2020-01-31"));
    EXPECT_FALSE(DayIncludeDays("soon", "2019-12-31", "2020-01-31"));
}

}  // namespace
