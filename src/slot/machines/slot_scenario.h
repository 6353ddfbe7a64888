#pragma once

#include "net/game/account.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "platform/core/immortal.h"

// One recorded reply of each kind that a machine's room receives. The game itself never reads them.
struct SlotScenario {
    static SlotScenario& instance() { return Immortal<SlotScenario>(); }

    EnterSlotRoomAck enterSlotRoomAck;
    SpinReelAck spinReelAck;
    SLotSpinEndAck slotSpinEndAck;
    SlotJackpotStartAck slotJackpotStartAck;
    SlotJackpotEndAck slotJackpotEndAck;
    SlotBonusGameStartAck slotBonusGameStartAck;
    SlotBonusGameEndAck slotBonusGameEndAck;
    SlotGameResultNT slotGameResultNT;
    CLGSUserLevelUpNt clgsUserLevelUpNt;
};
