#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/date_time.h"

// Durations and dates as text. The examples are of 1 day, 2 hours, 3 minutes and 4 seconds.
namespace Utils {

// "03:04:49" at half a second more: the last field runs from 0 to 98.
std::string ToStringTimeTicks_mmssnn(int64_t ticks);
// "03:04:00"
std::string ToStringTime_mmssnn(int64_t seconds);
// "03:04"
std::string ToStringTime_mmss(int64_t seconds);
// "1 DAYS"; "02:03:04" without the day.
std::string ToStringTime_hhmmss(int64_t seconds, bool isBold = false);
// "26:03:04"
std::string ToStringFullTime(int64_t seconds);
// "1D"; else "2H", "3M" or "4S".
std::string ToStringBiggestTime(int64_t seconds);
// "1d"; else "2h 3m" or "3m", and never less than "1m".
std::string ToStringTime(int64_t seconds);
// The largest unit, in the player's language.
std::string ToStringSpareTime(int seconds);
// "1D 02:03:04"
std::string MakeTime(int seconds);

// By the device's clock. For the server's, see UTCTimer.
int64_t GetUnixTime();
// Between Unix seconds and the device's time zone.
DateTime Int64ToDateTime(int64_t unixSeconds);
int64_t DateTimeToInt64(DateTime local);

// 20200131 for "2020-01-31"; 0 for what is no number.
int DateToNumber(std::string_view day);
// Both ends count.
bool DayIncludeDays(std::string_view day, std::string_view firstDay, std::string_view lastDay);

}  // namespace Utils
