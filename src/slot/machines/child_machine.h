#pragma once

#include "slot/engine/slot_base.h"

// A machine whose free spins begin quietly: the music stops, the free-spin look fades in, and no symbol
// changes. The free spins' main symbol, if any, is only the reels' preferred filler.
class ChildMachine : public SlotBase {
public:
    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override;

protected:
    // Between the music stopping and the free-spin music.
    virtual Routine StageFreeSpinStart();
    // The scatters rest and the music stops.
    void Quieten();
    // The free-spin music, then free-spin mode.
    Routine BeginFreeSpins(bool isSkip, uint8_t changeSymbolNo);
};
