#pragma once

#include "avatar/row_picture.h"
#include "net/records/friend_records.h"
#include "platform/core/action_list.h"
#include "ui/lists/scroll_item.h"

class Ux2DSprite;
class UxLabel;

// A friend or star-friend request: one the player sent (WINDOW_FRIENDS::sentfriendList, on the sent tab) or
// one sent to the player (receivedfriendList, on the received tab).
class Scroll_FriendRequests final : public UI::ScrollItem {
public:
    static ActionList<int64_t, int>& onClickPicture();
    static ActionList<int64_t, bool>& onClickDeleteFriend();
    static ActionList<int64_t, bool>& onClickAcceptFriend();

    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;

private:
    void OnClickProfileIMG();
    void OnButtonDown_Cancel();
    void OnButtonDown_Accept();

    FRIEND_INFO info;
    RowPicture picture_;
    Handle<UxLabel> _ulName, _ulLevel, _ulRequest;
    Handle<Node> _goBtnCancel, _goBtnAccept, _goBtnDecline;
    std::string _strObjectName;
    Handle<Ux2DSprite> _u2sRootBg;
};
