#pragma once

#include "avatar/row_picture.h"
#include "net/records/friend_records.h"
#include "platform/core/action_list.h"
#include "social/friends/friend_row_parts.h"
#include "ui/lists/scroll_item.h"

class UxLabel;

// A social-network friend, of the SOCIAL_FRIEND list: what the friend has played for the player, and a
// call-up gift for one who has stayed away.
class Scroll_SocialFriend final : public UI::ScrollItem {
public:
    static ActionList<int64_t, int>& onClickPicture();
    static ActionList<int64_t, bool>& onClickUnFriend();
    static ActionList<int64_t, bool, bool>& onClickGift();

    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;

    void OnButtonDown_UnFriend();
    void OnButtonDown_Callup();
    void OnClickProfileIMG();

private:
    FRIEND_INFO info;
    RowPicture picture_;
    FriendRow::TierIcon tier_;
    Handle<UxLabel> _ulLevel, _ulChip, _ulName, _ulLastLoginTime, _ulOnline, _ulReward;
    Handle<Node> _goBtnUnFriend, _goBtnCallup, _goReward;
    std::string _strObjectName;
};
