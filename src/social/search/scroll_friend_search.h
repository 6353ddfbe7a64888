#pragma once

#include "avatar/row_picture.h"
#include "net/records/player_records.h"
#include "platform/core/action_list.h"
#include "social/friends/friend_row_parts.h"
#include "ui/lists/scroll_item.h"

class Ux2DSprite;
class UxLabel;

// A player in the lobby, of DB::Lobby().lobbyActiveUser: picture, tier, name, the follow mark, the drink in
// hand, and an edge for a star friend or a social friend.
class Scroll_FriendSearch final : public UI::ScrollItem {
public:
    static ActionList<int64_t>& OnClickCell();

    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;

    void SetActiveEdge(bool isActive);

private:
    void OnButtonDown_UserCell() { OnClickCell().Raise(_usn); }

    USER_PROFILE_LIST_INFO item;
    int64_t _usn = 0;
    int _tierlevel = 0;
    FriendRow::TierIcon tier_;
    RowPicture picture_;
    Handle<UxLabel> username;
    Handle<Node> followIcon;
    Handle<Ux2DSprite> drink_Icon;
    Handle<Ux2DSprite> _u2sFriendEdge;
};
