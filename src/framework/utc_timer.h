#pragma once

#include <vector>

#include "framework/jobs/job.h"
#include "framework/singleton.h"
#include "platform/core/date_time.h"

// The server's clock, and the tick that all count-downs share.
//
// Times are whole Unix seconds. A date-time made from them counts from the year 1 instead of 1970, so only
// differences and times of day mean anything.
class UTCTimer final : public Object, public PlainSingleton<UTCTimer> {
public:
    static DateTime ToDateTime(int64_t seconds) { return DateTime(seconds * kTicksPerSecond); }

    // Since 1970 on the device's clock: in its own time zone, and in UTC.
    TimeSpan nowTimeSpan() const;
    TimeSpan localTimeSpan() const;

    // Both stand still during a frame.
    int localTime();
    int serverTime() { return localTime() + serverOffset_; }
    DateTime serverDateTime() { return ToDateTime(serverTime()); }
    DateTime serverToday() { return serverDateTime().date(); }

    // The server's time in the tournaments' time zone.
    DateTime tournamentServerDateTime() const;
    DateTime tournamentTodayDateTime() const { return tournamentServerDateTime().date(); }
    int tournamentServerTime() const;
    int tournamentServerHour() const { return tournamentServerDateTime().hour(); }

    // The first two are localTime() before a request and at its reply, which carried the third.
    void Synchronize(int requestTime, int responseTime, int serverTime);
    void SetAlterTimeZoneHour(int hour);

    // Calls it at once, then every second until it is taken off or its owner is destroyed.
    void AddTicTocCheckCallback(Action<> callback);
    void SubTicTocCheckCallback(const Action<>& callback);
    bool IsRegistCallback(const Action<>& callback) const;
    void SetRunTicTocTimer(bool enable);

private:
    Routine TicTocTimer();
    void DropDeadSubscribers();

    int serverOffset_ = 0;
    TimeSpan tournamentZone_;
    int localTime_ = 0;
    int64_t localTimeFrame_ = -1;
    Ref<Job> tickJob_;
    std::vector<Action<>> subscribers_;
};
