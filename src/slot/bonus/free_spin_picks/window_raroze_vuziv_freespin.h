#pragma once

#include <vector>

#include "slot/bonus/shared/free_spin_timed_picker.h"

class UxPanel;
class UxTweenScale;

// Medusa Queen: two wheels, "Wheel_7" and "Wheel_4" under "idle". The window fades in as it opens, stops the
// music before it reports, and closes itself.
class WINDOW_RarozeVuziv_Freespin final : public FreeSpinTimedPicker {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void DestroyWindow() override;

protected:
    const Member& member() const override;
    Routine playOpeningAnimate() override;
    void ShowPick(int nType) override;
    Routine FadeOutAlpha(int nIndex) override;

private:
    Routine FadePanel(float from, float to, float seconds);

    std::vector<Handle<Node>> m_goSelect;
    std::vector<Handle<Node>> m_goLineSelect;
    std::vector<Handle<Node>> m_goBlack;
    std::vector<Handle<UxTweenScale>> m_tsBackIcon;
    Handle<UxPanel> m_panel;
};
