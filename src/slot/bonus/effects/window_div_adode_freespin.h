#pragma once

#include "ui/window_base.h"

class Animator;

// The siren that wails over Div Adode's turning reels in free spins, slower for one or two full reels of its
// vehicle and faster for more. The machine opens it, calls PlayAin with the count and closes it.
class WIMDOW_SlotDivAdode_Freespin final : public WINDOWBase {
public:
    static constexpr float kBeforeSlowSiren = 0.08f;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void DestroyWindow() override;

    void PlayAin(int type);

    Handle<Animator> m_aniSiren;

private:
    void HideSiren();
};
