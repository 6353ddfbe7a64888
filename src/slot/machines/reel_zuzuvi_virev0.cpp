#include "slot/machines/reel_zuzuvi_virev0.h"

#include "slot/engine/symbol_base.h"

bool ReelZuzuviVirev0::Lingers() const {
    if (index != kLingeringReel || shouldSkip) return false;
    for (int row = 1; row < symbolCount(); ++row) {
        if (GetSymbol(row)->keyOfCurrentView() == kLingeringKey) return true;
    }
    return false;
}

// Both halves of the bounce take longer. The room's speed record is shared, so the reel bounces on a copy,
// and takes up a record that the room has given it meanwhile.
Routine ReelZuzuviVirev0::CoSpinStop() {
    if (!Lingers()) {
        co_yield ReelBase::CoSpinStop();
        co_return;
    }
    const Ref<ReelSpeedInfo> shared = reelSpeedInfo;
    const Ref<ReelSpeedInfo> slower = New<ReelSpeedInfo>(*shared);
    slower->reelStopTime += kLingerSeconds;
    reelSpeedInfo = slower;
    co_yield ReelBase::CoSpinStop();
    if (reelSpeedInfo == slower) reelSpeedInfo = shared;
}
