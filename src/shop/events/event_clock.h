#pragma once

#include <cstdint>
#include <string>

#include "platform/core/action.h"
#include "platform/core/routine.h"

struct Web_Event_Data;

// The clock of the event service's days. An event's span is cut into as many equal phases as it has days, and
// a day may be taken once in each phase.
class EventClock {
public:
    // The device's time in seconds since 1970, corrected by the last sync.
    double Now() const;
    // From 1. The first uses the phase length as it is, the second in whole seconds: that is what the service
    // stores as the visit of a day taken.
    int Phase(const Web_Event_Data& event, int days) const;
    int WholePhase(const Web_Event_Data& event, int days) const;
    // The phase length as it is.
    static double PhaseLength(const Web_Event_Data& event, int days);

    // What the labels say: the time left of the event, and once the day of this phase has been taken, the
    // time until the next, or after the last day that all have been taken.
    std::string TimeLeftText(const Web_Event_Data& event) const;
    std::string NextDayText(const Web_Event_Data& event, int days) const;

    int32_t modify_unix_time = 0;  // the service's clock less the device's, in whole seconds
};

// For the windows whose labels count down: adds the frame's time to `since`, and once that has reached a
// second, takes the second off and says so.
bool SecondPassed(float& since);

// Asks the service for its time, and tells the difference that `modify_unix_time` is to hold. Nothing follows
// a failure.
Routine SyncEventClock(Action<int32_t> onOffset);
