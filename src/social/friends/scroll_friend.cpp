/*
 * Fills one row of the friends list and turns its buttons into events. Init finds the child nodes,
 * wires the buttons and sets the fixed texts; OnUpdateData then copies the record at the row's
 * index into info and shows it, choosing the buttons by the friend's status. The click handlers
 * read that copy, so they act on the friend last drawn, even if the list has changed since. The
 * events are static and shared by all rows, which is why they carry the friend's m_usn.
 */
#include "social/friends/scroll_friend.h"

#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "model/define/social_enums.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "social/friends/friend_row_parts.h"
#include "social/friends/window_friends.h"
#include "ui/button.h"
#include "ui/widgets/button_caption.h"

using Utils::GetTableText;

ActionList<int64_t, int>& Scroll_Friend::onClickPicture() {
    // The static local is built on the first call, so a subscriber can register before any row
    // exists.
    static ActionList<int64_t, int> event;
    return event;
}

ActionList<int64_t, bool, bool>& Scroll_Friend::onClickGift() {
    static ActionList<int64_t, bool, bool> event;
    return event;
}

ActionList<int64_t, bool>& Scroll_Friend::onClickUnFriend() {
    static ActionList<int64_t, bool> event;
    return event;
}

ActionList<int64_t, bool>& Scroll_Friend::onClickStarConnect() {
    static ActionList<int64_t, bool> event;
    return event;
}

void Scroll_Friend::Init(int) {
    _strObjectName = node()->name;
    _RootObj = node()->GetComponent<Ux2DSprite>();
    picture_.Bind(node()->Get("BgIMG/IMG_Blank"), node()->Get("BgIMG/IMG"), _strObjectName);
    _goStarIcon = node()->Get("BgIMG/Star");
    _ulLevel = node()->Get<UxLabel>("Level/Label_Level");
    _goIconTier = node()->Get("IcoTier");
    tierIcon_.Bind(_goIconTier);
    _ulChip = node()->Get<UxLabel>("Label_Chips");
    _ulName = node()->Get<UxLabel>("Label_Name");
    _ulLastLoginTime = node()->Get<UxLabel>("Label_Last");
    _ulOnline = node()->Get<UxLabel>("Label_Online");
    _goBtnGift = node()->Get("BtnGift");
    _goGiftDS = node()->Get("BtnGift/DS");
    _goBtnUnStar = node()->Get("BtnUnstar");
    _goBtnStarConnect = node()->Get("BtnConnect");
    _goBtnUnFriend = node()->Get("BtnUnfriend");
    _goBtnStarRequestCancel = node()->Get("Request");

    UI::Button::Attach(node()->Get("BgIMG"), {this, &Scroll_Friend::OnClickProfileIMG},
                       {.addScaleAni = false});
    UI::Button::Attach(_goBtnGift, {this, &Scroll_Friend::OnButtonDown_SendGift}, {});
    // The DS child gets a handler of its own that does nothing, so it is not wired to the gift
    // event.
    UI::Button::Attach(_goGiftDS, {this, &Scroll_Friend::NoTouch}, {.addScaleAni = false});
    UI::Button::Attach(_goBtnUnStar, {this, &Scroll_Friend::OnButtonDown_UnStar}, {});
    UI::Button::Attach(_goBtnStarConnect, {this, &Scroll_Friend::OnButtonDown_StarConnect}, {});
    UI::Button::Attach(_goBtnUnFriend, {this, &Scroll_Friend::OnButtonDown_UnFriend}, {});
    UI::Button::Attach(_goBtnStarRequestCancel, {this, &Scroll_Friend::OnButtonDown_StarRequestCancel}, {});

    UI::SetButtonCaption(_goBtnGift, GetTableText(Localize::BUTTON_GIFT));
    _goBtnUnStar->Get<UxLabel>("Label")->set_text(GetTableText(Localize::FRIEND_UI_UNSTAR));
    _goBtnStarConnect->Get<UxLabel>("Label")->set_text(Format(
        "{0}{1}", GetTableText(Localize::STAR_IMAGE), ToUpper(GetTableText(Localize::BUTTON_CONNECT))));
    _goBtnUnFriend->Get<UxLabel>("Label")->set_text(GetTableText(Localize::FRIEND_UI_UNFRIEND));
    _goBtnStarRequestCancel->Get<UxLabel>("Label")->set_text(Format(
        "{0}\n{1}", GetTableText(Localize::STAR_IMAGE), ToUpper(GetTableText(Localize::REQUEST_SENT))));
    _ulOnline->set_text(GetTableText(Localize::FRIEND_ONLINE));
    _ulName->set_text("");
}

bool Scroll_Friend::IsInData(int index) {
    // std::ssize is signed, so the comparison with index mixes no unsigned value; an empty list
    // gives 0 and rejects index 0.
    return index >= 0 && index < std::ssize(WINDOW_FRIENDS::gamefriendList());
}

void Scroll_Friend::OnUpdateData() {
    // Expects an index that IsInData accepts; at() throws on one past the end. The record is
    // copied, so a later change in the list shows up here at the next update.
    info = *WINDOW_FRIENDS::gamefriendList().at(indexOfData());
    picture_.Show(info.m_CharInfo, info.m_usn);
    UpdateTierInfo(info.m_nTierLevel);

    // The money is held as text; one that does not parse is shown as 0.
    _ulChip->set_text(Utils::GetMoneyStringWithColor(_ulChip, BigInteger::TryParse(info.m_iMoney).value_or(0),
                                                     INCREASETYPE::CHIP_SHORT));
    _ulName->set_text(FriendRow::Literal(info.m_szNickName));
    _ulLevel->set_text(ToText(info.m_wLevel));
    FriendRow::ShowLastSeen(info, _ulLastLoginTime, _ulOnline);

    // A row can be filled again with another friend, so whatever the status may switch on is
    // switched off first. Otherwise a star friend's icon and gift button would stay on when the
    // row next shows a plain friend.
    for (const Handle<Node>& each : {_goStarIcon, _goBtnGift, _goGiftDS, _goBtnUnStar, _goBtnStarConnect,
                                     _goBtnUnFriend, _goBtnStarRequestCancel})
        each->SetActive(false);
    if (_RootObj) _RootObj->set_color(FriendRow::BASE_BACK_COLOR);

    // A status without a case here keeps everything switched off, and the row shows no relation
    // buttons.
    switch (FRIEND_STATUS{info.m_byStatus}) {
        using enum FRIEND_STATUS;
        case FRIEND:
        case RECEIVED_STARFRIEND:
            _goBtnUnFriend->SetActive(true);
            _goBtnStarConnect->SetActive(true);
            break;
        case SENT_STARFRIEND: _goBtnStarRequestCancel->SetActive(true); break;
        case STARFRIEND:
            if (_RootObj) _RootObj->set_color(FriendRow::STAR_BACK_COLOR);
            _goStarIcon->SetActive(true);
            _goBtnGift->SetActive(true);
            // Active until the server clock reaches m_nDayInitTime: with 5000 there, it is on at
            // 4999 and off at 5000.
            _goGiftDS->SetActive(UTCTimer::instance().serverTime() < info.m_nDayInitTime);
            _goBtnUnStar->SetActive(true);
            break;
        default: break;
    }
}

void Scroll_Friend::UpdateTierInfo(int level) {
    tierIcon_.Show(level);
}

void Scroll_Friend::OnClickProfileIMG() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // The id comes from the copy made at the last update, the position from the row as it is now.
    onClickPicture().Raise(info.m_usn, indexOfData());
}

void Scroll_Friend::OnButtonDown_SendGift() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    onClickGift().Raise(info.m_usn, false, false);
}

// Raises the same event with the same arguments as OnButtonDown_UnFriend and
// OnButtonDown_StarRequestCancel. A subscriber that must tell the three apart has to look at the
// friend's status.
void Scroll_Friend::OnButtonDown_UnStar() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    onClickUnFriend().Raise(info.m_usn, false);
}

void Scroll_Friend::OnButtonDown_StarConnect() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    onClickStarConnect().Raise(info.m_usn, false);
}

void Scroll_Friend::OnButtonDown_UnFriend() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    onClickUnFriend().Raise(info.m_usn, false);
}

void Scroll_Friend::OnButtonDown_StarRequestCancel() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    onClickUnFriend().Raise(info.m_usn, false);
}
