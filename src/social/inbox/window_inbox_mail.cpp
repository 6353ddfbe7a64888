/*
 * Shows the chosen mail and turns the buttons on it into requests to receive, return, delete or
 * answer. RefreshUI takes the mail from the lobby data and sets every control by its type and
 * slots. A button that takes or returns something first writes the kind of request, and where
 * needed the slot, to the lobby data; Asked then bundles these with the mail, and a job carries
 * the request. Two guards keep requests from overlapping: IsWaiting, tested before a job starts,
 * and bProcessing, which stops repeated taps on the slots until the next refresh.
 */
#include "social/inbox/window_inbox_mail.h"

#include <algorithm>

#include "avatar/closet/item_offer.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/db/lobby.h"
#include "model/db/server.h"
#include "model/db/window.h"
#include "model/define/localize.h"
#include "model/tables/avatar_records.h"
#include "net/records/friend_codes.h"
#include "net/records/friend_records.h"
#include "platform/core/format.h"
#include "platform/core/incidents.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "social/inbox/mail_slot.h"
#include "social/inbox/window_inbox_write.h"
#include "social/profile/window_other_profile.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/widgets/button_caption.h"

using Utils::GetTableText;

namespace {

constexpr int64_t kHouse = 1000;
constexpr Vector3 kCloseColliderSize{50, 50, 0};

bool IsType(const MAIL_INFO& mail, MAIL_TYPE type) {
    return mail.m_sType == static_cast<int16_t>(type);
}

// Zero marks an empty slot, so one nonzero entry is enough.
bool HasAnySlot(const MAIL_INFO& mail) {
    return std::ranges::any_of(mail.m_arrItemList, [](int32_t slot) { return slot != 0; });
}

}  // namespace

ActionList<>& WINDOW_InboxMail::onClickInboxDetailClose() {
    static ActionList<> event;
    return event;
}

Handle<WINDOW_InboxMail> WINDOW_InboxMail::Find() {
    return GUIController::instance()->GetWindow<WINDOW_InboxMail>(WINDOW_KEY::inboxMail);
}

void WINDOW_InboxMail::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isDestroy = false;
    bProcessing = false;
    const Handle<Node> bg = node()->Get("Bg");

    _nickname = bg->Get<UxLabel>("Label");
    UI::Button::Attach(_nickname->node(), {this, &WINDOW_InboxMail::OnButtonDown_ShowSenderProfile},
                       {.addScaleAni = true});
    _message = bg->Get<UxLabel>("BgContents/Label");

    const Handle<Node> file = bg->Get("BgContents/File");
    for (int i = 0; i < kSlotCount; ++i) {
        // Slot nodes are named from 1 while the arrays count from 0: index 0 belongs to node "1".
        const Handle<Node> slot = file->Get(ToText(i + 1));
        const Handle<Node> button = slot->Get("BgItem");
        // The index is captured by value, so each button keeps its own slot after the loop has
        // moved on.
        _giftButton[i] = UI::Button::Attach(button, {this, [this, i] { OnButtonDown_ReceiveEach(i); }},
                                            {.addScaleAni = false});
        _giftImg[i] = button->Get<Ux2DSprite>("Item");
        _chipACompObj[i] = button->Get("ChipAComp");
        _giftChipImg[i] = _chipACompObj[i]->Get("Chip");
        _giftCompImg[i] = _chipACompObj[i]->Get("Comp");
        _giftGemImg[i] = _chipACompObj[i]->Get("Gem");
        _giftValueLabel[i] = _chipACompObj[i]->Get<UxLabel>("Label");
        _returnGift[i] = slot->Get("Return");
    }

    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_InboxMail::OnButtonDown_Close},
                       {.addScaleAni = true, .colliderSize = kCloseColliderSize});
    UI::Button::Attach(bg->Get("BtnDelete"), {this, &WINDOW_InboxMail::OnButtonDown_Delete}, {});
    _btn_reply = UI::Button::Attach(bg->Get("BtnReply"), {this, &WINDOW_InboxMail::OnButtonDown_Reply}, {});
    _btn_receive =
        UI::Button::Attach(bg->Get("BtnReceive"), {this, &WINDOW_InboxMail::OnButtonDown_ReceiveAll}, {});

    // The reward amount has its own label among the slots, and it doubles as a button. It stays
    // hidden unless RefreshUI finds a reward to take.
    m_lblErrorReward = file->Get<UxLabel>("6/ChipLabel");
    m_lblErrorReward->node()->SetActive(false);
    m_btnErrorReward = UI::Button::Attach(
        m_lblErrorReward->node(), {this, &WINDOW_InboxMail::OnButton_ReceiveReward}, {.addScaleAni = false});

    UI::SetButtonCaption(bg->Get("BtnReceive"), GetTableText(Localize::BUTTON_RECEIVE));
    bg->Get<UxLabel>("BtnReply/Label")->set_text(GetTableText(Localize::INBOX_REPLY_BUTTON));
}

void WINDOW_InboxMail::OpenWindow() {
    WINDOWBase::OpenWindow();
    RefreshUI();
}

void WINDOW_InboxMail::CloseWindow() {
    WINDOWBase::CloseWindow();
    // The sender's profile may still be on its way; without this, its arrival would open the
    // profile window after the mail was closed.
    DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_InboxMail::OpenOtherProfile);
}

void WINDOW_InboxMail::OnButtonDown_Close() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GUIController::instance()->CloseWindow(WINDOW_KEY::inboxMail);
}

void WINDOW_InboxMail::RefreshUI() {
    m_lblErrorReward->node()->SetActive(false);
    // A mail marked for deletion is not drawn again. Closing runs the list window's callback,
    // which removes the mail.
    if (DB::Lobby().deleteLobbyChoosenInboxMessage.value()) return OnButtonDown_Close();
    MailInfo = DB::Lobby().lobbyChoosenInboxMessage.value();
    // With no mail chosen, the controls keep what they showed, and the handlers that test MailInfo
    // do nothing.
    if (!MailInfo) return;
    const MAIL_INFO& mail = *MailInfo;

    _nickname->set_text(ShownText(mail, mail.m_szSenderNickName));
    _message->set_text(ShownText(mail, mail.m_szContent));
    _btn_reply->node()->SetActive(mail.m_usn_Sender != kHouse);

    bool canReceive = false;
    if (IsType(mail, MAIL_TYPE::eMAIL_TYPE_REWARD)) {
        canReceive = HasReward(mail);
        if (canReceive) {
            // A reward that does not parse as a number is shown as 0, though the label and the
            // receive button still appear, since HasReward looks just at the text.
            const auto reward = BigInteger::TryParse(mail.m_iRewardValue);
            m_lblErrorReward->set_text(Utils::GetMoneyString(reward.value_or(0), "", ""));
            m_lblErrorReward->node()->SetActive(true);
        }
    } else if (IsType(mail, MAIL_TYPE::eMAIL_TYPE_ATTACHED) || IsType(mail, MAIL_TYPE::eMAIL_TYPE_RETURN)) {
        // Mails of other types leave canReceive false, so their receive button is disabled.
        canReceive = HasAnySlot(mail);
    }
    // While another request is out, this one waits for its reply.
    ReceiveButtonEnable(canReceive && !IsWaiting());
    for (int i = 0; i < kSlotCount; ++i) ShowSlot(i);
    // This is where the latch set by OnButtonDown_ReceiveEach is released: the slots react again
    // after a refresh with no request out.
    bProcessing = IsWaiting();
}

void WINDOW_InboxMail::ShowSlot(int index) {
    const int itemIndex = MailInfo->m_arrItemList[index];
    const Ref<VIPCharacterItem> row = RowOfSlot(itemIndex);
    const MailSlot kind = KindOfSlot(row);
    _giftButton[index]->node()->SetActive(kind != MailSlot::None);
    _returnGift[index]->SetActive(false);
    // From here on the row is not null, because KindOfSlot gives None for a missing row.
    if (kind == MailSlot::None) return;

    _giftChipImg[index]->SetActive(kind == MailSlot::Chips);
    _giftCompImg[index]->SetActive(kind == MailSlot::Comps);
    _giftGemImg[index]->SetActive(kind == MailSlot::Gems);
    _chipACompObj[index]->SetActive(IsMoney(kind));
    // Money gifts have money type NONE, so the item icon is off for them and the amount group
    // takes its place.
    _giftImg[index]->node()->SetActive(row->moneyType != MONEY_TYPE::NONE);
    if (IsMoney(kind)) {
        const Handle<UxLabel> amount = _giftValueLabel[index];
        amount->set_text(Utils::GetMoneyStringWithColor(amount, row->price, INCREASETYPE::CHIP_SHORT));
        return;
    }
    // Clears the amount that a money gift of an earlier mail may have left in this slot.
    _giftValueLabel[index]->set_text("");
    ShowItemIcon(_giftImg[index]->node(), itemIndex);
    _giftImg[index]->node()->SetActive(row->moneyType != MONEY_TYPE::NONE);
    // The mark tells that a tap on this slot returns the item. The condition matches the one in
    // OnButtonDown_ReceiveEach, and the two must change together.
    _returnGift[index]->SetActive(OwnsItem(itemIndex) || IsType(*MailInfo, MAIL_TYPE::eMAIL_TYPE_RETURN));
}

void WINDOW_InboxMail::ReceiveButtonEnable(bool enable) {
    _btn_receive->SetState(enable ? UxButtonColor::State::Normal : UxButtonColor::State::Disabled, true);
}

bool WINDOW_InboxMail::ContainItemIndex(int index) const {
    return OwnsItem(index);
}

void WINDOW_InboxMail::ReceiveAllItems() {
    DB::Lobby().sortReceiveAllinboxitem.set_value(INBOX_ITEM_RECEIVE_SORT::ALL);
}

void WINDOW_InboxMail::OnButtonDown_ReceiveAll() {
    if (!MailInfo) return;
    // Disabled at once, so that a second tap cannot ask again; RefreshUI decides when it comes
    // back.
    ReceiveButtonEnable(false);
    if (IsType(*MailInfo, MAIL_TYPE::eMAIL_TYPE_RETURN)) {
        // A returned mail is handled as a whole: -1 stands for all slots where a slot index would
        // be.
        TryToItemReturn(-1);
    } else if (IsType(*MailInfo, MAIL_TYPE::eMAIL_TYPE_ATTACHED) ||
               IsType(*MailInfo, MAIL_TYPE::eMAIL_TYPE_REWARD)) {
        DB::Lobby().sortReceiveAllinboxitem.set_value(INBOX_ITEM_RECEIVE_SORT::ALL);
        TryToGetItemsReq();
    }
    SoundController::instance()->PlaySFX(UI::kButtonSound);
}

void WINDOW_InboxMail::OnButton_ReceiveReward() {
    if (!MailInfo || IsWaiting()) return;
    DB::Lobby().sortReceiveAllinboxitem.set_value(INBOX_ITEM_RECEIVE_SORT::ALL);
    TryToGetItemsReq();
}

void WINDOW_InboxMail::OnButtonDown_ReceiveEach(int index) {
    // The exchange sets the latch and tells whether it was set before, so the second of two quick
    // taps ends here.
    if (!MailInfo || std::exchange(bProcessing, true)) return;
    // An item the player already owns is returned instead of received, even from an ordinary mail
    // with attachments.
    if (OwnsItem(MailInfo->m_arrItemList.at(index)) || IsType(*MailInfo, MAIL_TYPE::eMAIL_TYPE_RETURN)) {
        TryToItemReturn(index);
    } else if (IsType(*MailInfo, MAIL_TYPE::eMAIL_TYPE_ATTACHED)) {
        DB::Lobby().sortReceiveAllinboxitem.set_value(INBOX_ITEM_RECEIVE_SORT::ITEM);
        DB::Lobby().receiveboxitemindex.set_value(index);
        TryToGetItemsReq();
    }
    SoundController::instance()->PlaySFX(UI::kButtonSound);
}

// An index of -1 gives RETURNALL, while 2, for example, gives RETURN with 2 stored as the slot.
// Both values must be in the lobby data before the request below, which reads them through Asked.
void WINDOW_InboxMail::TryToItemReturn(int index) {
    DB::Lobby().sortReceiveAllinboxitem.set_value(index == -1 ? INBOX_ITEM_RECEIVE_SORT::RETURNALL
                                                              : INBOX_ITEM_RECEIVE_SORT::RETURN);
    DB::Lobby().receiveboxitemindex.set_value(index);
    TrytoInboxReturnItemReq();
}

// Gathers the request at the moment of asking. The mail goes along as a reference of its own, so
// choosing another mail later does not change which one was asked for.
WINDOW_InboxMail::MailRequest WINDOW_InboxMail::Asked() const {
    return {MailInfo, DB::Lobby().sortReceiveAllinboxitem.value(), DB::Lobby().receiveboxitemindex.value()};
}

void WINDOW_InboxMail::TryToGetItemsReq() {
    // One request at a time: a call made while another is out is dropped, not queued.
    if (!MailInfo || IsWaiting()) return;
    Job::Make(GetItems(Asked()));
}

void WINDOW_InboxMail::TrytoInboxReturnItemReq() {
    if (!MailInfo || IsWaiting()) return;
    Job::Make(ReturnItems(Asked()));
}

void WINDOW_InboxMail::OnButtonDown_Delete() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    if (!MailInfo) return;
    // A mail that still carries items or an untaken reward cannot be deleted; the player gets a
    // message and no choice to confirm.
    const bool carries =
        HasAnySlot(*MailInfo) || (IsType(*MailInfo, MAIL_TYPE::eMAIL_TYPE_REWARD) && HasReward(*MailInfo));
    if (carries) return MainScene::instance()->ShowMessageBox(GetTableText(Localize::INBOX_DELETE_ERR_TEXT));
    const auto confirm = [this] {
        // The flag must be set before the window closes, because the list window reads it in its
        // close callback to choose between removing the mail and keeping it.
        DB::Lobby().deleteLobbyChoosenInboxMessage.set_value(true);
        CloseSelf();
    };
    MainScene::instance()->ShowMessageBox(GetTableText(Localize::INBOX_DELETE_TEXT),
                                          GetTableText(Localize::BUTTON_NO), nullptr,
                                          GetTableText(Localize::BUTTON_YES), {this, confirm});
}

void WINDOW_InboxMail::OnButtonDown_Reply() {
    // Registering gives the handle of the writing window, which is needed to pass it the mail
    // being answered.
    const Handle<WINDOW_InboxWrite> writer = WINDOW_InboxWrite::Regist();
    GUIController::instance()->OpenWindow(WINDOW_KEY::inboxWrite);
    writer->SetReply(MailInfo);
}

void WINDOW_InboxMail::OnButtonDown_ShowSenderProfile() {
    DB::Window().useTypeOfProfile2.set_value(PROFILE_USERINFO_TYPE::INBOX_USER);
    // The handler is added before the request starts, so a profile that arrives quickly is not
    // missed.
    DB::Server().userProfileInfo.onNotify.Add(this, &WINDOW_InboxMail::OpenOtherProfile);
    StartRoutine(AskSenderProfile());
    SoundController::instance()->PlaySFX(UI::kButtonSound);
}

Routine WINDOW_InboxMail::AskSenderProfile() {
    co_yield GameInfoControl::instance()->GetOtherProfileUserInfo();
    // A refusal sets no profile; the next one that arrives is not this one's.
    DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_InboxMail::OpenOtherProfile);
}

void WINDOW_InboxMail::OpenOtherProfile(Ref<USER_PROFILE_INFO>) {
    // The handler removes itself first: it serves one request, and later profile changes made
    // elsewhere must not open this window again.
    DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_InboxMail::OpenOtherProfile);
    WINDOW_OtherProfile::Show();
    MainScene::instance()->SetActiveLoadingCircle(false);
}
