/*
 * Reads UTC from the system clock, or from a pinned start moved on by Clock::realTime(), and
 * converts to and from local time with the zone offset in force at that moment. A pin replaces
 * both clock and zone, so both are looked up there first.
 */
#include "platform/core/calendar.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "platform/core/clock.h"
#include "platform/core/immortal.h"

namespace Calendar {
namespace {

struct Pinned {
    DateTime utc;
    double realTime;
    TimeSpan zoneOffset;
};

std::optional<Pinned>& pinned() {
    return Immortal<std::optional<Pinned>>();
}

TimeSpan ZoneOffsetAt(DateTime utc) {
    if (pinned()) return pinned()->zoneOffset;
    const std::time_t seconds = utc.unixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * kTicksPerSecond);
}

}  // namespace

DateTime UtcNow() {
    if (const auto& start = pinned()) {
        return start->utc + TimeSpan(std::llround((Clock::realTime() - start->realTime) * kTicksPerSecond));
    }
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

DateTime LocalNow() {
    return ToLocal(UtcNow());
}

DateTime ToLocal(DateTime utc) {
    return utc + ZoneOffsetAt(utc);
}

DateTime ToUtc(DateTime local) {
    // The first guess can fall on the wrong side of a change to or from summer time.
    const DateTime guess = local - ZoneOffsetAt(local);
    // Say the offset goes from +1 h to +2 h at 01:00 UTC. Local 01:30 is first taken for UTC and
    // gets +2 h, so the guess is 23:30 the day before; there +1 h holds, which gives 00:30 UTC.
    return local - ZoneOffsetAt(guess);
}

void Pin(DateTime utcNow, TimeSpan zoneOffset) {
    pinned() = Pinned{utcNow, Clock::realTime(), zoneOffset};
}

}  // namespace Calendar
