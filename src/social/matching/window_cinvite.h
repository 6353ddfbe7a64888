#pragma once

#include <string>
#include <vector>

#include "ui/window_base.h"

namespace UI {
class Scroll;
}
class UxLabel;
class WINDOW_MatchingSetting;
struct FRIEND_INFO;
struct USER_PROFILE_LIST_INFO;

// In a couple's room: the online friends and the users whom the server matched for the player, one of
// whom the player invites into the room.
class WINDOW_CInvite final : public WINDOWBase {
public:
    static std::vector<Ref<FRIEND_INFO>>& _InviteList();
    // Told the invited player's nickname; the slot room's HUD sets it.
    static Action<std::string>& invitecallback();

    static Handle<WINDOW_CInvite> Regist();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    void OnClickFriendInvite(Ref<FRIEND_INFO> friendInfo);
    void OnClickCoupleInvite(Ref<USER_PROFILE_LIST_INFO> user);
    void FBInviteFriend();
    void MatchingSetting();
    void Matching_Refresh();

private:
    Routine GetFriendList();
    Routine GetMatchingList();
    void Invite(int64_t usn, const std::string& nickname);

    Handle<UxLabel> Friend_Empty_Tex;
    Handle<UI::Scroll> Friend_Scroll;
    Handle<UxLabel> _Friend_Count;
    Handle<UxLabel> Matching_Empty_Tex;
    Handle<UI::Scroll> Matching_Scroll;
    Handle<WINDOW_MatchingSetting> Window_MettingSetting;
    RoutineHandle matching_;
};
