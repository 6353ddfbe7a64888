/*
 * Takes the player from a finished login to the daily wheel or the lobby, through a chain of
 * states that each set the next one. A typical routine sends a request, waits for the reply and
 * stores it in DB::Account or DB::Packet before it moves on. The path runs from the address
 * through friends, purchases, notices and matching info to the daily info. GetUserDailyInfo ends
 * the chain by changing the scene instead of setting a state.
 */
#include <algorithm>

#include "flow/access/game_access_control.h"
#include "flow/event_shop.h"
#include "flow/hidden_notices.h"
#include "flow/info/game_info_control.h"
#include "flow/intro/intro_scene.h"
#include "flow/lobby/lobby_scene.h"
#include "flow/shell/main_scene.h"
#include "flow/web_form.h"
#include "framework/log/debug.h"
#include "framework/utils/texts.h"
#include "framework/web/web_texture_cache.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/native.h"
#include "model/db/packet.h"
#include "model/db/window.h"
#include "model/define/localize.h"
#include "model/game_config.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "net/lobby/matching.h"
#include "net/lobby/rewards.h"
#include "net/lobby/store.h"
#include "platform/core/answer.h"
#include "platform/core/incidents.h"
#include "platform/core/parse.h"
#include "platform/core/share_each.h"

namespace {

using Notice = Web_NoticeList_JsonWebData;

void KeepNotices(const WebData& reply) {
    Debug::Log("notice : " + reply.ResultData.Dump());
    auto notices = ReadWebRecord<std::vector<Notice>>(reply.ResultData["Notices"]);
    // Has to come before the list is dereferenced. A refused reply, or one whose Notices cannot be
    // read, is logged and leaves the stored notices as they were.
    if (!reply.succeeded() || !notices) return WebForm::LogRefusal(reply);

    // Hidden notices are dropped before anything is stored, so GetNoticeInfoList loads no pictures
    // for them.
    HiddenNotices::DropFrom(*notices);
    for (Notice& notice : *notices) {
        // A link notice brings its read count as text: "12" becomes 12, and text that is not a
        // number becomes 0. Other types keep the readCount they were read with.
        if (notice.Type == "link") notice.readCount = TryParseInt(notice.LinkReadCnt).value_or(0);
        DB::Account().listNoticeInfo.push_back(New<Notice>(notice));
    }
}

}  // namespace

Routine IntroScene::UpdateAddress() {
    MainScene::NETWORK_DISCONNECT_STATE = 0;
    MainScene::INTRO_EFFECT_STATE = 0;
    co_yield NextFrame;

    DB::Native().myAddress.set_value("");
    DB::Native().mContury.set_value("");
    // Nothing waits for an answer here, so the friends step follows whatever the server makes of
    // the request.
    LobbyServer::instance()->Send(New<CLLSUpdateAreaReq>("", ""));
    fsm.SetNextState(State::UPDATE_FRIENDS);
}

Routine IntroScene::UpdateFriends() {
    MainScene::instance()->StartLoadingBarText(Utils::GetTableText(Localize::LOADING_TEXT_FRIEND_LIST));
    co_yield GameInfoControl::instance()->GetFriendListInfo();
    fsm.SetNextState(State::GET_PURCHASE_ONETIME_PACKAGE);
}

Routine IntroScene::UpdateTournamentInfo() {
    fsm.SetNextState(State::GET_PURCHASE_ONETIME_PACKAGE);
    co_yield NextFrame;
}

Routine IntroScene::GetPurchaseOnTimePackage() {
    // Despite its name this value holds the server's reply: the list of bought products is read
    // from it once the wait is over.
    co_yield DB::Packet().cllsGetOnlyOnePurchaseListReq.WaitForSetValue(
        [] { LobbyServer::instance()->Send(New<CLLSGetOnlyOnePurchaseListReq>()); });
    // The ids are collected in a new list and handed over with a single set_list, so the account
    // does not hold a half-filled one in between.
    const auto bought = New<std::vector<std::string>>();
    for (const auto& purchase : DB::Packet().cllsGetOnlyOnePurchaseListReq.value()->m_ProductIDList) {
        bought->push_back(purchase.m_szProductId);
        Debug::Log("Purchase List : " + purchase.m_szProductId);
    }
    DB::Account().onlyOnePackageList.set_list(bought);

    const auto limited = New<CLLSLimitTimeItemListAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSLimitTimeItemListReq>(), limited);
    DB::Account().limitTimePakages.set_list(ShareEach(limited->m_LimitTimeItemList));

    co_yield EventShop::Fetch();
    for (const auto& banner : DB::Account().eventPayList.items()) {
        for (const auto& push : EventShop::PushCandidates(*banner)) {
            Debug::LogFormat("Sale notification in {0} h, not scheduled : {1}", push.mhour, push.msg);
        }
    }
    // Ends the text that UpdateFriends started, which stays up through the purchase, limited-time
    // and event requests.
    MainScene::instance()->StopLoadingBarText();
    fsm.SetNextState(State::GET_NOTICE_INFO);
}

Routine IntroScene::GetNoticeInfoList() {
    const std::string url = GameConfig::instance().NoticeListInfo();
    // Without an address the chain jumps past GET_MATCH_INFO as well, so matchingInfo is not
    // requested on this path.
    if (url.empty()) co_return fsm.SetNextState(State::GET_USER_DAILYINFO);

    const Answer<WebData> reply;
    co_yield WebForm::Post(url, {{"USN", std::to_string(DB::Account().usn.value())}}, reply.Receiver());
    // A missing reply does not hold up the start: nothing is added, and the routine goes on with
    // the notices it has.
    if (reply.hasArrived()) KeepNotices(reply.value());

    // The cache keeps the pictures for the lobby's notice windows.
    const std::vector<Ref<Notice>> notices = DB::Account().listNoticeInfo;
    // The loop walks a copy of the list, because the routine is suspended at each picture and the
    // list in DB::Account could change meanwhile. The pictures are loaded one after another, so a
    // long list delays the next state.
    for (const Ref<Notice>& notice : notices) co_yield WebTextureCache::instance()->GetTexture(notice->Image);
    fsm.SetNextState(State::GET_MATCH_INFO);
}

Routine IntroScene::GetSlotMatchingInfoReq() {
    const auto reply = New<CLLSGetSlotMatchingProfileInfoAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGetSlotMatchingProfileInfoReq>(), reply);
    // Null stands for a request that was not answered, so readers have to test matchingInfo before
    // they use it.
    DB::Packet().matchingInfo.set_value(
        reply->answered() ? New<SLOT_USER_MATCHING_INFO>(reply->m_MatchingInfo) : nullptr);
    fsm.SetNextState(State::GET_USER_DAILYINFO);
}

Routine IntroScene::GetUserDailyInfo() {
    // Once bloginSuccess is set the request is skipped, and the daily values already in
    // DB::Account stay in force.
    if (!DB::Account().bloginSuccess.value()) {
        const auto daily = New<CLLSGetUserDailyInfoAck>();
        co_yield LobbyServerUtil::Send_Routine(New<CLLSGetUserDailyInfoReq>(), daily);
        DB::Account().SetValues(*daily);
    }

    const auto stored = New<CLLSGetUserInfoInDbAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGetUserInfoInDbReq>(), stored);
    // Both tests must hold before anything is written. An unanswered request, or a comp that is
    // not a number, leaves comp, exp and level as they were, so the three change together or not
    // at all.
    if (const auto comp = BigInteger::TryParse(stored->m_iComp); comp && stored->answered()) {
        DB::Account().comp.Set(*comp, false);
        DB::Account().exp.Set(stored->m_iExp, false);
        DB::Account().level.Set(stored->m_sLevel, false);
    }

    DB::Window().showSlotsScene.set_value(false);
    // Either reward alone is enough to open the daily wheel; the lobby comes up directly only if
    // both are false.
    LobbyScene::IsStarFriendGift = DB::Account().dailyBonus.value() || DB::Account().isMileageReward.value();
    if (LobbyScene::IsStarFriendGift) co_return GameAccessControl::instance()->GoToDailyWheel();
    GameAccessControl::instance()->GoToLobby();
}
