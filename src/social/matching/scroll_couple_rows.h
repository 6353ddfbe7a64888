#pragma once

#include <string>

#include "avatar/row_picture.h"
#include "net/records/friend_records.h"
#include "net/records/player_records.h"
#include "platform/core/action.h"
#include "ui/lists/scroll_item.h"

class Sprite;
class Ux2DSprite;
class UxLabel;

// What the rows of the couple invitations share: a player's picture, level and name on a background that
// marks star friends, an invite button, and the picture opening the player's profile.
class CoupleInviteRow : public UI::ScrollItem {
public:
    void Init(int index) override;

    void OnClickProfileIMG();
    void OpenOtherProfile(const Ref<USER_PROFILE_INFO>& profile);

protected:
    // The user whom the row shows.
    virtual int64_t usn() const = 0;
    virtual void Click_Invite() = 0;
    // Tells apart the thumbnail requests of the lists, whose rows have the same names.
    virtual std::string_view listName() const = 0;
    virtual bool hasClickSound() const { return false; }
    void Show(uint16_t level, const std::string& nickname, bool isStarFriend, const CHARACTER_INFO& look);

private:
    void OnClickInvite();

    RowPicture picture_;
    Handle<Ux2DSprite> BG_Friend;
    Ref<Sprite> Spr_StarFriend, Spr_Friend;
    Handle<UxLabel> lb_Level, lb_Name;
};

// A friend whom WINDOW_CFriends can ask to play a couple slot together.
class Scroll_MatchingFriends final : public CoupleInviteRow {
public:
    static Action<Ref<FRIEND_INFO>>& OnClick_Invite();

    bool IsInData(int index) override;
    void OnUpdateData() override;

protected:
    int64_t usn() const override;
    void Click_Invite() override;
    std::string_view listName() const override { return "CFriends"; }
    bool hasClickSound() const override { return true; }

private:
    Ref<FRIEND_INFO> FriendInfo;
};

// A friend whom WINDOW_CInvite can invite into the couple's room.
class Scroll_IngameInviteFriend final : public CoupleInviteRow {
public:
    static Action<Ref<FRIEND_INFO>>& OnClickInvite();

    bool IsInData(int index) override;
    void OnUpdateData() override;

protected:
    int64_t usn() const override;
    void Click_Invite() override;
    std::string_view listName() const override { return "CInvite/Friends"; }

private:
    Ref<FRIEND_INFO> FriendInfo;
};

// A user whom the server matched for the player, in WINDOW_CInvite.
class Scroll_IngameInviteMatch final : public CoupleInviteRow {
public:
    static Action<Ref<USER_PROFILE_LIST_INFO>>& OnClickInvite();

    bool IsInData(int index) override;
    void OnUpdateData() override;

protected:
    int64_t usn() const override;
    void Click_Invite() override;
    std::string_view listName() const override { return "CInvite/Matched"; }

private:
    Ref<USER_PROFILE_LIST_INFO> UserInfo;
};
