#pragma once

#include "lobby/buttons/slot_button_view.h"
#include "ui/lists/scroll_item.h"

// A machine in a pooled list of two rows. The recommended and the favourite machine lead the list, each
// above that of the tournament, whose first place stays hidden.
class Scroll_Slots final : public UI::ScrollItem {
public:
    // Rebuilds what all rows show.
    static void ResetData();

    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;
    void OnUpdate(std::string tag, float progress);

private:
    Ref<Define::StructValue::SlotButtonView> view_;
};
