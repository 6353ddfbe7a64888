#pragma once

#include "slot/bonus/shared/free_spin_list_picker.h"

// Child of Success: the dragon, the phoenix, the ship or the turtle. Each glows until the pick.
class WINDOW_SlotChildOfSuccess_Freespin final : public FreeSpinListPicker {
public:
    static constexpr int BUTTIN_IDLE_OBJCOUNT = 4;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void DestroyWindow() override;

protected:
    const Member& member() const override;
    void InitObject() override;
    void StagePick(int index) override;

private:
    std::vector<Handle<Node>> m_obj_BtnIdleBg;
    std::vector<Handle<Node>> m_obj_BtnIdle_NumLightAdds;
    std::vector<Handle<Node>> m_obj_BtnIdle_FxClicks;
};
