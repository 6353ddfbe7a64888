#pragma once

#include "avatar/row_picture.h"
#include "net/records/friend_records.h"
#include "platform/core/action_list.h"
#include "ui/lists/scroll_item.h"

class UxLabel;
class UxToggle;

// An online friend in the invite list, with a tick for whether to invite them.
class Scroll_SnsFriendItem final : public UI::ScrollItem {
public:
    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;

    ActionList<int64_t, bool> onClickToggle;

private:
    void OnChangeToggle(bool isOn);

    Handle<UxToggle> _toggle;
    Handle<UxLabel> _name;
    RowPicture picture_;
    int64_t usn_ = 0;
};
