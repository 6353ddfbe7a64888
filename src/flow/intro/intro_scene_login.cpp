/*
 * Logs in with the identity held in DB::Login and gathers the account data for the states that
 * follow. Login waits for the server's reply, fetches avatar, unlocked games and offers one after
 * another, and then writes the reply into DB::Account. After the tournament check and the calls to
 * the web lobby it moves on to UPDATE_ADDRESS. A refusal goes to OnLoginRefused, which picks a new
 * automatic login, a retry, a popup or the closing of the connections.
 */
#include "flow/intro/intro_scene.h"
#include "flow/shell/main_scene.h"
#include "flow/web_form.h"
#include "framework/facebook/facebook_helper.h"
#include "framework/log/debug.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "lobby/slot_play_counter.h"
#include "lobby/window_channel.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/login.h"
#include "model/db/native.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "model/game_config.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "net/lobby/avatar.h"
#include "net/lobby/session.h"
#include "net/lobby/store.h"
#include "net/records/account_codes.h"
#include "platform/core/incidents.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/node.h"
#include "shop/offer_info.h"

using Utils::GetTableText;

namespace {

constexpr float kDuplicateRetrySeconds = 3;
constexpr uint8_t kBrandOffer = 3;
constexpr uint8_t kHotOffer = 4;

void SendLogin() {
    // The character's node has to go first, since its handle is read from the account that is
    // replaced on the next line.
    if (const Handle<Node> character = DB::Account().character.value()) character->Destroy();
    DB::ReplaceAccount();

    const auto request = New<CLLSLoginReq>();
    request->m_szDeviceID = DB::Native().uuid.value();
    request->m_nPlatformType = DB::Login().platformType.value();
    request->m_szPlatformID = DB::Login().platformID.value();
    request->m_szPlatformAccessToken = DB::Login().platformAccessToken.value();
    request->m_szUDID = DB::Native().udid.value();
    request->m_byMarketType = static_cast<uint8_t>(MARKET_TYPE::eMARKET_TYPE_GOOGLE);
    request->m_szClientVer = GameConfig::instance().clientVersion;
    LobbyServer::instance()->Send(request);
}

void CloseConnections() {
    GameServer::instance()->Disconnect(false);
    LobbyServer::instance()->Disconnect(false);
}

// The closet's scenes store the replies.
Routine FetchAvatar(int64_t usn) {
    // The two requests run in turn: the inventory is asked for once the character infos have been
    // set.
    co_yield DB::Account().characterInfos.WaitForSetValue(
        {NoOwner, [usn] { LobbyServer::instance()->Send(New<CLLSGetUserCharacterInfoReq>(usn)); }});
    co_yield DB::Account().inventoryInfos.WaitForSetValue(
        {NoOwner, [usn] { LobbyServer::instance()->Send(New<CLLSGetUserInventoryListReq>(usn)); }});
}

Routine FetchUnlockedGames() {
    const auto reply = New<CLLSGetGameUnLockListAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGetGameUnLockListReq>(), reply);
    DB::Packet().cllsGetGameUnLockListAck.set_value(reply);
}

// Type 4 fills sHotOfferInfo and any other type fills sVorinOfferInfo, so Login's two calls, with
// 4 and with 3, fill one value each.
Routine FetchOffer(uint8_t type) {
    const auto reply = New<CLLSUserOfferInfoAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSUserOfferInfoReq>(type), reply);
    // Stays null if the server did not answer or reported no success. The null is stored too, so
    // that an offer from an earlier login does not linger.
    Ref<SOfferInfo> offer;
    if (reply->answered() && reply->m_Result == CLLSUserOfferInfoAck::ResultType::SUCCESS)
        offer = New<SOfferInfo>(reply.get());
    (type == kHotOffer ? DB::Packet().sHotOfferInfo : DB::Packet().sVorinOfferInfo).set_value(offer);
}

Routine TellWebLobby(int64_t usn) {
    WebForm::Fields fields{{"USN", std::to_string(usn)}};
    co_yield WebForm::Post(GameConfig::instance().wepApiProcessURL(), fields);

    const std::string pushToken = StoredSettings::GetString("FIRE_BASE_TOKEN");
    // Without a push token only the registration is left out; the first post has already been
    // made.
    if (pushToken.empty()) co_return Debug::Log("Not find is PushId");
    // The field list is used again, so the second post carries both USN and PushID.
    fields.emplace_back("PushID", pushToken);
    co_yield WebForm::Post(GameConfig::instance().wepRegisterPushIdURL(), fields);
}

}  // namespace

Routine IntroScene::Login() {
    const Handle<MainScene> shell = MainScene::instance();
    shell->DestroySplash();
    shell->ShowLoadingBar(true);
    shell->StartLoadingBarText(GetTableText(Localize::LOADING_TEXT_LOGGING_IN));

    // Read before the request and once more right after the reply, so that Synchronize can relate
    // the server's time to the span between the two. The second reading must stay ahead of the
    // fetches below, or their duration would count as part of the login.
    const int requestTime = UTCTimer::instance().localTime();
    co_yield DB::Packet().cllsLoginAck.WaitForSetValue(&SendLogin);

    // A copy: when another device logs in, its notice is read into the stored message.
    const auto reply = New<CLLSLoginAck>(*DB::Packet().cllsLoginAck.value());
    if (reply->m_Result != CLLSLoginAck::ResultType::SUCCESS) {
        co_yield OnLoginRefused(reply);
        co_return;
    }
    Log(LogTypeEx::Log, "CLLSLoginAck.ResultType.SUCCESS");
    const int responseTime = UTCTimer::instance().localTime();

    if (reply->m_byGender != 0) co_yield FetchAvatar(reply->m_usn);
    co_yield FetchUnlockedGames();
    co_yield FetchOffer(kHotOffer);
    co_yield FetchOffer(kBrandOffer);

    UTCTimer::instance().Synchronize(requestTime, responseTime, reply->m_nServerLocalTime);
    DB::Account().SetReserveRewardTime.set_value(reply->m_nServerLocalTime);
    // If the reply cannot be taken over, the routine stops here with the reload popup. No next
    // state is set, so the tournament and web lobby steps do not run on a half-filled account.
    if (!Guarded("the login reply", [&] { DB::Account().SetValues(*reply); }))
        co_return shell->ShowReloadPopup();

    co_yield SlotPlayCounter::instance().InitSlotTournamentInfo();
    WINDOW_Channel::GetCurrentTournamentGame();
    // A remembered game counts only for the tournament it was stored with. If 7 is remembered and
    // the server reports 8, the entry is reset; if both are 8, it is kept.
    if (WINDOW_Channel::s_CURRENT_TOURNAMENT_GAME_INDEX != DB::Packet().slotTournamentInfo.value()->m_Index)
        WINDOW_Channel::SetCurrentTournamentGame(0, 0, 0, false);
    co_yield TellWebLobby(reply->m_usn);
    DB::Table().BuildGameLockTable();
    fsm.SetNextState(State::UPDATE_ADDRESS);
}

// Login ends as soon as this routine does, so the way onwards rests on the branch taken. An
// invalid user leads to AUTO_LOGIN and a duplicate login back to LOGIN; the other branches set no
// next state.
Routine IntroScene::OnLoginRefused(Ref<CLLSLoginAck> reply) {
    using enum CLLSLoginAck::ResultType;
    LogFormat(LogTypeEx::Error, "CLLSLoginAck.ResultType.{0}", reply->m_Result);
    switch (reply->m_Result) {
        case RET_CLLS_LOGIN_ACK_ERR_INVALID_USER:
            // Neither identity may log in by itself again.
            if (DB::Login().platformType.value() == LoginSection::kApple)
                StoredSettings::DeleteKey(kAppleLogin);
            // AUTO_LOGIN is set from the logout's callback. Were the session still open, AutoLogin
            // would pick up the same Facebook user and be refused again.
            FacebookHelper::instance().RequestLogOut({this, [this] { fsm.SetNextState(State::AUTO_LOGIN); }});
            break;
        case RET_CLLS_LOGIN_ACK_ERR_LOGIN_DUPLE_USER:
            // DB::Login is left as it is, so after three seconds LOGIN sends the same identity
            // again, and it does so for as long as the server gives this answer.
            co_yield Seconds(kDuplicateRetrySeconds);
            fsm.SetNextState(State::LOGIN);
            break;
        case RET_CLLS_LOGIN_ACK_ERR_DUPLE_ANOTHER_USER:
            Log(LogTypeEx::GoToIntroScenePopup,
                "Connection lost\nAnother device is connecting to this game.");
            // CloseConnections is handed over as the button's action, so the connections stay open
            // until the player presses reconnect. The two cases below close them at once.
            MainScene::instance()->ShowMessageBox(
                GetTableText(Localize::MULTIPLE_CONNECT_ERR), GetTableText(Localize::DEVICE_CONNECT_ERR),
                GetTableText(Localize::BUTTON_RECONNECT), &CloseConnections);
            break;
        case RET_CLLS_LOGIN_ACK_ERR_DB_FAIL:
            Log(LogTypeEx::GoToIntroScenePopup, "Connection lost\nDB Error.");
            CloseConnections();
            break;
        case RET_CLLS_LOGIN_ACK_ERR_MAX_USER:
            Log(LogTypeEx::GoToIntroScenePopup, std::string(12, ' '));
            CloseConnections();
            break;
        default: MainScene::instance()->ShowReloadPopup();
    }
}
