#pragma once

#include "avatar/row_picture.h"
#include "net/records/friend_records.h"
#include "ui/lists/scroll_item.h"

class UxLabel;
class UxToggle;

// A friend in the list from which a new mail's receiver is picked.
class Scroll_InboxFollowingItem final : public UI::ScrollItem {
public:
    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;

    bool GetToggleValue() const;
    Ref<FRIEND_INFO> GetSlotCellInfo() const { return info; }

private:
    void OnClickInboxFriendItem();

    Ref<FRIEND_INFO> info;
    RowPicture picture_;
    Handle<UxLabel> _nickName;
    Handle<UxToggle> _toggle;
};
