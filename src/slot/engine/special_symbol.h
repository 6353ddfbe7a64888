#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "slot/engine/reel_stop_info.h"

class Node;

// A symbol of which three start a feature (the scatter, the bonus or the extend bonus), and how the machine
// builds suspense while they land.
struct SpecialSymbol {
    static constexpr int kCountToTrigger = 3;

    explicit SpecialSymbol(bool isScatter);

    // For each reel, from what has landed up to it. `wildKey` is 0 on a machine without a wild.
    std::vector<TensionInfo> PlanTension(std::span<const Ref<ReelStopInfo>> stops, uint8_t wildKey) const;

    // A count beyond the list takes its last sound. Empty for a count of 0.
    std::string HitSound(int count) const;
    std::string TensionSound(int count) const;

    void DestroySceneNode();

    uint8_t no = 0;                 // its key; 0 when the machine has no such symbol
    bool mustBeContinuous = false;  // it counts only on neighbouring reels from the leftmost
    bool wildCanBeThis = false;
    bool additionalFreeSpinAvailable = false;  // the scatter has tension in free spins too
    int minCountToPlayTension = 2;
    int countDivider = 1;           // the cells that one symbol covers
    int effectiveCount = 0;         // as the latest result left it at the last reel
    std::vector<bool> reelHasThis;  // whether each reel can show it

    std::vector<std::string> hitSounds;  // by count, from 1
    std::vector<std::string> tensionSounds;
    Handle<Node> tensionEffect;  // is laid over the reel under tension
    std::string successAniStr;   // played by all at the third landing, in place of "APPEAR" at each
};
