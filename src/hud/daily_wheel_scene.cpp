/*
 * Runs a chain of windows between login and lobby, each opened from the close callback of the one
 * before it. The account's daily bonus, its mileage flag, its gems and the tutorial flag in the
 * login reply decide which links are skipped, and the chain leads to GoToLobbyScene.
 * OnSceneLoadingAsync starts it as its last loading task. The shared isEnding_ flag cuts it when
 * the scene is torn down, because the same close callbacks run then too.
 */
#include "flow/access/game_access_control.h"
#include "flow/content/content_pack_manager.h"
#include "flow/info/game_info_control.h"
#include "flow/lobby/lobby_sounds.h"
#include "flow/shell/main_scene.h"
#include "framework/scenes/base_scene.h"
#include "framework/sound/sound_controller.h"
#include "hud/window_top_bar.h"
#include "lobby/daily/window_reward.h"
#include "lobby/daily/window_wheel.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "shop/events/window_daily_wheel_vip.h"
#include "ui/effects/effect_manager.h"

namespace {

constexpr std::string_view kWheelPack = "ui/windows/window_wheel";
constexpr std::string_view kRewardPack = "ui/windows/window_reward";
// Must match the number of times OnSceneLoadingAsync raises hasDoneTaskCount: once after packs and
// effects, once after sounds, once after the windows.
constexpr int kLoadingTasks = 3;
constexpr float kPauseBeforeLastLesson = 1;

std::vector<std::string> Packs() {
    return {"resources/common",          "atlases/tiercard_ui",       "ui/windows/window_ui",
            "ui/windows/window_setting", "ui/windows/window_buy",     std::string(kWheelPack),
            "ui/windows/window_nalia",   "ui/windows/window_tooltip", "uieffect",
            std::string(kRewardPack)};
}

bool IsMileageTutorialCompleted() {
    // The login reply must already be stored here, since its value is used without a check. In
    // this scene only FinishMileage sets the flag, so the first and the last lesson read the same
    // answer.
    return DB::Packet().cllsLoginAck.value()->m_bMileageTutorialCompleted;
}

// The reward window gave up on the change of the comps, and the lobby may still make it.
bool IsMileageStillOwed() {
    const Handle<LobbyServer> lobby = LobbyServer::instance();
    // A missing lobby server counts as nothing owed, so the wait in LastMileageLesson ends when
    // the server object is gone.
    return lobby && lobby->OwesLateReply<CLLSGetDailyMileageAck>();
}

}  // namespace

// Comes between the login and the lobby when the day's rewards are waiting: first the wheels, then the
// mileage.
class DailyWheelScene final : public BaseScene {
public:
    DailyWheelScene() : BaseScene("scenes/dailywheelscene", "DailyWheelScene", SCENE_NAME::DailyWheelScene) {}

private:
    Routine OnSceneLoadingAsync() override;
    bool OnSceneStart() override { return true; }
    void OnSceneUpdate() override {}
    void OnSceneEnd() override;

    void OpenWindows();
    // A window that could not be made counts as closed.
    void OpenThen(WINDOW_KEY key, Action<> onClose);
    void OpenVipWheel();
    void GetReserveReward();
    void MileageTutorial();
    void SocialMileageReward();
    void CallBack_MileageReward();
    Routine LastMileageLesson();
    void FinishMileage();
    void GoToLobbyScene();

    Handle<WINDOW_TopBar> _window_topbar;
    // The windows close with the scene too, as on the way back to the intro, and then lead nowhere.
    bool isEnding_ = false;
};

REGISTER_SCENE(DailyWheelScene);

Routine DailyWheelScene::OnSceneLoadingAsync() {
    // If the same scene object is loaded again, the true left by OnSceneEnd would make OpenThen
    // swallow the close callbacks and the chain would stop at the first wheel.
    isEnding_ = false;
    allTaskCount = kLoadingTasks;
    co_yield NextFrame;

    co_yield ResourceManager::LoadContentPacksAsync(Packs());
    co_yield EffectManager::instance()->Initialize();
    ++hasDoneTaskCount;
    co_yield NextFrame;

    co_yield LoadLobbySounds();
    co_yield SoundController::instance()->PreLoadAudioClipPoolByScene("resources/sound/slot/zuzuvivirev",
                                                                      {"B_Slot_Killer_Main"});
    ++hasDoneTaskCount;
    co_yield NextFrame;

    // Comes after the packs and sounds, because the windows are registered from kWheelPack and
    // kRewardPack.
    OpenWindows();
    ++hasDoneTaskCount;
    co_yield NextFrame;
}

void DailyWheelScene::OnSceneEnd() {
    // Set before DestroyAll, which closes the windows and so runs their callbacks. Set later, a
    // wheel destroyed here would open the VIP wheel in the middle of the teardown.
    isEnding_ = true;
    fsm.Stop();
    SoundController::instance()->StopBGM();
    SoundController::instance()->ClearAudioClipPool();
    GUIController::instance()->DestroyAll();
}

void DailyWheelScene::OpenWindows() {
    const auto gui = GUIController::instance();
    gui->RegistWindow<WINDOW_WheelScene_Background>(kWheelPack, "WINDOW_WHEELSCENE_BACKGROUND",
                                                    WINDOW_KEY::wheel_Background);
    gui->OpenWindow(WINDOW_KEY::wheel_Background);

    WINDOW_TopBar::SetReserveRewardShowCount(0);
    _window_topbar = WINDOW_TopBar::Open();
    // The top bar is locked while the wheels are up. The VIP wheel's close callback or
    // GoToLobbyScene gives touch back.
    _window_topbar->LobbyButton_Enable(false);
    _window_topbar->SetTouchEnable(false);

    // Without a daily bonus neither wheel opens, because the VIP wheel is reached only through the
    // first wheel's close callback.
    if (!DB::Account().dailyBonus.value()) return GetReserveReward();
    gui->RegistWindow<WINDOW_Wheel>(kWheelPack, "WINDOW_Wheel", WINDOW_KEY::wheel);
    OpenThen(WINDOW_KEY::wheel, {this, &DailyWheelScene::OpenVipWheel});
}

void DailyWheelScene::OpenThen(WINDOW_KEY key, Action<> onClose) {
    if (const auto window = GUIController::instance()->OpenWindow(key)) {
        // The flag is read when the window closes, not when the callback is registered. onClose is
        // captured by copy because it has to outlive this call.
        window->RegisterCloseCallback({this, [this, onClose] {
                                           if (!isEnding_) onClose();
                                       }});
    } else {
        // Runs within the same call, so the chain moves on at once instead of waiting for a close
        // that cannot come.
        onClose();
    }
}

void DailyWheelScene::OpenVipWheel() {
    WINDOW_DailyWheelVIP::Register();
    OpenThen(WINDOW_KEY::dailywheel_vip, {this, [this] {
                                              // With no mileage waiting, this call already ends in
                                              // GoToLobbyScene, and enabling touch below just
                                              // repeats what was done there. Otherwise the line
                                              // below unlocks the bar for the mileage steps.
                                              GetReserveReward();
                                              _window_topbar->SetTouchEnable(true);
                                          }});
}

void DailyWheelScene::GetReserveReward() {
    if (DB::Account().isMileageReward.value()) {
        MileageTutorial();
    } else {
        GoToLobbyScene();
    }
}

void DailyWheelScene::MileageTutorial() {
    if (IsMileageTutorialCompleted()) return SocialMileageReward();
    GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::MILEAGE_TUTORIAL1,
                                                {this, [this] { SocialMileageReward(); }});
}

// A player with 0 gems goes from the first lesson straight to FinishMileage: no reward window, no
// last lesson, but both flags are still settled.
void DailyWheelScene::SocialMileageReward() {
    // Only a player with gems is offered the change, whatever comps there are.
    if (DB::Account().gem.value() <= 0) return FinishMileage();
    GUIController::instance()->RegistWindow<WINDOW_Reward>(kRewardPack, "WINDOW_Reward",
                                                           WINDOW_KEY::social_reward);
    OpenThen(WINDOW_KEY::social_reward, {this, &DailyWheelScene::CallBack_MileageReward});
}

void DailyWheelScene::CallBack_MileageReward() {
    if (IsMileageTutorialCompleted()) return FinishMileage();
    // Started as a job because the lesson has to wait over several frames, which a close callback
    // cannot do.
    Job::Make(LastMileageLesson());
}

// She tells that the comps are chips now: a change that the reward window stopped waiting for is waited for a
// while longer, so that she does not say so while the comps still stand in the top bar.
Routine DailyWheelScene::LastMileageLesson() {
    if (IsMileageStillOwed()) co_yield LoadingCircleShown::Until([] { return !IsMileageStillOwed(); });
    co_yield Seconds(kPauseBeforeLastLesson);
    // The scene can end during either wait above, so this is tested after both and right before
    // the popup.
    if (isEnding_) co_return;
    GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::MILEAGE_TUTORIAL_END,
                                                {this, [this] { FinishMileage(); }});
}

void DailyWheelScene::FinishMileage() {
    // Both values are changed locally, so if this scene runs again on the same data,
    // GetReserveReward goes straight to the lobby.
    DB::Packet().cllsLoginAck.value()->m_bMileageTutorialCompleted = true;
    DB::Account().isMileageReward.set_value(false);
    GoToLobbyScene();
}

void DailyWheelScene::GoToLobbyScene() {
    // Needed for the path without a daily bonus, which never passes the VIP wheel's callback and
    // would leave the bar locked.
    _window_topbar->SetTouchEnable(true);
    GUIController::instance()->CloseWindow(WINDOW_KEY::wheel_Background);
    GameAccessControl::instance()->GoToLobby();
}
