/*
 * Takes the start-up from the version check through the choice of a lobby server and the
 * connection to it, up to the device's identifiers and PATCHING. The states pass data through
 * DB::Server() and DB::Native(): VersionCheck stores versionInfo for the notice and the store
 * visit, and GetServerList stores the server that LobbyServerConnect uses. A state ends either by
 * naming the next one or by leaving a message box up with no successor. The protocol check after
 * connecting can still send the player back to the update offer.
 */
#include "flow/intro/intro_scene.h"
#include "flow/shell/main_scene.h"
#include "flow/start/table_loader.h"
#include "flow/web_form.h"
#include "framework/log/debug.h"
#include "framework/native/native_plugin_controller.h"
#include "framework/utils/texts.h"
#include "framework/utils/updates.h"
#include "model/db.h"
#include "model/db/application.h"
#include "model/db/native.h"
#include "model/db/packet.h"
#include "model/db/server.h"
#include "model/define/localize.h"
#include "model/game_config.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "platform/app/application.h"
#include "platform/core/answer.h"
#include "platform/core/clock.h"
#include "platform/core/parse.h"
#include "platform/core/random.h"
#include "platform/core/text.h"

using Utils::GetTableText;

namespace {

using Server = Web_ServerList_JsonWebData;

constexpr float kResendSeconds = 3;
constexpr float kConnectSeconds = 5;
// Counts servers of all types together, before they are sorted.
constexpr size_t kFewestServers = 3;

// Only the third field of a version counts.
std::optional<int> BuildOf(std::string_view version) {
    // "1.4.27" gives 27, and "1.4" gives nothing. Since the first two fields are ignored, "2.0.5"
    // and "1.9.5" count as equal.
    const std::vector<std::string> fields = Split(version, '.');
    return fields.size() < 3 ? std::nullopt : TryParseInt(fields[2]);
}

void ShowStatus(Localize text) {
    MainScene::instance()->ShowLoadingBarText(true);
    MainScene::instance()->StartLoadingBarText(GetTableText(text));
}

// Ends when a button is pressed: true for the update, false for the way out that `canWait` offers.
Routine OfferUpdate(bool canWait, Action<bool> onChosen) {
    const Answer<bool> wantsUpdate;
    // Makes the action for one button. It holds the receiver by value, so it does not depend on
    // this local lambda.
    const auto choose = [receiver = wantsUpdate.Receiver()](bool choice) {
        return Action<>{NoOwner, [receiver, choice] { receiver(choice); }};
    };
    MainScene::Box box{
        .title = GetTableText(Localize::TITLE_NEW_VERSION_UPDATE),
        .message = GetTableText(canWait ? Localize::NEW_UPDATE_SLELCT_TEXT : Localize::NEW_UPDATE_TEXT),
        .right = {GetTableText(Localize::BUTTON_UPDATE), choose(true)},
        .nalia = MSGBOX_NALIA_TYPE::NALIA_AND_SOUND};
    // Without this button the box offers only the update, so the answer can only be true.
    if (canWait) box.left = {GetTableText(Localize::BUTTON_LATER), choose(false)};
    MainScene::instance()->ShowBaseMessageBox(box);
    co_yield wantsUpdate.Arrival();
    onChosen(wantsUpdate.value());
}

void PreselectLobbyServer() {
    const Handle<MainScene> shell = MainScene::instance();
    int index = 0;
    // With liveServerIP a random server is taken and confirmed at once, so
    // LobbyServerSelectConfirm has nothing to wait for. Otherwise the first server is only the
    // default while the lists are shown.
    if (GameConfig::instance().liveServerIP) {
        index = Random::Range(0, DB::Server().lobbyServerInfo.count());
        shell->_isServerSelectConfirm = true;
    } else {
        shell->ShowServerList(index);
        shell->ShowTimeScaleList(0);
    }
    // Needs at least one lobby server, which TakeServerList has made sure of by returning true.
    DB::Server().curlobbyServerInfo.set_value(DB::Server().lobbyServerInfo[index]);
}

}  // namespace

Routine IntroScene::VersionCheck() {
    const Handle<MainScene> shell = MainScene::instance();
    shell->StartLoadingBarText(GetTableText(Localize::LOADING_TEXT_CHECK_VER));
    // Cleared first because the value is kept outside the scene and a run may follow an earlier
    // one.
    TableLoader::isSelectUpdate = false;

    const std::string clientVersion = GameConfig::instance().clientVersion;
    const Answer<WebData> reply;
    co_yield WebForm::Post(
        GameConfig::instance().clientVersionURL(),
        {{"Ver", clientVersion}, {"UUID", DB::Native().uuid.value()}, {"UDID", DB::Native().udid.value()}},
        reply.Receiver());
    const auto info =
        ReadWebRecord<Ref<Web_ConfigVersion_JsonWebData>>(reply.value().ResultData).value_or(nullptr);
    // A refused reply and one without a readable record are treated alike: the player gets the
    // reload popup.
    if (!reply.value().succeeded() || !info) {
        WebForm::LogRefusal(reply.value());
        co_return shell->ShowReloadPopup();
    }
    DB::Server().versionInfo.set_value(info);
    // A closed service comes before any comparison of versions, so even an up-to-date client sees
    // the notice.
    if (info->OpenYN == 0) co_return fsm.SetNextState(State::SHOW_SERVER_NOTIFY);

    // Spaces are removed from the client's own version before its build is read.
    const std::optional<int> own = BuildOf(Replace(clientVersion, " ", ""));
    const std::optional<int> latest = BuildOf(info->Version);
    const std::optional<int> forced = BuildOf(info->ForcedUpdateVersion);
    // Tested before the line below, so a client that is current gets through even when
    // ForcedUpdateVersion cannot be read.
    if (own && latest && *own >= *latest) co_return fsm.SetNextState(State::GET_SERVER_LIST);
    if (!own || !latest || !forced) co_return shell->ShowReloadPopup();
    // The update is optional only above the forced build. With own 27 and latest 30, a forced
    // build of 25 lets the player wait, while 27 makes the update mandatory.
    TableLoader::isSelectUpdate = *forced < *own;
    fsm.SetNextState(TableLoader::isSelectUpdate ? State::SHOW_SELECT_MARKET : State::SHOW_MARKET);
}

Routine IntroScene::ShowMarket() {
    co_yield OfferUpdate(false, nullptr);
    co_yield VisitMarket();
    // Coming back from the store leads to the same offer again, so this state has no way on to the
    // server list.
    fsm.SetNextState(State::SHOW_MARKET);
}

Routine IntroScene::showSelectMarket() {
    const Answer<bool> wantsUpdate;
    co_yield OfferUpdate(true, wantsUpdate.Receiver());
    // Putting the update off continues as if the version were current.
    if (!wantsUpdate.value()) co_return fsm.SetNextState(State::GET_SERVER_LIST);
    co_yield VisitMarket();
    fsm.SetNextState(State::SHOW_SELECT_MARKET);
}

// Ends when the player is back. On a desktop the store takes the focus without pausing the game.
Routine IntroScene::VisitMarket() {
    // The record may be absent, since ShowServerVersionNotify can lead here when the version check
    // was skipped.
    const auto version = DB::Server().versionInfo.value();
    Utils::moveToMarket(version ? version->UpdateLink : "");
    const int64_t lastPause = DB::Application().pausedTime.value();
    // The first wait ends when the player has left, seen either by lost focus or by a new pause
    // time. The pause time also catches an absence that began and ended between two checks of the
    // focus. The second wait is for the return.
    co_yield WaitWhile(
        [&] { return Application::hasFocus() && DB::Application().pausedTime.value() == lastPause; });
    co_yield WaitUntil(&Application::hasFocus);
}

Routine IntroScene::ShowServerNotify() {
    // The notice arrives with line breaks written as a backslash and an n, which become real ones
    // here. VersionCheck has stored versionInfo before it chooses this state.
    const std::string notice = Replace(DB::Server().versionInfo.value()->Notice, "\\n", "\n");
    co_return MainScene::instance()->ShowMessageBox(notice, GetTableText(Localize::BUTTON_QUIT),
                                                    &Application::Quit);
}

Routine IntroScene::GetServerList() {
    // The configured test servers replace the whole request, and the confirmation is skipped as
    // well.
    if (GameConfig::instance().notServerList) {
        DB::Server().curlobbyServerInfo.set_value(GameConfig::instance().TestLobbyServer());
        DB::Server().gameServerInfo.Add(GameConfig::instance().TestGameServer());
        DB::Server().gameServerInfo.Add(GameConfig::instance().TestGameServer2());
        co_return fsm.SetNextState(State::LOBBY_SERVER_CONNECT);
    }

    // A lobby server chosen in an earlier run is kept and counts as confirmed, so the list is not
    // requested again.
    if (DB::Server().curlobbyServerInfo.value()) {
        MainScene::instance()->_isServerSelectConfirm = true;
    } else {
        const Answer<WebData> reply;
        // Repeats every three seconds only while no reply arrives. A reply that refuses ends the
        // loop too and is dealt with by TakeServerList.
        while (true) {
            co_yield WebForm::Post(GameConfig::instance().serverListURL(),
                                   {{"Ver", GameConfig::instance().clientVersion}}, reply.Receiver());
            if (reply.hasArrived()) break;
            co_yield Seconds(kResendSeconds);
        }
        if (!TakeServerList(reply.value())) co_return;
        PreselectLobbyServer();
    }
    co_yield LobbyServerSelectConfirm();
}

// False, with a message box up, unless there is a lobby server to choose.
bool IntroScene::TakeServerList(const WebData& reply) {
    const Handle<MainScene> shell = MainScene::instance();
    const auto servers = ReadWebRecord<std::vector<Server>>(reply.ResultData["Servers"]);
    if (!reply.succeeded() || !servers) {
        WebForm::LogRefusal(reply);
        shell->ShowReloadPopup();
        return false;
    }

    ServerSection& model = DB::Server();
    // Both lists are emptied first, or a repeated request would add the same servers again.
    model.lobbyServerInfo.Clear();
    model.gameServerInfo.Clear();
    if (servers->size() < kFewestServers) {
        shell->ShowMessageBox(GetTableText(Localize::IS_NOT_SERVER_LIST_MSG), &Application::Quit);
        return false;
    }
    for (const Server& server : *servers) {
        if (server.serverType == Server::kLobbyServer) model.lobbyServerInfo.Add(New<Server>(server));
        if (server.serverType == Server::kGameServer) model.gameServerInfo.Add(New<Server>(server));
        // The web lobby is not put in a list: its domain becomes the base address for web
        // requests. If there are several, the last with a domain wins.
        if (server.serverType == Server::kWebLobby && !server.domain.empty()) {
            GameConfig::instance().BASE_URL = server.domain;
        }
    }
    // Enough servers may arrive without a lobby server among them; that case gets the reload
    // popup, not the quit box above.
    if (model.lobbyServerInfo.count() == 0) shell->ShowReloadPopup();
    return model.lobbyServerInfo.count() > 0;
}

Routine IntroScene::LobbyServerSelectConfirm() {
    const Handle<MainScene> shell = MainScene::instance();
    // The confirmation comes from PreselectLobbyServer, from a server kept earlier, or through the
    // shell. With autoLogin it is not needed.
    co_yield WaitUntil([&] { return GameConfig::autoLogin || shell->_isServerSelectConfirm; });
    shell->HideServerList();
    shell->HideTimeScaleList();
    fsm.SetNextState(State::LOBBY_SERVER_CONNECT);
}

Routine IntroScene::LobbyServerConnect() {
    ShowStatus(Localize::LOADING_TEXT_CONNECT_SERVER);
    const Handle<LobbyServer> lobby = LobbyServer::instance();
    const Ref<Server> server = DB::Server().curlobbyServerInfo.value();
    lobby->Initialize(server->ip, server->port);
    co_yield NextFrame;

    lobby->Connect();
    const double deadline = Clock::realTime() + kConnectSeconds;
    co_yield WaitUntil([&] { return lobby->HadBeenConnected() || Clock::realTime() > deadline; });
    // The wait ends on a connection or after five seconds, so the connection has to be tested
    // again to tell which it was.
    if (!lobby->HadBeenConnected()) co_return MainScene::instance()->ShowReloadPopup();
    fsm.SetNextState(State::SHOW_SERVER_VERSION_NOTIFY);
}

Routine IntroScene::ShowServerVersionNotify() {
    ShowStatus(Localize::LOADING_TEXT_PROTOCOL_VERSION);
    // The request is handed to the wait for its reply; the result below is read only after that
    // wait.
    co_yield DB::Packet().cllsServerInfoAck.WaitForSetValue(
        [] { LobbyServer::instance()->Send(New<CLLSServerInfoReq>(Common::PROTOCOL_VER)); });
    // A refused protocol version leads to the mandatory update, even if the version check let this
    // client through.
    if (DB::Packet().cllsServerInfoAck.value()->m_Result != CLLSServerInfoAck::ResultType::SUCCESS) {
        co_return fsm.SetNextState(State::SHOW_MARKET);
    }
    fsm.SetNextState(State::UPDATE_UUID);
}

// Asks for the two identifiers one after the other, and goes on to PATCHING only when both have
// arrived and are stored.
Routine IntroScene::UpdateUUID() {
    const Answer<std::string> uuid;
    NativePluginController::instance()->RequestUUID(uuid.Receiver());
    co_yield uuid.Arrival();
    DB::Native().uuid.set_value(uuid.value());

    const Answer<std::string> advertisingId;
    NativePluginController::instance()->RequestAID(advertisingId.Receiver());
    co_yield advertisingId.Arrival();
    DB::Native().udid.set_value(advertisingId.value());
    fsm.SetNextState(State::PATCHING);
}

Routine IntroScene::InputUUID() {
    Debug::Log("InputUUID");
    // Does not request the identifier itself: it waits until something else sets the same value
    // that UpdateUUID fills, then hides the input.
    co_yield DB::Native().uuid.WaitForSetValue();
    MainScene::instance()->HideInputUUID();
    fsm.SetNextState(State::PATCHING);
}
