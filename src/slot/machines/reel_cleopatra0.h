#pragma once

#include "slot/engine/reel_base.h"

// A reel of Cleopatra. While the teaser of a huge win is pending, its fillers are mostly the key that the
// coming result has most of.
class ReelCleopatra0 final : public ReelBase {
public:
    static constexpr float kTeaserKeyChance = 0.8f;

    uint8_t GenerateRandomSymbolKeyWhileSpinning(int leftCount = 0) override;
};
