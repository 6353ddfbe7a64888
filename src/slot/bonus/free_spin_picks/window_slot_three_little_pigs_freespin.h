#pragma once

#include "slot/bonus/shared/free_spin_list_picker.h"

class Ux2DSprite;

// The three little pigs. The music drops to half at the pick, and the window fades over a set time.
class WINDOW_SlotThreeLittlePigs_Freespin final : public FreeSpinListPicker {
public:
    static constexpr float kClickShown = 3;
    static constexpr float kFadeSeconds = 1.7f;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void DestroyWindow() override;

protected:
    const Member& member() const override;
    void BeforePickSound() override;
    void StagePick(int index) override;

private:
    Routine WindowAlphaDown(Handle<UxPanel> panel, float fPlayTime, Action<> action);

    std::vector<Handle<Node>> m_Obj_BtnIdle_bgs;
    std::vector<Handle<Ux2DSprite>> m_Sprite_BtnIdle_Names;
};
