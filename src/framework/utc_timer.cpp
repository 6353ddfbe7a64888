/*
 * Keeps the server's time as an offset in seconds from the device's clock, and runs one job that
 * calls the subscribers every second. Synchronize sets the offset, which the server and tournament
 * times add. Adding a subscriber starts the job if there is none, and the job stops once no live
 * subscriber is left.
 */
#include "framework/utc_timer.h"

#include <algorithm>

#include "framework/log/debug.h"
#include "platform/core/calendar.h"
#include "platform/core/clock.h"
#include "platform/core/fault.h"

TimeSpan UTCTimer::nowTimeSpan() const {
    return Calendar::LocalNow() - DateTime::UnixEpoch();
}

TimeSpan UTCTimer::localTimeSpan() const {
    return Calendar::UtcNow() - DateTime::UnixEpoch();
}

int UTCTimer::localTime() {
    if (localTimeFrame_ != Clock::frameCount()) {
        localTimeFrame_ = Clock::frameCount();
        localTime_ = static_cast<int>(localTimeSpan().wholeSeconds());
    }
    return localTime_;
}

DateTime UTCTimer::tournamentServerDateTime() const {
    return DateTime() + (localTimeSpan() + TimeSpan(0, 0, serverOffset_) + tournamentZone_);
}

int UTCTimer::tournamentServerTime() const {
    // The date-time is built on a default DateTime, so its ticks give the seconds since 1970,
    // shifted by the tournament zone.
    return static_cast<int>(tournamentServerDateTime().ticks() / kTicksPerSecond);
}

void UTCTimer::Synchronize(int requestTime, int responseTime, int serverTime) {
    // Takes the reply to have needed half the round trip. With a request at 100, a reply at 104
    // and a server time of 200, the offset is 98, so at 104 the server's time reads 202.
    serverOffset_ = serverTime + (responseTime - requestTime) / 2 - responseTime;
}

void UTCTimer::SetAlterTimeZoneHour(int hour) {
    Debug::LogFormat("========================================\nAlterTimeZoneHour : {0}", hour);
    tournamentZone_ = TimeSpan(hour, 0, 0);
}

void UTCTimer::AddTicTocCheckCallback(Action<> callback) {
    if (!callback || IsRegistCallback(callback)) return;
    callback();
    subscribers_.push_back(std::move(callback));
    if (!tickJob_) SetRunTicTocTimer(true);
}

void UTCTimer::SubTicTocCheckCallback(const Action<>& callback) {
    if (callback) std::erase(subscribers_, callback);
    // An entry whose owner is gone tests false, so it does not keep the tick running.
    if (std::ranges::none_of(subscribers_, &Action<>::operator bool)) SetRunTicTocTimer(false);
}

bool UTCTimer::IsRegistCallback(const Action<>& callback) const {
    return callback && std::ranges::find(subscribers_, callback) != subscribers_.end();
}

void UTCTimer::SetRunTicTocTimer(bool enable) {
    Job::Stop(tickJob_);
    if (!enable) return;
    // Stored before it starts, since a subscriber may stop it during the first pass.
    const Ref<Job> job = Job::Make(TicTocTimer(), false);
    tickJob_ = job;
    job->Start();
}

Routine UTCTimer::TicTocTimer() {
    for (;;) {
        // By position and on a copy of each entry: a subscriber may change the list.
        for (size_t i = 0; i < subscribers_.size(); ++i) Guarded("a count-down", Action<>(subscribers_[i]));
        // Done after the pass, when no position in the list is in use.
        DropDeadSubscribers();
        co_yield Seconds(1);
    }
}

void UTCTimer::DropDeadSubscribers() {
    std::erase_if(subscribers_, [](const Action<>& subscriber) { return !subscriber; });
    if (subscribers_.empty()) SetRunTicTocTimer(false);
}
