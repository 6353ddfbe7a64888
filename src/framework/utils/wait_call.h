#pragma once

#include "framework/jobs/job.h"

namespace Utils {

// Waits in game time. With no time to wait, the call is made in the first step.
inline Routine CoWaitCall(float seconds, Action<> callback) {
    if (seconds > 0) co_yield Seconds(seconds);
    callback();
}

// Stopping the job cancels the call.
inline Ref<Job> WaitCall(float seconds, Action<> callback) {
    return Job::Make(CoWaitCall(seconds, std::move(callback)));
}

}  // namespace Utils
