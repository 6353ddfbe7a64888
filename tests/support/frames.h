#pragma once

#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/frame.h"

inline void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) Frame::Step();
}

inline void RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * Clock::kFramesPerSecond)));
}

// Steps until `holds` does, for at most `seconds`, and says whether it came to hold.
template <class Predicate>
[[nodiscard]] bool RunUntil(Predicate holds, double seconds = 10) {
    for (double left = seconds; left > 0 && !holds(); left -= Clock::kFrameSeconds) Frame::Step();
    return static_cast<bool>(holds());
}
