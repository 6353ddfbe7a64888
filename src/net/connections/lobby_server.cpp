/*
 * Runs the lobby's connection and offers a reload to a player who can't go on. Two paths lead
 * there: onUpdate adds up the time spent in a room without a game server, and a request that finds
 * the lobby connection closed starts a short job that checks again after a pause. Both end in the
 * shell's reload popup.
 */
#include "net/connections/lobby_server.h"

#include <algorithm>

#include "flow/access/game_access_control.h"
#include "flow/shell/main_scene.h"
#include "framework/scenes/scene_management_system.h"
#include "model/app/log_system.h"
#include "model/db/game.h"
#include "model/db/scene.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_network_handler.h"
#include "net/lobby/session.h"
#include "platform/core/clock.h"
#include "platform/scene/world.h"

namespace {

constexpr float kSecondsBeforeReload = 3;
constexpr std::string_view kScenesWithoutRoom[] = {
    "MainScene", "IntroScene", "LobbyScene", "DailyWheelScene", "CharacterVIPShopScene", "CharacterScene"};

// A request refused a moment before the scene changes to the intro, as a logout's last ones are, needs no
// word.
constexpr float kSecondsBeforeReloadOffer = 0.5f;

bool IsStrandedInRoom() {
    // Any scene not named in the list counts as a room, so a new scene without a game server has
    // to be added, or the reload is offered there after three seconds.
    if (std::ranges::count(kScenesWithoutRoom, World::activeScene()) > 0) return false;
    if (GameServer::instance()->HadBeenConnected() || DB::Game().isTutorialEnter.value()) return false;
    // The lesson's table has no game server, and a slow answer for a seat at a real one is no lost
    // connection.
    const Handle<GameAccessControl> access = GameAccessControl::instance();
    if (access && access->IsAskingForAGameServer()) return false;
    const auto shell = MainScene::instance();
    // An open message box makes this false, so the time starts again from zero once it closes.
    return shell && !shell->IsActiveMessageBox();
}

Routine OfferReloadToTheCutOff() {
    co_yield Seconds(kSecondsBeforeReloadOffer);
    // Looked up after the pause, since the shell, the scene and the connection may all have
    // changed during it.
    const Handle<MainScene> shell = MainScene::instance();
    const Handle<SceneManagementSystem> scenes = SceneManagementSystem::instance();
    if (!shell || !scenes || LobbyServer::instance()->HadBeenConnected() || shell->IsReloadOffered())
        co_return;
    if (scenes->state() != SceneManagementSystem::State::Idle ||
        DB::Scene().curSceneType.value() < SCENE_NAME::LobbyScene)
        co_return;
    LogSystem::LogErrorNetwork("A request found the lobby connection closed");
    shell->ShowReloadPopup();
}

}  // namespace

void LobbyServer::OnSendWithoutConnection() {
    // One job at a time: several requests refused within the same half second lead to a single
    // offer.
    if (!reloadOffer_ || !reloadOffer_->isRunning()) Job::Make(reloadOffer_, OfferReloadToTheCutOff());
}

void LobbyServer::Initialize(std::string host, int port) {
    const auto handler = New<LobbyNetworkHandler>();
    handler->Register(*this);
    ServerConnection::Initialize(handler, "Lobby", std::move(host), port);
}

void LobbyServer::SendKeepAliveAck() {
    Send(New<CLLSKeepAliveAck>());
}

void LobbyServer::onUpdate() {
    // One frame that is not stranded clears the sum: after 2.9 seconds and one such frame, the
    // full three seconds are needed again.
    disconnectedTime_ = IsStrandedInRoom() ? disconnectedTime_ + Clock::deltaTime() : 0;
    if (disconnectedTime_ <= kSecondsBeforeReload) return NetworkBase::onUpdate();

    LogSystem::LogErrorNetwork(Format("disconnectedTime:{0}", disconnectedTime_));
    // The shell exists here, as the sum is above zero only if IsStrandedInRoom found one in this
    // same frame.
    MainScene::instance()->ShowReloadPopup();
}

void LobbyServer::OnAppQuit() {
    if (Disconnect(false)) Log(LogTypeEx::Log, "OnAppQuit LobbyServer::Disconnect");
    NetworkBase::OnAppQuit();
}

void LobbyServer::OnTeardown() {
    if (Disconnect(false)) Log(LogTypeEx::Log, "소멸자 LobbyServer::Disconnect");
    NetworkBase::OnTeardown();
}
