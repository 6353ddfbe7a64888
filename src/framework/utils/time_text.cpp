/*
 * Each formatter first turns its seconds into a TimeSpan, whose fields are remainders: minutes()
 * and hours() start again from 0 when the next unit is full. The formatters differ in what they do
 * with the units above the ones they print: drop them, fold them into the hours or let the largest
 * one replace the rest. The date helpers at the end convert between Unix seconds and local time,
 * or compare days as plain numbers.
 */
#include "framework/utils/time_text.h"

#include <algorithm>
#include <cmath>

#include "framework/utils/texts.h"
#include "platform/core/calendar.h"
#include "platform/core/format.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"

namespace {

TimeSpan SpanOf(int64_t seconds) {
    return TimeSpan(seconds * kTicksPerSecond);
}

std::string ClockText(int first, int second, int third) {
    return Format("{0:D2}:{1:D2}:{2:D2}", first, second, third);
}

std::string ClockText(TimeSpan span) {
    return ClockText(span.hours(), span.minutes(), span.seconds());
}

}  // namespace

namespace Utils {

std::string ToStringTimeTicks_mmssnn(int64_t ticks) {
    const TimeSpan span(ticks);
    // The integer division keeps the last field at two digits: 999 ms gives 98901 / 1000 = 98.
    // Hours and days are dropped, so the text starts again after an hour.
    return ClockText(span.minutes(), span.seconds(), span.milliseconds() * 99 / 1000);
}

std::string ToStringTime_mmssnn(int64_t seconds) {
    return ToStringTimeTicks_mmssnn(SpanOf(seconds).ticks());
}

std::string ToStringTime_mmss(int64_t seconds) {
    const TimeSpan span = SpanOf(seconds);
    return Format("{0:D2}:{1:D2}", span.minutes(), span.seconds());
}

std::string ToStringTime_hhmmss(int64_t seconds, bool isBold) {
    const TimeSpan span = SpanOf(seconds);
    // From one day on the clock gives way to the count of days, and the hours are lost: 90000
    // seconds are "1 DAYS".
    return (isBold ? "[b]" : "") + (span.days() > 0 ? Format("{0} DAYS", span.days()) : ClockText(span));
}

std::string ToStringFullTime(int64_t seconds) {
    const TimeSpan span = SpanOf(seconds);
    // Days are folded into the hours, since hours() alone begins again after 23: 93784 seconds
    // give 1 * 24 + 2 = 26 hours.
    return ClockText(span.days() * 24 + span.hours(), span.minutes(), span.seconds());
}

std::string ToStringBiggestTime(int64_t seconds) {
    const TimeSpan span = SpanOf(seconds);
    if (span.days() > 0) return Format("{0}D", span.days());
    if (span.hours() > 0) return Format("{0}H", span.hours());
    if (span.minutes() > 0) return Format("{0}M", span.minutes());
    return Format("{0}S", span.seconds());
}

std::string ToStringTime(int64_t seconds) {
    const TimeSpan span = SpanOf(seconds);
    if (span.days() > 0) return Format("{0}d", span.days());
    if (span.hours() > 0)
        return Format(span.minutes() > 0 ? "{0}h {1}m" : "{0}h", span.hours(), span.minutes());
    // Less than a minute, zero included, still reads "1m".
    return span.minutes() > 0 ? Format("{0}m", span.minutes()) : "1m";
}

// A mail whose time ran out while its list was open has no time left, rather than a time below zero.
std::string ToStringSpareTime(int seconds) {
    const TimeSpan span = SpanOf(std::max(seconds, 0));
    if (span.days() > 0) return Format(GetTableText("INBOX_SPARETIME_DAYS"), span.days());
    if (span.hours() > 0) return Format(GetTableText("INBOX_SPARETIME_HOURS"), span.hours());
    if (span.minutes() > 0) return Format(GetTableText("INBOX_SPARETIME_MINS"), span.minutes());
    return Format(GetTableText("INBOX_SPARETIME_SEC"), span.seconds());
}

std::string MakeTime(int seconds) {
    const TimeSpan span = SpanOf(seconds);
    return (span.days() > 0 ? Format("{0}D ", span.days()) : "") + ClockText(span);
}

int64_t GetUnixTime() {
    return Calendar::UtcNow().unixSeconds();
}

DateTime Int64ToDateTime(int64_t unixSeconds) {
    return Calendar::ToLocal(DateTime::FromUnixSeconds(unixSeconds));
}

int64_t DateTimeToInt64(DateTime local) {
    // The epoch is in UTC, so the local time is converted before the subtraction. The difference
    // is a floating-point number, rounded to the nearest second instead of cut off.
    return std::llrint((Calendar::ToUtc(local) - DateTime::UnixEpoch()).totalSeconds());
}

int DateToNumber(std::string_view day) {
    // Year, month and day in this order make a number that sorts as the date does. This needs
    // padded parts: "2020-1-31" would give 2020131, which is below 20191231.
    return TryParseInt(Replace(day, "-", "")).value_or(0);
}

bool DayIncludeDays(std::string_view day, std::string_view firstDay, std::string_view lastDay) {
    // A bound that cannot be read counts as 0: as firstDay it excludes no day, as lastDay it
    // excludes any day above 0.
    const int number = DateToNumber(day);
    return DateToNumber(firstDay) <= number && number <= DateToNumber(lastDay);
}

}  // namespace Utils
