#pragma once

#include <array>

#include "model/define/social_enums.h"
#include "platform/core/action_list.h"
#include "ui/window_base.h"

namespace UI {
class Button;
}
class Ux2DSprite;
class UxLabel;
struct CLLSGetItemInInboxAck;
struct CLLSGetReturnItemInInboxAck;
struct MAIL_INFO;
struct USER_PROFILE_INFO;

// One mail of the inbox: sender, text, up to five items or money gifts, or a chip reward. The player takes
// everything or one item at a time, hands items back, deletes the mail, replies or opens the sender's
// profile.
//
// Only one request for a mail's contents is out at a time. Its reply is applied to the mail, kind and slot
// that it asked for, also when the window has switched to another mail or closed by then, so that every
// reward is credited once.
class WINDOW_InboxMail final : public WINDOWBase {
public:
    static constexpr int kSlotCount = 5;

    // What a request asked for, kept until its reply has been applied.
    struct MailRequest {
        Ref<MAIL_INFO> mail;
        INBOX_ITEM_RECEIVE_SORT sort = INBOX_ITEM_RECEIVE_SORT::ALL;
        int slot = -1;  // -1 for all
    };

    // Nothing raises it.
    static ActionList<>& onClickInboxDetailClose();

    // The window while it is open.
    static Handle<WINDOW_InboxMail> Find();
    // From the send of a request until its reply has been applied, or none has come.
    static bool IsWaiting();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override { OnButtonDown_Close(); }

    void RefreshUI();
    void ReceiveButtonEnable(bool enable);
    bool ContainItemIndex(int index) const;
    void ReceiveAllItems();

    void OnButtonDown_ReceiveAll();
    void OnButtonDown_ReceiveEach(int index);
    void OnButton_ReceiveReward();
    void OnButtonDown_Delete();
    void OnButtonDown_Reply();
    void OnButtonDown_ShowSenderProfile();
    void OnButtonDown_Close();

    void TryToGetItemsReq();
    void TryToItemReturn(int index);
    void TrytoInboxReturnItemReq();

    // The replies, for the request that they answer.
    static void TryToGetItemsAck(const MailRequest& request, const Ref<CLLSGetItemInInboxAck>& reply);
    static void TrytoInboxReturnItemAck(const MailRequest& request,
                                        const Ref<CLLSGetReturnItemInInboxAck>& reply);
    // A reply that comes after its request stopped waiting. While the mail window is open it is applied to
    // the request that it answers, once; after the window has closed nothing of the mail is settled, and
    // only what the server added reaches the balances. A request made meanwhile, for the same slot or
    // another, took the late reply for the one that it answers, and its own comes here.
    static void TakeLateReceipt(const Ref<CLLSGetItemInInboxAck>& reply);
    static void TakeLateReturn(const Ref<CLLSGetReturnItemInInboxAck>& reply);

    const Ref<MAIL_INFO>& mail() const { return MailInfo; }

private:
    static Routine GetItems(MailRequest request);
    static Routine ReturnItems(MailRequest request);
    MailRequest Asked() const;

    Routine AskSenderProfile();
    void OpenOtherProfile(Ref<USER_PROFILE_INFO> profile);
    void ShowSlot(int index);

    Ref<MAIL_INFO> MailInfo;
    bool bProcessing = false;
    Handle<UxLabel> _nickname;
    Handle<UxLabel> _message;
    std::array<Handle<UI::Button>, kSlotCount> _giftButton;
    std::array<Handle<Ux2DSprite>, kSlotCount> _giftImg;
    std::array<Handle<Node>, kSlotCount> _chipACompObj;
    std::array<Handle<Node>, kSlotCount> _giftChipImg;
    std::array<Handle<Node>, kSlotCount> _giftCompImg;
    std::array<Handle<Node>, kSlotCount> _giftGemImg;
    std::array<Handle<UxLabel>, kSlotCount> _giftValueLabel;
    std::array<Handle<Node>, kSlotCount> _returnGift;
    Handle<UxLabel> m_lblErrorReward;
    Handle<UI::Button> m_btnErrorReward;
    Handle<UI::Button> _btn_reply;
    Handle<UI::Button> _btn_receive;
};
