#pragma once

#include "avatar/row_picture.h"
#include "net/records/friend_records.h"
#include "platform/core/action_list.h"
#include "social/friends/friend_row_parts.h"
#include "ui/lists/scroll_item.h"

class Ux2DSprite;
class UxLabel;

// A game friend or star friend of WINDOW_FRIENDS::gamefriendList: picture, tier, level, chips, when last
// seen, and the buttons that the relation offers. It sends nothing: its buttons call the callbacks that the
// friends window sets.
class Scroll_Friend final : public UI::ScrollItem {
public:
    static ActionList<int64_t, int>& onClickPicture();
    static ActionList<int64_t, bool, bool>& onClickGift();
    static ActionList<int64_t, bool>& onClickUnFriend();
    static ActionList<int64_t, bool>& onClickStarConnect();

    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;

    void UpdateTierInfo(int level);
    const FRIEND_INFO& friendInfo() const { return info; }

private:
    void OnClickProfileIMG();
    void OnButtonDown_SendGift();
    void OnButtonDown_UnStar();
    void OnButtonDown_StarConnect();
    void OnButtonDown_UnFriend();
    void OnButtonDown_StarRequestCancel();
    void NoTouch() {}

    FRIEND_INFO info;
    RowPicture picture_;
    Handle<Node> _goStarIcon;
    Handle<UxLabel> _ulLevel;
    Handle<Node> _goIconTier;
    FriendRow::TierIcon tierIcon_;  // keeps _IcoTierInfo and the level still to show
    Handle<UxLabel> _ulChip, _ulName, _ulLastLoginTime, _ulOnline;
    Handle<Node> _goBtnGift, _goGiftDS;
    Handle<Node> _goBtnUnStar, _goBtnStarConnect, _goBtnUnFriend, _goBtnStarRequestCancel;
    std::string _strObjectName;
    Handle<Ux2DSprite> _RootObj;
};
