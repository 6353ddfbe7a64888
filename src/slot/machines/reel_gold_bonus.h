#pragma once

#include "slot/engine/reel_base.h"

// In free spins the reel turns with the bucks symbol more than half as often as anything else. It keeps no
// symbol out of its fillers.
class ReelGoldBonus final : public ReelBase {
public:
    static constexpr uint8_t kBucks = 11;
    static constexpr int kBucksChance = 40;  // in a hundred

    uint8_t GenerateRandomSymbolKeyWhileSpinning(int leftCount = 0) override;
};
