#pragma once

#include "ui/window_base.h"

class Animator;

// The big wild that stands beside the reels for the whole of the free spins. It rides in when opened; its
// machine runs the way out (CloseWindowEft) as the first paid spin after them starts, which ends by closing
// the window. The back key and closing all windows pass it by.
class WINDOW_SlotBlackKnight_Freespin final : public WINDOWBase {
public:
    static constexpr std::string_view OpenAinName = "bigwild_open";
    static constexpr std::string_view CloseAinName = "bigwild_close";

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void DestroyWindow() override;

    // Runs on the window, so it ends with it.
    void CloseWindowEft();

    Handle<Node> m_bigWild;
    Handle<Node> m_default;
    Handle<Node> m_paybox;
    Handle<Node> m_bigEx;
    Handle<Animator> m_bigExAnimator;

private:
    Routine OpenEft();
    Routine CloseEft();
};
