#pragma once

#include "slot/engine/slot_base.h"

// A machine on which, in a free spin that wins, an expanding wild fills its reel.
class ExpandingWildMachine : public SlotBase {
public:
    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override;

protected:
    struct Expansion {
        std::string appearSound;
        std::string expandSound;
        bool liftsWilds = false;  // over the dimmer, as they appear
        float expandSeconds = 0;
        float holdSeconds = 0;  // once the reels have turned wild
        float offsetY = 0;      // the height at which its expansion stands
    };

    Routine PlayExpandingWildEffect() override;
    virtual void OnExpanding() {}

    Expansion expansion;

private:
    std::vector<int> ReelsThatShow(uint8_t key) const;
};
