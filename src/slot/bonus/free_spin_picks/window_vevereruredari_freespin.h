#pragma once

#include "slot/bonus/shared/free_spin_wheel_picker.h"

// Buffalo Freedom: the yellow, blue and red buffalo wheels. Its highlights are hidden as it opens.
class WINDOW_VevererUredari_Freespin final : public FreeSpinWheelPicker {
protected:
    const Member& member() const override {
        static constexpr Member kMember{.music = "B_Slot_VevererUredari_Freeselect",
                                        .pickSound = "E_Slot_VevererUredari_Buffalobonus"};
        return kMember;
    }
    bool hidesHighlightsAtOpening() const override { return true; }
};
