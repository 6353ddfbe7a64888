#pragma once

#include <array>

#include "ui/window_base.h"

class UxLabel;
namespace UI {
class Button;
}

// The invite-friends event: its five steps of buddies brought in and its five steps of buddies' levels,
// which of them are reached, and an invite button for as long as inviting is open.
class WINDOW_SocialBuddyEvent final : public WINDOWBase {
public:
    static constexpr int kSteps = 5;

    static Handle<WINDOW_SocialBuddyEvent> Regist();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override { OnButtonDown_Close(); }

    void OnButtonDown_InviteFriend();
    void OnButtonDown_Close();

    // Runs once as the window next closes.
    Action<> onCloseCallBack;

private:
    Routine OpenWindow_Routine();
    Routine IsVisibleInviteButton_Routine();

    std::array<Handle<Node>, kSteps> objBuddyCountEventComplete;
    std::array<Handle<Node>, kSteps> objBuddyLevelUpEventComplete;
    std::array<Handle<UxLabel>, kSteps> lblBuddyLevelUpText;
    Handle<UI::Button> btnInvite, btnClose;
};
