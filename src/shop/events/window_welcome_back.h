#pragma once

#include "ui/window_base.h"

// The gift of a player who comes back after a while: asked for as the window opens, and shown flying to the
// top bar once the player has pressed the button and the lobby server has answered.
class WINDOW_WelcomeBack final : public WINDOWBase {
public:
    static constexpr float kCloseAfter = 2;

    static Handle<WINDOW_WelcomeBack> Register();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override { CloseSelf(); }
    void OnFrame() override;

private:
    void OnClickGetReward();
    void Collect();
    // Says whether the reply gave a gift.
    bool Credit(bool isFlying);

    Handle<Node> btnReward_;
    bool is_button = false;
    bool is_collect = false;
    float time = 0;
};
