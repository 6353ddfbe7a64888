/*
 * Draws one row of the inbox and handles the tap on it. The list hands the row a data index,
 * OnUpdateData takes the mail at that index, and UpdateItem redraws everything from it. A tap
 * marks an unread mail as read in the shared lobby and account data, then raises onClickDetail so
 * that the owning window can open the mail.
 */
#include "social/inbox/scroll_inbox.h"

#include <algorithm>

#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/time_text.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "net/records/friend_codes.h"
#include "net/records/friend_records.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "social/inbox/mail_slot.h"
#include "ui/button.h"
#include "ui/lists/scroll.h"
#include "ui/sprite_load_helper.h"
#include "ui/widgets/fitted_line.h"

namespace {

using UI::SpriteLoadHelper::SPRITE_ATLAS;

constexpr float kReadPlainAlpha = 0.6f;

}  // namespace

void Scroll_Inbox::Init(int) {
    _mail_Statue = node()->Get<Ux2DSprite>("Ico");
    _mail_new = node()->Get("Ico/New");
    _nickName = node()->Get<UxLabel>("Label_ID");
    _simpleMsg = node()->Get<UxLabel>("Label_Title");
    _day = node()->Get<UxLabel>("Label_Date");
    _selectOn = node()->Get("On");
    UI::Button::Attach(node(), {this, &Scroll_Inbox::OnClickDetail}, {.addScaleAni = false});
}

// OnUpdateData indexes the mails without a check of its own, so a row may load only after this
// test passes. With 3 mails, indices 0 to 2 pass and 3 is refused; a list not yet set refuses
// every index.
bool Scroll_Inbox::IsInData(int index) {
    const auto& mails = DB::Lobby().InboxMessage;
    return scroll_ && scroll_->listParent() && mails.list() && index >= 0 && index < mails.count();
}

void Scroll_Inbox::OnUpdateData() {
    item = DB::Lobby().InboxMessage[indexOfData()];
    // The row is drawn as chosen when it holds the very object the lobby has chosen, so a row
    // scrolled back into view regains its mark.
    UpdateItem(item == DB::Lobby().lobbyChoosenInboxMessage.value());
}

bool Scroll_Inbox::IsItemHasGift() const {
    return item && std::ranges::any_of(item->m_arrItemList, [](int32_t slot) { return slot != 0; });
}

void Scroll_Inbox::UpdateItem(bool bChoose) {
    if (!item) return;
    const MAIL_INFO& mail = *item;
    _nickName->SetBoldOff();
    _simpleMsg->SetBoldOff();
    _day->set_text(Utils::ToStringSpareTime(mail.m_tDestroyTime - UTCTimer::instance().serverTime()));
    _selectOn->SetActive(bChoose);

    const bool isRead = mail.m_tConfirmTime != 0;
    // Types from ATTACHED to REWARD, both ends included, get the icons for mails that carry
    // something; types outside that range get the plain pair.
    const bool isNormal = mail.m_sType < static_cast<int16_t>(MAIL_TYPE::eMAIL_TYPE_ATTACHED) ||
                          mail.m_sType > static_cast<int16_t>(MAIL_TYPE::eMAIL_TYPE_REWARD);
    const std::string_view sprite =
        isNormal ? (isRead ? "mailIcoO" : "mailIcoN") : (isRead ? "mailIcoOF" : "mailIcoF");
    _mail_Statue->set_sprite2D(UI::SpriteLoadHelper::Get2DSpriteFromAtlas(SPRITE_ATLAS::Inbox_UI, sprite));

    const bool hasGift = IsItemHasGift();
    if (isRead) {
        _mail_Statue->node()->set_localPosition(hasGift ? _yesRead_yesGift : _yesRead_noGift);
        _mail_Statue->set_alpha(hasGift ? 1 : kReadPlainAlpha);
    } else {
        _mail_Statue->node()->set_localPosition(hasGift ? _noRead_yesGift : _noRead_noGift);
        _mail_Statue->set_alpha(1);
        // The tag replaces the old text and must come before the lines below, which append the
        // sender's name to it and pass it on with the content.
        _nickName->set_text("[b]");
        _simpleMsg->set_text("[b]");
    }
    _nickName->set_text(_nickName->text() + ShownText(mail, mail.m_szSenderNickName));
    // A long letter is cut in the row; the mail window shows it whole.
    const std::string bold = _simpleMsg->text();
    if (IsFromTheHouse(mail)) {
        UI::ShowFittedMarkup(*_simpleMsg, mail.m_szContent, bold);
    } else {
        UI::ShowFittedLine(*_simpleMsg, mail.m_szContent, bold);
    }
    _mail_Statue->MakePixelPerfect();

    const bool isReward =
        mail.m_sType == static_cast<int16_t>(MAIL_TYPE::eMAIL_TYPE_REWARD) && HasReward(mail);
    // The badge depends on what the mail still carries and not on whether it was read, so a read
    // mail with an untaken gift keeps it.
    _mail_new->SetActive(mail.m_sType != static_cast<int16_t>(MAIL_TYPE::eMAIL_TYPE_NORMAL) &&
                         (hasGift || isReward));
}

void Scroll_Inbox::OnClickDetail() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    if (onClickDetail.empty() || !item) return;
    // A confirm time of zero means unread. Setting it here makes a second tap skip this block, so
    // the unread count drops once per mail and its index is queued once.
    if (item->m_tConfirmTime == 0) {
        item->m_tConfirmTime = UTCTimer::instance().localTime();
        auto& unread = DB::Account().newPostCount;
        unread.set_value(unread.value() - 1);
        DB::Lobby().inboxConfirmMessages.list()->push_back(item->m_nIndex);
    }
    onClickDetail.Raise(indexOfData());
    // Redrawn after the handlers have run, because tapping the mail that is already open makes the
    // list window redraw its row as not chosen first.
    UpdateItem(true);
}
