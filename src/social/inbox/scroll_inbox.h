#pragma once

#include "platform/core/action_list.h"
#include "platform/core/vector.h"
#include "ui/lists/scroll_item.h"

class Ux2DSprite;
class UxLabel;
struct MAIL_INFO;

// A mail of DB::Lobby().InboxMessage: its state, sender, first line and time left. Unread mails read bold.
class Scroll_Inbox final : public UI::ScrollItem {
public:
    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;

    void UpdateItem(bool bChoose);
    bool IsItemHasGift() const;
    void OnClickDetail();
    void SetNoneChoose() {}

    const Ref<MAIL_INFO>& mail() const { return item; }

    // Tapped; with the row's data index.
    ActionList<int> onClickDetail;

private:
    Ref<MAIL_INFO> item;
    Handle<Ux2DSprite> _mail_Statue;
    Handle<Node> _mail_new;
    Handle<UxLabel> _nickName;
    Handle<UxLabel> _simpleMsg;
    Handle<UxLabel> _day;
    Handle<Node> _selectOn;

    Vector3 _noRead_noGift{-379, -2, 0};
    Vector3 _noRead_yesGift{-379, -2, 0};
    Vector3 _yesRead_noGift{-379, 4, 0};
    Vector3 _yesRead_yesGift{-379, 4, 0};
};
