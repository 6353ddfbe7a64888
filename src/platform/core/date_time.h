#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

// A signed duration in ticks of 100 ns.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    // These round to the millisecond, and throw a Fault for a duration that does not fit.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr int64_t ticks() const { return ticks_; }

    // The components, as a clock shows them. Those of a negative duration are all negative or zero.
    int days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    int hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    int minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    int seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    int milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

    double totalDays() const { return In(kTicksPerDay); }
    double totalHours() const { return In(kTicksPerHour); }
    double totalMinutes() const { return In(kTicksPerMinute); }
    double totalSeconds() const { return In(kTicksPerSecond); }
    double totalMilliseconds() const { return In(kTicksPerMillisecond); }
    // Truncated toward zero.
    int64_t wholeSeconds() const { return ticks_ / kTicksPerSecond; }

    TimeSpan operator-() const { return TimeSpan(-ticks_); }
    TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    double In(int64_t unit) const { return static_cast<double>(ticks_) / static_cast<double>(unit); }

    int64_t ticks_ = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time in ticks since 0001-01-01 00:00. It carries no zone: Calendar converts between UTC and
// local time. Making one outside the years 1 to 9999, or of a day that does not exist, throws a Fault.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime UnixEpoch() { return DateTime(719'162 * kTicksPerDay); }
    static DateTime FromUnixSeconds(int64_t seconds) {
        return UnixEpoch().AddSeconds(static_cast<double>(seconds));
    }

    // Reads year-month-day or month-day-year, parted by "-", "/" or ".", then optionally " " or "T" and
    // hour:minute[:second[.fraction]][Z]. Parse throws a Fault on anything else.
    static DateTime Parse(std::string_view text);
    static std::optional<DateTime> TryParse(std::string_view text);

    constexpr int64_t ticks() const { return ticks_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    int millisecond() const { return timeOfDay().milliseconds(); }
    DayOfWeek dayOfWeek() const { return static_cast<DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7); }
    TimeSpan timeOfDay() const { return TimeSpan(ticks_ % kTicksPerDay); }
    DateTime date() const { return *this - timeOfDay(); }
    int64_t unixSeconds() const { return (*this - UnixEpoch()).wholeSeconds(); }

    [[nodiscard]] DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    [[nodiscard]] DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    [[nodiscard]] DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    [[nodiscard]] DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    // Fields: yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H, hh h, mm m, ss s, f to fffffff, tt. Names are
    // English. Anything else, and a character after a backslash, is copied. No pattern means "MM/dd/yyyy
    // HH:mm:ss".
    std::string ToString(std::string_view pattern = {}) const;

    DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    auto operator<=>(const DateTime&) const = default;
    friend std::ostream& operator<<(std::ostream& out, DateTime value);

private:
    int64_t ticks_ = 0;
};
