/*
 * Plans on which reels to build suspense, from the symbols landed so far, and picks sounds by
 * count. PlanTension only reads the symbol's settings and returns its result, so it can be called
 * repeatedly. After DestroySceneNode the sound lookups return empty strings.
 */
#include "slot/engine/special_symbol.h"

#include <algorithm>

#include "platform/core/checked.h"
#include "platform/core/format.h"
#include "platform/scene/node.h"

namespace {

constexpr int kSoundCount = 5;

std::string SoundFor(const std::vector<std::string>& sounds, int count) {
    if (count < 1 || sounds.empty()) return {};
    // With five sounds, a count of 7 takes the last, at index 4.
    return sounds[std::min<size_t>(count, sounds.size()) - 1];
}

}  // namespace

SpecialSymbol::SpecialSymbol(bool isScatter) {
    const std::string_view kind = isScatter ? "Scatter" : "Bonus";
    for (int count = 1; count <= kSoundCount; ++count) {
        hitSounds.push_back(Format("E_Slot_Com_{0}hit{1}", kind, count));
        tensionSounds.push_back(Format("E_Slot_Com_{0}tension", kind));
    }
}

std::vector<TensionInfo> SpecialSymbol::PlanTension(std::span<const Ref<ReelStopInfo>> stops,
                                                    uint8_t wildKey) const {
    const int reelCount = static_cast<int>(stops.size());
    const auto cellsUpTo = [&](int reel, uint8_t key) {
        return stops[reel]->accumulateSymbolCount.GetOr(key);
    };
    const auto canShow = [&](int reel) { return reel < std::ssize(reelHasThis) && reelHasThis[reel]; };

    std::vector<TensionInfo> plan(reelCount);
    int count = 0;
    for (int reel = 0; reel < reelCount; ++reel) {
        // Cells become symbols: with a divider of 3, six cells are two symbols.
        int landed = CheckedDivide(cellsUpTo(reel, no), countDivider);
        // The first reel's wilds never count.
        if (wildCanBeThis && wildKey != 0) landed += cellsUpTo(reel, wildKey) - cellsUpTo(0, wildKey);

        int chancesLeft = 0;
        for (int later = reel + 1; later < reelCount; ++later) chancesLeft += canShow(later);
        // With one landed and two later reels able to show it, 1 + 2 reaches 3; with one such reel
        // it doesn't. A continuous symbol needs exactly one for each reel so far.
        const bool canComplete =
            mustBeContinuous ? landed == reel + 1 : landed + chancesLeft >= kCountToTrigger;

        // Once three are out of reach, the count stays at its last useful value.
        if (canComplete) count = landed;
        plan[reel].effectiveCount = count;
        // Tension belongs to the next reel, so the first never has it.
        if (reel + 1 < reelCount)
            plan[reel + 1].isTension = canComplete && count >= minCountToPlayTension && canShow(reel + 1);
    }
    return plan;
}

std::string SpecialSymbol::HitSound(int count) const {
    return SoundFor(hitSounds, count);
}

std::string SpecialSymbol::TensionSound(int count) const {
    return SoundFor(tensionSounds, count);
}

void SpecialSymbol::DestroySceneNode() {
    if (tensionEffect) tensionEffect->Destroy();
    tensionEffect = nullptr;
    hitSounds.clear();
    tensionSounds.clear();
}
