// What the replies to the mail window's requests do: credit, run the count-up, hand over items, empty the
// slots that were taken and tell the player.
#include <algorithm>
#include <optional>
#include <utility>

#include "flow/shell/main_scene.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "model/define/localize.h"
#include "model/tables/avatar_records.h"
#include "net/connections/lobby_server.h"
#include "net/connections/unanswered_asks.h"
#include "net/lobby/inbox.h"
#include "net/records/account_records.h"
#include "net/records/friend_codes.h"
#include "net/records/friend_records.h"
#include "platform/core/format.h"
#include "social/inbox/mail_slot.h"
#include "social/inbox/window_inbox_mail.h"
#include "ui/effects/effect_manager.h"
#include "ui/gui_controller.h"

using Utils::GetTableText;
using enum INBOX_ITEM_RECEIVE_SORT;

namespace {

// One flag serves receipts and returns alike. It lives at file level because the routines are
// static and may go on after the window has closed.
bool isWaiting = false;
// Requests that gave up waiting while the server still owed their replies: another slot or mail asked
// meanwhile may take such a reply, which is booked to the request it answers all the same.
UnansweredAsks<WINDOW_InboxMail::MailRequest, CLLSGetItemInInboxAck> unansweredReceipts;
UnansweredAsks<WINDOW_InboxMail::MailRequest, CLLSGetReturnItemInInboxAck> unansweredReturns;

std::string AmountText(const BigInteger& amount, INCREASETYPE type) {
    return Utils::GetMoneyStringWithColor(nullptr, amount, type);
}

// The field is set first and read again afterwards, so the count-up gets the amount and the new
// total: 200 added to 1000 passes 200 and 1200.
void Credit(SubjectValue<BigInteger>& field, const BigInteger& amount, INCREASETYPE type) {
    field.Set(field.value() + amount, false);
    EffectManager::instance()->StartIncreaseEffect(amount, field.value(), type);
}

// The mail as the list holds it now, when that is another record of it: a fetch since the request made one.
Ref<MAIL_INFO> ListedCopy(const MAIL_INFO& mail) {
    // Records are matched by m_nIndex. The result may be the very record that came in, when no
    // fetch has replaced it, and is null once the mail has left the list.
    const auto& mails = DB::Lobby().InboxMessage;
    if (!mails.list()) return nullptr;
    const auto found = std::ranges::find_if(
        *mails.list(), [&](const Ref<MAIL_INFO>& each) { return each && each->m_nIndex == mail.m_nIndex; });
    return found == mails.list()->end() ? nullptr : *found;
}

// Both records must be emptied: a window showing the newer one would otherwise still offer what
// was taken. The slot has to be a real index here, not the -1 that stands for all.
void ClearSlot(const WINDOW_InboxMail::MailRequest& request, int slot) {
    request.mail->m_arrItemList.at(slot) = 0;
    if (const Ref<MAIL_INFO> listed = ListedCopy(*request.mail)) listed->m_arrItemList.at(slot) = 0;
}

void AddToInventory(int itemIndex) {
    const auto owned = DB::Account().inventoryInfos.list();
    if (owned)
        owned->push_back(New<INVENTORY_INFO>(INVENTORY_INFO{.m_nItemIndex = itemIndex, .m_byIsGift = 1}));
}

// Looks the window up anew each time, since it may have closed while a reply was on its way or a
// message box was up.
void Refresh() {
    if (const Handle<WINDOW_InboxMail> window = WINDOW_InboxMail::Find()) window->RefreshUI();
}

// Closes the mail window when it still shows that mail; one that has moved on is redrawn.
void CloseIfShowing(const Ref<MAIL_INFO>& mail) {
    const Handle<WINDOW_InboxMail> window = WINDOW_InboxMail::Find();
    if (!window) return;
    if (window->mail() == mail) {
        GUIController::instance()->CloseWindow(WINDOW_KEY::inboxMail);
    } else {
        window->RefreshUI();
    }
}

// Tells the player while they are in the inbox. Out of it, the count-up says enough.
// A reply with nothing to tell, as one for a slot that a later reply taken first has emptied already, shows
// no box, and leaves the note that is up.
void Tell(std::string text, Action<> then) {
    while (text.ends_with('\n')) text.pop_back();
    // The follow-up has to run without a box too, as ReceiveOne leaves the redraw to it and
    // ReceiveAll the closing. It may be empty: the return reply passes none and redraws by itself.
    if (text.empty() || !GUIController::instance()->GetWindow(WINDOW_KEY::inboxList))
        return then ? then() : void();
    MainScene::instance()->ShowMessageBox(text, std::move(then));
}

std::string ItemName(const Ref<VIPCharacterItem>& row) {
    return Utils::GetCharacterItemTableText(row, true);
}

// The kind of the slot picks which field of the reply is credited, so the amounts are the server's
// and not the table's prices. Kind None leaves the text empty, and Tell goes straight on to the
// redraw.
void ReceiveOne(const WINDOW_InboxMail::MailRequest& request, const CLLSGetItemInInboxAck& reply) {
    const int slot = request.slot;
    // Index and row have to be read before ClearSlot sets the slot to 0.
    const int itemIndex = request.mail->m_arrItemList.at(slot);
    const Ref<VIPCharacterItem> row = RowOfSlot(itemIndex);
    ClearSlot(request, slot);

    AccountSection& account = DB::Account();
    std::string text;
    switch (KindOfSlot(row)) {
        case MailSlot::Chips: {
            // The amount arrives as text. One that does not parse counts as 0, while the slot is
            // emptied all the same.
            const BigInteger amount = BigInteger::TryParse(reply.m_iAddMoney).value_or(0);
            Credit(account.balance, amount, INCREASETYPE::CHIP_TOPBAR);
            text = Format(GetTableText(Localize::INBOX_MAIL_CHIPS_TEXT),
                          AmountText(amount, INCREASETYPE::CHIP_TOPBAR));
            break;
        }
        case MailSlot::Comps: {
            const BigInteger amount = BigInteger::TryParse(reply.m_iAddComp).value_or(0);
            Credit(account.comp, amount, INCREASETYPE::VORINS_SHORT);
            text = Format(GetTableText(Localize::INBOX_MAIL_RESERVE_REWARD_TEXT),
                          AmountText(amount, INCREASETYPE::VORINS_SHORT));
            break;
        }
        case MailSlot::Gems:
            Credit(account.gem, reply.m_iAddGem, INCREASETYPE::GEM_SHORT);
            text = Format(GetTableText(Localize::INBOX_MAIL_GEM_TEXT),
                          AmountText(reply.m_iAddGem, INCREASETYPE::GEM_SHORT));
            break;
        case MailSlot::Item:
            // Ownership is asked before the item is added. An item already owned gets a different
            // note and no second inventory entry, and its slot is empty by now either way.
            if (OwnsItem(itemIndex)) {
                text = Format(GetTableText(Localize::INBOX_MAIL_ALREADY_HAVE_ITEM), ItemName(row));
            } else {
                text = Format(GetTableText(Localize::INBOX_MAIL_ITEM_TEXT), ItemName(row));
                AddToInventory(itemIndex);
            }
            break;
        case MailSlot::None: break;
    }
    Tell(text, {NoOwner, [] { Refresh(); }});
}

// Money gifts are credited by the table's prices here, and a reward by the mail's own value.
void ReceiveAll(const WINDOW_InboxMail::MailRequest& request, const CLLSGetItemInInboxAck& reply) {
    MAIL_INFO& mail = *request.mail;
    AccountSection& account = DB::Account();
    std::string text;
    // A reward mail pays one sum and returns before the slots are looked at.
    if (mail.m_sType == static_cast<int16_t>(MAIL_TYPE::eMAIL_TYPE_REWARD)) {
        const BigInteger reward = BigInteger::TryParse(mail.m_iRewardValue).value_or(0);
        text = Format(GetTableText(Localize::INBOX_MAIL_CHIPS_TEXT),
                      AmountText(reward, INCREASETYPE::CHIP_SHORT));
        Credit(account.balance, reward, INCREASETYPE::CHIP_TOPBAR);
        // Set to 0 in both records once the amount has been read, so that applying a reply to this
        // mail again adds 0.
        mail.m_iRewardValue = "0";
        if (const Ref<MAIL_INFO> listed = ListedCopy(mail)) listed->m_iRewardValue = "0";
        return Tell(text, {NoOwner, [mail = request.mail] { CloseIfShowing(mail); }});
    }

    // A copy, since the loop takes entries off its front. Each item not yet owned uses up the next
    // one: with 11 and 12 in the list and new items in slots 0 and 3, slot 0 adds 11 and slot 3
    // adds 12. Once the list is used up, nothing more goes into the inventory.
    std::vector<int32_t> added = reply.m_AddItemList;
    for (int i = 0; i < WINDOW_InboxMail::kSlotCount; ++i) {
        const int itemIndex = mail.m_arrItemList.at(i);
        const Ref<VIPCharacterItem> row = RowOfSlot(itemIndex);
        switch (KindOfSlot(row)) {
            case MailSlot::None: continue;
            case MailSlot::Chips:
                // A price of 0 gets no line in the text, though the credit below still runs with
                // it.
                if (row->price != 0)
                    text += Format(GetTableText(Localize::INBOX_MAIL_CHIPS_TEXT),
                                   AmountText(row->price, INCREASETYPE::CHIP_SHORT));
                Credit(account.balance, row->price, INCREASETYPE::CHIP_TOPBAR);
                break;
            case MailSlot::Comps:
                if (row->price != 0)
                    text += Format(GetTableText(Localize::INBOX_MAIL_RESERVE_REWARD_TEXT),
                                   AmountText(row->price, INCREASETYPE::CHIP_SHORT));
                Credit(account.comp, row->price, INCREASETYPE::VORINS_SHORT);
                break;
            case MailSlot::Gems:
                if (row->price != 0)
                    text += Format(GetTableText(Localize::INBOX_MAIL_GEM_TEXT),
                                   AmountText(row->price, INCREASETYPE::GEM_SHORT));
                Credit(account.gem, row->price, INCREASETYPE::GEM_SHORT);
                break;
            case MailSlot::Item:
                if (OwnsItem(itemIndex)) {
                    text += Format(GetTableText(Localize::INBOX_MAIL_ALREADY_HAVE_ITEM), ItemName(row));
                } else {
                    text += Format(GetTableText(Localize::INBOX_MAIL_ITEM_TEXT), ItemName(row));
                    if (!added.empty()) AddToInventory(added.front()), added.erase(added.begin());
                }
                break;
        }
        // Comes after the slot's row has been used, and leaves 0 behind for a second reply to the
        // same mail.
        ClearSlot(request, i);
    }
    // The capture keeps the record alive until the follow-up runs, so that CloseIfShowing can tell
    // whether the window has moved on to another mail.
    Tell(text, {NoOwner, [mail = request.mail] { CloseIfShowing(mail); }});
}

}  // namespace

bool WINDOW_InboxMail::IsWaiting() {
    return isWaiting;
}

// The request comes by value because the routine is suspended during the send: its frame must own
// the mail record that the reference below points to.
Routine WINDOW_InboxMail::GetItems(MailRequest request) {
    const MAIL_INFO& mail = *request.mail;
    const bool isItem = request.sort == ITEM;
    const auto reply = New<CLLSGetItemInInboxAck>();
    isWaiting = true;
    unansweredReceipts.Sent(request);
    // The server is told the item's index, not the slot's number: slot 2 holding item 40 sends 40.
    // Any sort other than ITEM sends 0.
    co_yield LobbyServerUtil::Send_Routine(
        New<CLLSGetItemInInboxReq>(mail.m_nIndex, request.sort == ALL,
                                   isItem ? mail.m_arrItemList.at(request.slot) : 0),
        reply);
    // Lowered before the reply is applied, so that a redraw started by it no longer sees a request
    // under way.
    isWaiting = false;
    // No reply is no receipt: the view is drawn again, so that the player may try once more.
    if (!reply->answered()) {
        unansweredReceipts.GaveUp();
        co_return Refresh();
    }
    // Answered may hand back an older request than this one. If slot 1 gave up and slot 3 was
    // asked next, the reply that ends this wait can be slot 1's, and slot 3 must then stay filled.
    TryToGetItemsAck(unansweredReceipts.Answered(request), reply);
}

// Follows the same steps as GetItems, with its own book of unanswered requests. Returning
// everything sends 0 as the item, a single return the index held by the slot.
Routine WINDOW_InboxMail::ReturnItems(MailRequest request) {
    const MAIL_INFO& mail = *request.mail;
    const bool isAll = request.sort == RETURNALL;
    const auto reply = New<CLLSGetReturnItemInInboxAck>();
    isWaiting = true;
    unansweredReturns.Sent(request);
    co_yield LobbyServerUtil::Send_Routine(
        New<CLLSGetReturnItemInInboxReq>(mail.m_nIndex, isAll,
                                         isAll ? 0 : mail.m_arrItemList.at(request.slot)),
        reply);
    isWaiting = false;
    if (!reply->answered()) {
        unansweredReturns.GaveUp();
        co_return Refresh();
    }
    TrytoInboxReturnItemAck(unansweredReturns.Answered(request), reply);
}

void WINDOW_InboxMail::TakeLateReceipt(const Ref<CLLSGetItemInInboxAck>& reply) {
    // Taken off before the result is looked at: a refusal answers a request too, and leaving that
    // request on the books would match later replies to the wrong one.
    const std::optional<MailRequest> request = unansweredReceipts.TakeLate();
    // A refusal changes nothing, and the view that gave up lets the player try again already.
    if (reply->m_Result != CLLSGetItemInInboxAck::ResultType::SUCCESS) return;
    if (request && Find()) return TryToGetItemsAck(*request, reply);
    AccountSection& account = DB::Account();
    const BigInteger chips = BigInteger::TryParse(reply->m_iAddMoney).value_or(0);
    const BigInteger comps = BigInteger::TryParse(reply->m_iAddComp).value_or(0);
    // Only sums above 0 are credited, so that an amount the reply does not carry starts no
    // count-up.
    if (chips > 0) Credit(account.balance, chips, INCREASETYPE::CHIP_TOPBAR);
    if (comps > 0) Credit(account.comp, comps, INCREASETYPE::VORINS_SHORT);
    if (reply->m_iAddGem > 0) Credit(account.gem, reply->m_iAddGem, INCREASETYPE::GEM_SHORT);
}

void WINDOW_InboxMail::TakeLateReturn(const Ref<CLLSGetReturnItemInInboxAck>& reply) {
    const std::optional<MailRequest> request = unansweredReturns.TakeLate();
    if (reply->m_Result != CLLSGetReturnItemInInboxAck::ResultType::SUCCESS) return;
    if (request && Find()) return TrytoInboxReturnItemAck(*request, reply);
    const BigInteger comps = BigInteger::TryParse(reply->m_iAddComp).value_or(0);
    if (comps > 0) Credit(DB::Account().comp, comps, INCREASETYPE::VORINS_SHORT);
}

void WINDOW_InboxMail::TryToGetItemsAck(const MailRequest& request, const Ref<CLLSGetItemInInboxAck>& reply) {
    using enum CLLSGetItemInInboxAck::ResultType;
    if (reply->m_Result == RET_GET_ITEM_IN_INBOX_ACK_ERR_INVAILD) {
        // The slots stay as they were, and so does the view until the mail is opened again.
        return MainScene::instance()->ShowMessageBox(GetTableText(Localize::INBOX_ERR));
    }
    // Any other failure ends silently here, without a redraw.
    if (reply->m_Result != SUCCESS) return;
    if (request.sort == ITEM) return ReceiveOne(request, *reply);
    if (request.sort == ALL) return ReceiveAll(request, *reply);
}

void WINDOW_InboxMail::TrytoInboxReturnItemAck(const MailRequest& request,
                                               const Ref<CLLSGetReturnItemInInboxAck>& reply) {
    using enum CLLSGetReturnItemInInboxAck::ResultType;
    if (reply->m_Result == RET_GET_RETURN_ITEM_IN_INBOX_ACK_ERR_INVAILD) {
        MainScene::instance()->ShowMessageBox(GetTableText(Localize::INBOX_MAIL_SENT_ERR));
    } else if (reply->m_Result == SUCCESS) {
        const BigInteger comps = BigInteger::TryParse(reply->m_iAddComp).value_or(0);
        // One sum covers the whole return, be it a single slot or all five.
        Credit(DB::Account().comp, comps, INCREASETYPE::VORINS_SHORT);
        Tell(Format(GetTableText(Localize::INBOX_RETURN_ITEM_TEXT),
                    AmountText(comps, INCREASETYPE::CHIP_SHORT)),
             nullptr);
        // RETURNALL empties all five slots, a single return only its own: slot 2 leaves 0, 1, 3
        // and 4 untouched. The loop must come before Refresh, which would otherwise draw the
        // returned items again.
        for (int i = 0; i < kSlotCount; ++i) {
            if (request.sort == RETURNALL || i == request.slot) ClearSlot(request, i);
        }
    }
    Refresh();
}
