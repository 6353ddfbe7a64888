#pragma once

#include "slot/bonus/shared/free_spin_list_picker.h"

// The road to Oz: Dorothy, the scarecrow, the woodcutter or the lion. The others' names turn grey.
class WINDOW_SlotOz_Freespin final : public FreeSpinListPicker {
protected:
    const Member& member() const override;
    void StagePick(int index) override;
};
