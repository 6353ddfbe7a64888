#pragma once

#include <cstdint>

#include "platform/core/ordered_map.h"
#include "platform/core/ref.h"

enum class SLOT_SPEED_TYPE : uint8_t { SLOW = 1, NORMAL, FAST };

// How the reels move at one speed level. Times are in seconds.
struct ReelSpeedInfo {
    uint8_t speedLevel = 0;  // a SLOT_SPEED_TYPE
    float reelSpeed = 0;     // negative is downwards
    float reelStartHeight = 0;
    float reelStartTime = 0;
    float reelMiddleWaitTime = 0;  // the least time that the reels turn
    float reelMiddleSkipTime = 0;  // further time, which a press of the spin button cuts short
    float reelStopHeight = 0;
    float reelStopTime = 0;
    int reelStopIntervalCount = 0;  // symbols that pass between the stops of neighbouring reels
    int tensionCount = 0;           // further symbols that pass on a reel under tension
    float symbolAnimationTime = 0;
};

// By speed level.
using ReelSpeedInfos = OrderedMap<uint8_t, Ref<ReelSpeedInfo>>;
