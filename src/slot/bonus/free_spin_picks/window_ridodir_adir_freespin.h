#pragma once

#include <array>
#include <map>

#include "slot/bonus/shared/free_spin_timed_picker.h"

// Cabaret Cash: two boxes, "FirstBox" and "SecondBox" under "idle". The feature is drawn as the window opens,
// so whichever box is touched shows it, and the other box the other one; the number reported is the
// feature's.
class WINDOW_RidodirAdir_Freespin final : public FreeSpinTimedPicker {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void DestroyWindow() override;

    int select_Type = 0;  // 0 respins, 1 added wilds

protected:
    const Member& member() const override;
    void OnOpening() override;
    Routine playOpeningAnimate() override;
    void ShowPick(int nType) override;
    int EndingIndex(int /*nType*/) const override { return select_Type; }
    Routine FadeOutAlpha(int nIndex) override;

private:
    void HideFaces();

    std::array<Handle<Node>, 2> obj_Select_Button;
    std::array<Handle<Node>, 2> obj_Select_Effect;
    // By box: the lit face and the dimmed face of each type.
    std::map<int, std::array<Handle<Node>, 2>> dic_Obj_Select;
    std::map<int, std::array<Handle<Node>, 2>> dic_Obj_Black;
};
