/*
 * Handles focus, pause and quit for MainController. Pause stores the time, and Resume measures the
 * gap and acts only if it reaches kLongPause. It then either keeps the lobby connection alive or
 * drops both connections and returns to the intro. The stored time and the comeback flag live in
 * DB, so they outlast each callback.
 */
#include "flow/access/game_access_control.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "lobby/window_lobby.h"
#include "model/app/main_controller.h"
#include "model/db/application.h"
#include "model/db/lobby.h"
#include "model/define/const_value.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "platform/core/calendar.h"
#include "platform/device/facebook.h"

namespace {

constexpr TimeSpan kLongPause(0, 0, Define::ConstValue::SERVER_KEEPALIVE_SEC);

// At the quit, a connection that has heard of it already has no instance.
void Disconnect(bool isLobbyForced) {
    if (const auto lobby = LobbyServer::instance()) lobby->Disconnect(isLobbyForced);
    if (const auto game = GameServer::instance()) game->Disconnect(false);
}

void RestartFromIntro() {
    // Forced, or the close would bring up the reload box over the intro.
    Disconnect(true);
    SoundController::instance()->ClearAudioClipPool();
    // A pause can fall before the shell exists, while the manifest is being fetched.
    const Handle<MainScene> shell = MainScene::instance();
    // Without a shell there is no scene or message box to reset, so dropping the connections and
    // clearing the audio pool is all that happens.
    if (!shell) return;
    shell->GotoIntroScene();
    if (shell->IsActiveMessageBox()) shell->HideMessageBox();
    SoundController::instance()->StopBGM();
    GameAccessControl::instance()->SceneChange_Intro();
}

// A seat in a room is lost by now, but a lobby connection that is still up can be kept.
bool KeepSession() {
    // The game server is checked first, so a session that was in a room is given up even if the
    // lobby is still connected.
    if (GameServer::instance()->HadBeenConnected()) {
        Debug::LogError("OnAppPause... 게임서버 접속 상태에서 pause 되어 10분이 지나 다시 접속 시도");
        return false;
    }
    if (!LobbyServer::instance()->HadBeenConnected()) {
        Debug::LogError(
            "OnAppPause... PAUSE - 로비에만 접속 상태에서 pause 되어 10분이 지나 끊어져서 다시 접속 시도");
        return false;
    }
    Debug::LogWarning(
        "OnAppPause... PAUSE - 로비에만 접속 상태에서 pause 되어 10분이 지났지만, 연결이 되어있어 유지시키기 "
        "위해 keepalive 전송");
    LobbyServer::instance()->SendKeepAliveAck();
    return true;
}

void Pause() {
    const int64_t now = Calendar::LocalNow().ticks();
    // Ticks of the local clock, which Resume subtracts from a reading of the same clock.
    DB::Application().pausedTime.set_value(now);
    Debug::LogWarningFormat("OnAppPause : isPaused => {0}, {1} ", true, now);
}

void Resume() {
    const int64_t now = Calendar::LocalNow().ticks();
    const int64_t pausedTime = DB::Application().pausedTime.value();
    const TimeSpan span(now - pausedTime);
    // A shorter pause ends here and leaves bComebackCallback as it is.
    if (span < kLongPause) return;
    Debug::LogWarningFormat("OnAppPause : isPaused => {0}, {1}, TIME SPAN : {2} ", false, now,
                            span.totalSeconds());

    // A stored time of 0 means no pause was recorded, and the span would then be the whole clock
    // value. KeepSession stands last because it sends a keepalive, which should go out only after
    // a long pause. If it keeps the session, the comeback branch below can still run.
    if (pausedTime > 0 && span > kLongPause && !KeepSession()) {
        RestartFromIntro();
    } else if (DB::Lobby().bComebackCallback.value()) {
        Debug::Log("OnAppPause : back to the lobby");
        if (const auto lobby = WINDOW_LOBBY::Find()) lobby->ShowLobby();
    }
    // Cleared whichever branch ran, so one request brings the lobby back at most once.
    DB::Lobby().bComebackCallback.set_value(false);

    if (Facebook::Current().isInitialized()) Facebook::Current().ActivateApp();
}

}  // namespace

void MainController::OnAppFocus(bool isFocused) {
    Debug::LogWarningFormat("OnAppFocus : isFocused => {0} - {1}", isFocused,
                            UTCTimer::instance().localTime());
}

void MainController::OnAppPause(bool isPaused) {
    Debug::Log("MainController::OnAppPause");
    DB::Application().isPaused.set_value(isPaused);
    isPaused ? Pause() : Resume();
}

void MainController::OnAppQuit() {
    Log(LogTypeEx::Log, "MainController::OnAppQuit");
    // Not forced, unlike the restart, which passes true for the lobby.
    Disconnect(false);
}
