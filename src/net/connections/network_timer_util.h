#pragma once

#include <optional>

#include "platform/core/clock.h"

// A stopwatch in real time, with a period in milliseconds. It starts out stopped.
class NetworkTimerUtil {
public:
    explicit NetworkTimerUtil(int tickms) : tickms_(tickms) {}

    void Init(int tickms) { tickms_ = tickms; }
    void Reset() { startTime_.reset(); }
    void Restart() { startTime_ = Clock::realTime(); }
    void Restart(int tickms) {
        Init(tickms);
        Restart();
    }
    void Resume() {
        if (!IsRunning()) Restart();
    }

    bool IsRunning() const { return startTime_.has_value(); }
    bool IsElapsed(int ms) const { return (startTime_ ? (Clock::realTime() - *startTime_) * 1000 : 0) >= ms; }

    // True once, when the period is over; the watch then stops.
    bool IsTimeout() {
        if (!isTiming() || !IsElapsed(tickms_)) return false;
        Reset();
        return true;
    }

    // True once a period, and always while no period is being timed.
    bool IsTimeoutCycle() {
        if (!isTiming()) return true;
        if (!IsElapsed(tickms_)) return false;
        Restart();
        return true;
    }

private:
    bool isTiming() const { return tickms_ > 0 && IsRunning(); }

    int tickms_;
    std::optional<double> startTime_;
};
