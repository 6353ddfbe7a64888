/*
 * Draws the reel's fillers, with a separate roll for bucks in free spins.
 */
#include "slot/machines/reel_gold_bonus.h"

#include "platform/core/random.h"

uint8_t ReelGoldBonus::GenerateRandomSymbolKeyWhileSpinning(int /*leftCount*/) {
    if (isFreeSpin && Random::Range(0, 100) < kBucksChance) return kBucks;
    return GenerateRandomSymbolKey();
}
