#pragma once

#include "platform/core/date_time.h"

// The device's wall clock and time zone. Nothing else reads them.
namespace Calendar {

DateTime UtcNow();
DateTime LocalNow();
DateTime ToLocal(DateTime utc);
DateTime ToUtc(DateTime local);

// For tests: it is `utcNow` at this moment, and from here on the calendar moves with Clock::realTime().
void Pin(DateTime utcNow, TimeSpan zoneOffset = {});

}  // namespace Calendar
