/*
 * Collects the chips that star friends have sent, sends gifts back and reports the result, all as
 * part of leaving the window. Each of the three buttons starts the same routine, which runs
 * Collect, then SendGiftsBack, then shows a message box whose action finally closes the window.
 * The requests run one after the other, each behind a loading circle, and a flag lets the routine
 * start once for each opening. Apart from that, a click on a sender's picture fetches that user's
 * profile and opens the window for it.
 */
#include "lobby/daily/window_star_friend_gift.h"

#include "flow/shell/main_scene.h"
#include "framework/facebook/facebook_helper.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "model/db/login.h"
#include "model/db/packet.h"
#include "model/db/server.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "net/lobby/buddies.h"
#include "net/records/friend_records.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "social/profile/window_my_profile.h"
#include "social/profile/window_other_profile.h"
#include "social/scroll_star_friend_gift_item.h"
#include "ui/button.h"
#include "ui/effects/effect_manager.h"
#include "ui/lists/scroll.h"

using Utils::GetTableText;

namespace {

constexpr int kRowCount = 6;
constexpr float kFlightSeconds = 1;

std::string DisplayName() {
    // The name that goes into the gift mail: a player who logged in through Facebook appears under
    // the name used there, and others under their nickname.
    return DB::Login().platformType.value() == LoginSection::kFacebook ? FacebookHelper::instance().userName()
                                                                       : DB::Account().nickname.value();
}

Routine SendGiftsBack() {
    const auto request = New<CLLSStarFriendGiftReq>();
    request->m_bAll = true;
    request->m_szContent = Format(GetTableText(Localize::GIFT_STAR_FRIEND_MAIL_TEXT), DisplayName());
    const auto reply = New<CLLSStarFriendGiftAck>();
    {
        // Shown for the length of this block only, so it is gone before the reply is looked at.
        const LoadingCircleShown waiting;
        co_yield LobbyServerUtil::Send_Routine(request, reply);
    }
    if (!reply->answered() || reply->m_Result != CLLSStarFriendGiftAck::ResultType::SUCCESS) co_return;

    // Marks the friends who were sent something with the server's time. Someone in the reply who
    // is not in the local friend list is passed over, since there is no record to mark.
    for (const FRIEND_GIFT_INFO& sent : reply->m_iDayInitFriendList) {
        if (!DB::Account().myfriendInfo.ContainsKey(sent.usn)) continue;
        // The two kinds of friend keep their gift time in different fields: m_bySocialFriend of 1
        // sets m_nSocialGiftTime, any other value sets m_nDayInitTime.
        FRIEND_INFO& info = *DB::Account().myfriendInfo[sent.usn];
        (info.m_bySocialFriend == 1 ? info.m_nSocialGiftTime : info.m_nDayInitTime) = reply->m_DayInitTime;
    }
}

Routine GetUserInfo(int64_t usn) {
    // Switched by hand here, not by scope: a new early exit below would have to switch it off as
    // well.
    MainScene::instance()->SetActiveLoadingCircle(true);
    // The send is handed to the wait instead of being made ahead of it, so that a quick answer
    // cannot come before anyone is waiting.
    co_yield DB::Packet().cllsGetUserInfoAck.WaitForSetValue(
        {NoOwner, [usn] { LobbyServer::instance()->Send(New<CLLSGetUserInfoReq>(usn)); }});
    const Ref<CLLSGetUserInfoAck> reply = DB::Packet().cllsGetUserInfoAck.value();
    if (reply->m_Result == CLLSGetUserInfoAck::ResultType::SUCCESS) {
        // Stored before either profile window is shown, so the new profile is in place when one
        // opens.
        DB::Server().userProfileInfo.set_value(New<USER_PROFILE_INFO>(reply->m_UserInfo));
        // The player's own number leads to their own profile window.
        if (usn == DB::Account().usn.value()) {
            WINDOW_MyProfile::Show();
        } else {
            WINDOW_OtherProfile::Show();
        }
    }
    MainScene::instance()->SetActiveLoadingCircle(false);
}

}  // namespace

void WINDOW_StarFiendGift::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    btnGiftAll = node()->Get("Bg/GameFriends/BtnGiftAll");
    // None of these buttons closes the window directly. They start the collection, and the window
    // stays up until its result has been confirmed.
    const Action<> leave(this, &WINDOW_StarFiendGift::OnButtonDown_Close);
    UI::Button::Attach(node()->Get("Black"), leave, {.addScaleAni = false});
    UI::Button::Attach(node()->Get("Bg/BtnClose"), leave, UI::kCommonButton);
    UI::Button::Attach(btnGiftAll, leave, UI::kCommonButton);

    scroll_StarFriendGift = UI::Scroll::AttachBase<Scroll_StarFriendGiftItem>(
        node()->Get("Bg/GameFriends/ScrollView"),
        {.rowCount = kRowCount, .pivot = Pivot::TopLeft, .itemName = "Player"});
    btnGiftAll->Get<UxLabel>("Label")->set_text(GetTableText(Localize::STARFRIEND_GIFT_BUTTON));
    node()->Get<UxLabel>("Bg/BottomText")->set_text(GetTableText(Localize::STARFRIEND_GIFT_COMMENT));
}

void WINDOW_StarFiendGift::OpenWindow() {
    WINDOWBase::OpenWindow();
    // Has to be cleared on every opening, or the buttons would do nothing the second time.
    isRecieve = false;
    scroll_StarFriendGift->Reset();
    // The list of listeners belongs to the row class and not to this window, so each opening adds
    // an entry that CloseWindow has to take out again.
    Scroll_StarFriendGiftItem::onClickPicture().Add(this, &WINDOW_StarFiendGift::OnClickPicture);
}

void WINDOW_StarFiendGift::CloseWindow() {
    Scroll_StarFriendGiftItem::onClickPicture().Remove(this, &WINDOW_StarFiendGift::OnClickPicture);
    WINDOWBase::CloseWindow();
}

void WINDOW_StarFiendGift::OnButtonDown_Close() {
    // Further presses while the requests are under way are ignored, so the gifts are neither
    // claimed nor returned twice.
    if (!std::exchange(isRecieve, true)) Job::Make(ReceviveAndSend());
}

Routine WINDOW_StarFiendGift::ReceviveAndSend() {
    // A failure in here ends only Collect. The gifts are sent back all the same.
    co_yield Collect();
    co_yield SendGiftsBack();
    // The box that reports a lost connection leads back to the intro, and must not be replaced. The back key
    // leaves the window open, so only a window that is no longer shown has nothing to report.
    if (!isActive() || !LobbyServer::instance()->HadBeenConnected()) co_return;
    MainScene::instance()->ShowMessageBox(GetTableText(Localize::GIFT_ALL_STAR_FRIEND_RESULT_POPUP),
                                          {this, &WINDOW_StarFiendGift::CloseSelf});
}

Routine WINDOW_StarFiendGift::Collect() {
    const auto request = New<CLLSGetStarFriendGiftAllReq>();
    // The mail numbers are copied into the request now, because the list is emptied once the reply
    // is in.
    for (const Ref<MAIL_INFO>& mail : DB::Lobby().StarFriendGiftMessage.items())
        request->m_MailIndexList.push_back(mail->m_nIndex);
    const auto reply = New<CLLSGetStarFriendGiftAllAck>();
    {
        const LoadingCircleShown waiting;
        co_yield LobbyServerUtil::Send_Routine(request, reply);
    }

    // Whatever the reply, or the lobby would offer them for ever. The server keeps what it has not paid.
    DB::Lobby().StarFriendGiftMessage.Set(New<std::vector<Ref<MAIL_INFO>>>(), false);
    DB::Account().starFriendGiftInfos.Set(New<std::vector<Ref<CHARACTER_INFO>>>(), false);
    // Nothing is credited unless the server answered, reported success and sent an amount that
    // parses.
    const auto amount = BigInteger::TryParse(reply->m_iTotalAddMoney);
    if (!reply->answered() || reply->m_Result != CLLSGetStarFriendGiftAllAck::ResultType::SUCCESS || !amount)
        co_return;

    const auto credit = [amount] {
        // Reads the balance when the effect starts, so a change made since the reply is kept: 1000
        // and a gift of 250 give 1250, but 1100 by then gives 1350.
        DB::Account().balance.Set(DB::Account().balance.value() + *amount, false);
    };
    Job::Make(EffectManager::instance()->AddChipEffect(btnGiftAll, nullptr, SortingLayerName, *amount,
                                                       DB::Account().balance.value() + *amount, nullptr,
                                                       {.startCallback = {NoOwner, credit}}));
    // The effect is a separate job, so this wait is what holds back the return gifts and the
    // message box while the chips fly.
    co_yield Seconds(kFlightSeconds);
}

void WINDOW_StarFiendGift::OnClickPicture(int64_t usn) {
    // A row that has outlived the lists has no sender.
    if (usn != 0) Job::Make(GetUserInfo(usn));
}
