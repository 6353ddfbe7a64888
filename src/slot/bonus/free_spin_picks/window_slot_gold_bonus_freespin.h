#pragma once

#include "slot/bonus/shared/free_spin_wheel_picker.h"

// Gold Bonus: the violet, red and blue wheels.
class WINDOW_SlotGoldBonus_Freespin final : public FreeSpinWheelPicker {
protected:
    const Member& member() const override {
        static constexpr Member kMember{.music = "B_Slot_Goldbonus_freespinselect",
                                        .pickSound = "E_Slot_Goldbonus_freespinselect"};
        return kMember;
    }
};
