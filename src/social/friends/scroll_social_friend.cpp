/*
 * Fills one row of the social friends and reports its buttons through static events shared by all
 * rows. The ids come from the account's SOCIAL_FRIEND list and the records from myfriendInfo;
 * OnUpdateData copies the record into info, and the click handlers send its m_usn. The right side
 * of the row shows one of two things: the call-up button for a friend who has been away long
 * enough, or else the reward amount.
 */
#include "social/friends/scroll_social_friend.h"

#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/define/localize.h"
#include "model/define/social_enums.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"

using Utils::GetTableText;

namespace {

constexpr int kDay = 24 * 3600;
// A friend away for more whole days than this can be called up.
constexpr int kCallUpDays = 2;

Ref<std::vector<int64_t>> SocialFriends() {
    const auto& lists = DB::Account().myfriendStatusInfo;
    // The key is tested before the lookup, and a missing list comes back as null, which IsInData
    // treats as empty.
    return lists.ContainsKey(FRIEND_STATUS::SOCIAL_FRIEND) ? lists[FRIEND_STATUS::SOCIAL_FRIEND] : nullptr;
}

}  // namespace

ActionList<int64_t, int>& Scroll_SocialFriend::onClickPicture() {
    static ActionList<int64_t, int> event;
    return event;
}

ActionList<int64_t, bool>& Scroll_SocialFriend::onClickUnFriend() {
    static ActionList<int64_t, bool> event;
    return event;
}

ActionList<int64_t, bool, bool>& Scroll_SocialFriend::onClickGift() {
    static ActionList<int64_t, bool, bool> event;
    return event;
}

void Scroll_SocialFriend::Init(int) {
    _strObjectName = node()->name;
    picture_.Bind(node()->Get("BgIMG/IMG_Blank"), node()->Get("BgIMG/IMG"), _strObjectName);
    UI::Button::Attach(node()->Get("BgIMG"), {this, &Scroll_SocialFriend::OnClickProfileIMG},
                       {.addScaleAni = false});
    _ulLevel = node()->Get<UxLabel>("Level/Label_Level");
    tier_.Bind(node()->Get("IcoTier"));
    _ulChip = node()->Get<UxLabel>("Label_Chips");
    _ulName = node()->Get<UxLabel>("Label_Name");
    _ulName->set_text("");
    _ulLastLoginTime = node()->Get<UxLabel>("Label_Last");
    _ulOnline = node()->Get<UxLabel>("Label_Online");
    _goBtnUnFriend = node()->Get("BtnUnfriend");
    _goBtnCallup = node()->Get("BtnCallup");
    UI::Button::Attach(_goBtnUnFriend, {this, &Scroll_SocialFriend::OnButtonDown_UnFriend}, {});
    UI::Button::Attach(_goBtnCallup, {this, &Scroll_SocialFriend::OnButtonDown_Callup}, {});
    _goReward = node()->Get("IcoReward");
    _ulReward = _goReward->Get<UxLabel>("Label");

    _goBtnUnFriend->Get<UxLabel>("Label")->set_text(GetTableText(Localize::FRIEND_UI_UNFRIEND));
    _goBtnCallup->Get<UxLabel>("Label")->set_text(GetTableText(Localize::FRIEND_CALL_UP));
    _ulOnline->set_text(GetTableText(Localize::FRIEND_ONLINE));
}

bool Scroll_SocialFriend::IsInData(int index) {
    const auto list = SocialFriends();
    return list && index >= 0 && index < std::ssize(*list);
}

void Scroll_SocialFriend::OnUpdateData() {
    // Relies on IsInData having accepted the index: the list is used here without another null
    // test, and its id must have a record in myfriendInfo.
    info = *DB::Account().myfriendInfo[SocialFriends()->at(indexOfData())];
    picture_.Show(info.m_CharInfo, info.m_usn);
    tier_.Show(info.m_nTierLevel);
    // Both amounts are held as text; one that does not parse counts as 0.
    const auto money = [](const std::string& text) { return BigInteger::TryParse(text).value_or(0); };
    _ulChip->set_text(Utils::GetMoneyStringWithColor(_ulChip, money(info.m_szAccumulateActiveChips),
                                                     INCREASETYPE::VORINS_SHORT));
    _ulName->set_text(FriendRow::Literal(info.m_szNickName));

    // Call-up and reward both start hidden, so a reused row cannot keep the one its previous
    // friend had.
    _goBtnUnFriend->SetActive(true);
    _goBtnCallup->SetActive(false);
    _goReward->SetActive(false);
    FriendRow::ShowLastSeen(info, _ulLastLoginTime, _ulOnline);
    const int now = UTCTimer::instance().serverTime();
    // The division drops part days, so the friend must have been away three full days: 259199
    // seconds give 2 and no button, 259200 give 3 and pass. The friend must also be offline, and
    // the server clock must have reached m_nSocialGiftTime.
    if (info.m_byLoginState != 1 && (now - info.m_nLoginTime) / kDay > kCallUpDays &&
        now >= info.m_nSocialGiftTime) {
        _goBtnCallup->SetActive(true);
        // Leaving here keeps the reward hidden while the call-up button is shown.
        return;
    }
    _goReward->SetActive(true);
    _ulReward->set_text(
        Utils::GetMoneyStringWithColor(_ulReward, money(info.m_szActiveChips), INCREASETYPE::VORINS_SHORT));
}

void Scroll_SocialFriend::OnButtonDown_UnFriend() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    onClickUnFriend().Raise(info.m_usn, false);
}

void Scroll_SocialFriend::OnButtonDown_Callup() {
    // Passes true as the second argument, where the gift button of Scroll_Friend passes false, so
    // a subscriber can tell a call-up from a star friend's gift.
    onClickGift().Raise(info.m_usn, true, false);
}

void Scroll_SocialFriend::OnClickProfileIMG() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    onClickPicture().Raise(info.m_usn, indexOfData());
}
