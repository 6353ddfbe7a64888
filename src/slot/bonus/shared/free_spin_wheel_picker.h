#pragma once

#include <vector>

#include "slot/bonus/shared/free_spin_timed_picker.h"

class UxPanel;

// Three wheels side by side, "Wheel_violet", "Wheel_red" and "Wheel_blue" under "idle", each with its
// highlight "Line_Select" and its dimmer "Back_black".
class FreeSpinWheelPicker : public FreeSpinTimedPicker {
public:
    static constexpr float kBeforeFade = 2.5f;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void DestroyWindow() override;

protected:
    // One member hides the highlights as the opening begins.
    virtual bool hidesHighlightsAtOpening() const { return false; }
    Routine playOpeningAnimate() override;
    void ShowPick(int nType) override;
    Routine FadeOutAlpha(int nIndex) override;

    std::vector<Handle<Node>> m_goSelect;
    std::vector<Handle<Animator>> m_AniLineSelect;
    std::vector<Handle<Node>> m_goBlack;
    Handle<UxPanel> m_panel;
};
