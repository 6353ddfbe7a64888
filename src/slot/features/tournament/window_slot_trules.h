#pragma once

#include "ui/window_base.h"

// How a tournament is played, the bets of the player's channel, and the prizes of the last ranking reply.
class WINDOW_Slot_TRules final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void OnEscape() override { CloseSelf(); }

    bool _isFirstOpen = true;  // the next opening is silent

private:
    void ShowBetLimits();
    void UpdateUI();
};
