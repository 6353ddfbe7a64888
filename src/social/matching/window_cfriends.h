#pragma once

#include <vector>

#include "ui/window_base.h"

namespace UI {
class Scroll;
}
class UxLabel;
class WINDOW_CWaiting;
class WINDOW_OtherProfile;
struct FRIEND_INFO;

// The player's online friends, one of whom the player asks to play a couple slot together. The waiting
// window shows until the friend answers; a yes takes both into the room.
class WINDOW_CFriends final : public WINDOWBase {
public:
    static std::vector<Ref<FRIEND_INFO>>& _MatchingList();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    void OnClick_Invite(Ref<FRIEND_INFO> friendInfo);
    void FBInviteFriend();
    // Told a refusal, or that the friend has been asked already.
    void OnInviteCallBack(uint8_t result);

private:
    Routine GetFriendList();

    Handle<WINDOW_OtherProfile> _window_otherProfile;
    Handle<WINDOW_CWaiting> Window_Waiting;
    Handle<UI::Scroll> _scroll;
    Handle<UxLabel> _Friend_Count;
    Handle<UxLabel> _FriendEmptyTex;
};
