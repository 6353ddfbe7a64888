#pragma once

#include "platform/core/action.h"
#include "platform/core/routine.h"

// A wait is a small value (Seconds, RealSeconds, NextFixedStep, EndOfFrame), so none needs caching.
namespace Routines {

inline Routine WaitForSeconds(float seconds, Action<> onComplete) {
    co_yield Seconds(seconds);
    onComplete();
}

inline Routine WaitForSecondsRealtime(float seconds, Action<> onComplete) {
    co_yield RealSeconds(seconds);
    onComplete();
}

}  // namespace Routines
