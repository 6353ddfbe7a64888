#pragma once

#include "platform/core/calendar.h"

namespace standin {

// Seconds since 1970 UTC.
inline double WallClock() {
    return (Calendar::UtcNow() - DateTime::UnixEpoch()).totalSeconds();
}

}  // namespace standin
