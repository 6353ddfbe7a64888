/*
 * Converts between tick counts, calendar fields and text. Fields become ticks through TicksOf,
 * which both the field constructor and TryParse use to reject impossible dates; DateOf goes the
 * other way. TryParse reads with a Scanner that turns a missing number into -1, so that one check
 * at the end covers bad syntax and bad values alike. ToString cuts its pattern into runs of one
 * character and lets FieldText write each run.
 */
#include "platform/core/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ostream>

#include <fmt/format.h>

#include "platform/core/fault.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The first day past the calendar, so kEndTicks is an exclusive bound.
constexpr chrono::sys_days kEndDay = chrono::year(10000) / 1 / 1;
constexpr int64_t kEndTicks = (kEndDay - kFirstDay).count() * kTicksPerDay;
constexpr size_t kFractionDigits = 7;

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
// Indexed by DayOfWeek, so Sunday must come first.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

chrono::year_month_day DateOf(int64_t ticks) {
    // The division drops the time of day. It rounds down because ticks are never negative here.
    return kFirstDay + chrono::days(ticks / kTicksPerDay);
}

std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The plain numbers are tested as well as the date, because chrono stores month and day in
    // small fields where an outsized number need not survive. ok() then catches days such as 30
    // February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    return (chrono::sys_days(date) - kFirstDay).count() * kTicksPerDay +
           TimeSpan(hour, minute, second).ticks();
}

// The text of `count` repeats of a pattern's letter.
std::string FieldText(DateTime time, char letter, size_t count) {
    // Pads with zeros to the length of the run: month 3 gives "3" for M and "03" for MM.
    const auto number = [&](int value) { return fmt::format("{:0{}}", value, count); };
    const auto name = [&](std::string_view full) {
        // Three letters shorten the name, as in "Mar"; four or more give it in full.
        return std::string(count == 3 ? full.substr(0, 3) : full);
    };
    switch (letter) {
        case 'y': return number(count <= 2 ? time.year() % 100 : time.year());
        case 'M': return count <= 2 ? number(time.month()) : name(kMonthNames[time.month() - 1]);
        case 'd':
            return count <= 2 ? number(time.day()) : name(kDayNames[static_cast<int>(time.dayOfWeek())]);
        case 'H': return number(time.hour());
        // Hours 0 and 12 both show as 12, and 13 as 1: (13 + 11) % 12 + 1.
        case 'h': return number((time.hour() + 11) % 12 + 1);
        case 'm': return number(time.minute());
        case 's': return number(time.second());
        case 'f':
            // Padded to seven digits first, so that leading zeros count, then cut without
            // rounding: 1,234,567 ticks give "123" for fff.
            return fmt::format("{:0{}}", time.ticks() % kTicksPerSecond, kFractionDigits).substr(0, count);
        case 't': return std::string(time.hour() < 12 ? "AM" : "PM").substr(0, count);
        default: return std::string(count, letter);
    }
}

// Reads a text from left to right. It holds only a view, so the text must outlive it.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool atEnd() const { return rest_.empty(); }

    // Takes at most one character, any of `oneOf`, and consumes nothing when none matches.
    bool Skip(std::string_view oneOf) {
        if (atEnd() || !Contains(oneOf, rest_.substr(0, 1))) return false;
        rest_.remove_prefix(1);
        return true;
    }

    std::string_view Digits() {
        const std::string_view digits = rest_.substr(0, rest_.find_first_not_of("0123456789"));
        rest_.remove_prefix(digits.size());
        return digits;
    }

    // -1, which no field accepts, where there is no number.
    int Number() { return TryParseInt(Digits()).value_or(-1); }
    // Without the separator nothing is read, and the -1 makes TicksOf fail.
    int NumberAfter(std::string_view oneOf) { return Skip(oneOf) ? Number() : -1; }

private:
    std::string_view rest_;
};

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr double kLimit = static_cast<double>(INT64_MAX / kTicksPerMillisecond);
    // Written as a negated test so that NaN throws too. Within the limit, the multiplication below
    // cannot overflow.
    if (!(std::abs(milliseconds) <= kLimit))
        throw Fault(fmt::format("{} ms is too long a duration", milliseconds));
    return TimeSpan(std::llround(milliseconds) * kTicksPerMillisecond);
}

DateTime::DateTime(int64_t ticks) : ticks_(ticks) {
    if (ticks < 0 || ticks >= kEndTicks) throw Fault(fmt::format("{} ticks lie outside the calendar", ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) {
        throw Fault(
            fmt::format("There is no {}-{}-{} {}:{:02}:{:02}", year, month, day, hour, minute, second));
    }
    ticks_ = *ticks;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto time = TryParse(text)) return *time;
    throw Fault(fmt::format("\"{}\" is not a date", text));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const std::string trimmed = Trim(text);
    Scanner scanner(trimmed);
    const std::string_view first = scanner.Digits();
    // A braced list is evaluated from left to right, so the scanner reads the three numbers in
    // order.
    std::array date = {TryParseInt(first).value_or(-1), scanner.NumberAfter("-/."),
                       scanner.NumberAfter("-/.")};
    // One or two leading digits mean month-day-year: 3, 14, 2024 rotates to 2024, 3, 14.
    if (first.size() <= 2) std::ranges::rotate(date, date.begin() + 2);

    int hour = 0, minute = 0, second = 0, fraction = 0;
    if (scanner.Skip(" T")) {
        hour = scanner.Number();
        minute = scanner.NumberAfter(":");
        if (scanner.Skip(":")) second = scanner.Number();
        if (scanner.Skip(".")) {
            // Padding on the right gives the digits their place value: ".5" becomes 5000000 ticks,
            // half a second. Digits past the seventh are consumed but dropped.
            fraction = ParseInt(PadRight(scanner.Digits().substr(0, kFractionDigits), kFractionDigits, '0'));
        }
        // The "Z" is accepted but changes nothing, as the result carries no zone.
        scanner.Skip("Z");
    }
    const auto ticks = TicksOf(date[0], date[1], date[2], hour, minute, second);
    // Text left over fails the whole parse.
    if (!ticks || !scanner.atEnd()) return std::nullopt;
    return DateTime(*ticks + fraction);
}

int DateTime::year() const {
    return static_cast<int>(DateOf(ticks_).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(ticks_).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(ticks_).day()));
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty()) pattern = "MM/dd/yyyy HH:mm:ss";
    std::string text;
    while (!pattern.empty()) {
        // The length of an escape: the backslash and the character it protects. A lone backslash
        // at the end is treated as a run and copied.
        size_t count = 2;
        if (pattern[0] == '\\' && pattern.size() > 1) {
            text += pattern[1];
        } else {
            count = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
            text += FieldText(*this, pattern[0], count);
        }
        pattern.remove_prefix(count);
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, DateTime value) {
    return out << value.ToString("yyyy-MM-dd HH:mm:ss.fffffff");
}
