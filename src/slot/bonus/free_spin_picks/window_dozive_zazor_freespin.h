#pragma once

#include "slot/bonus/shared/free_spin_wheel_picker.h"

// Golden Vegas: the violet, red and blue wheels.
class WINDOW_DoziveZazor_Freespin final : public FreeSpinWheelPicker {
protected:
    const Member& member() const override {
        static constexpr Member kMember{.music = "B_Slot_DoziveZazor_freeselect",
                                        .pickSound = "E_Slot_DoziveZazor_freeselect"};
        return kMember;
    }
};
