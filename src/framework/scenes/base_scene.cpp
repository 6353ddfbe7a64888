/*
 * Wraps a scene's own operations in the work that scenes share. Load publishes the scene type,
 * restarts the task counters and holds until the scene's loading and its declared tasks are done.
 * Start resets the frame-rate marks that End reports, and End also stops the jobs tagged with the
 * asset name. One object serves many visits, so what a visit leaves behind has to be reset by the
 * next.
 */
#include "framework/scenes/base_scene.h"

#include "flow/access/game_access_control.h"
#include "framework/scenes/scene_management_system.h"
#include "framework/utils/wait_call.h"
#include "hud/window_top_bar.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/scene.h"
#include "model/db/window.h"
#include "model/game_config.h"
#include "platform/core/immortal.h"
#include "platform/core/incidents.h"
#include "platform/core/scheduler.h"
#include "platform/render/camera.h"

namespace {

constexpr int kConnectedToSlot = 3;

// Until there is a scene behind it, the shell's camera has to clear the screen.
void LetShellDrawOverScene() {
    for (const Handle<Camera>& camera : Camera::All()) {
        if (camera->node()->name != "MainSceneCamera") continue;
        camera->clearFlags = ClearFlags::Depth;
        return;
    }
}

}  // namespace

std::vector<BaseScene::Factory>& BaseScene::factories() {
    // REGISTER_SCENE fills the list from static initializers of other source files, whose order is
    // not fixed, so the list is reached through a function and not as a plain static.
    return Immortal<std::vector<Factory>>();
}

BaseScene::BaseScene(std::string contentPackName, std::string assetName, SCENE_NAME scenetype)
    : BaseLog(assetName),
      contentPackName(std::move(contentPackName)),
      assetName(std::move(assetName)),
      scenetype(scenetype) {
    Log(LogTypeEx::Log, "constructed");
}

BaseScene::~BaseScene() {
    Log(LogTypeEx::Log, "destroyed");
}

Routine BaseScene::Load() {
    DB::Scene().curSceneType.set_value(scenetype);
    Log(LogTypeEx::Log, "OnSceneLoadingAsync beginning");
    loadSceneAsyncFrameCount = allTaskCount = hasDoneTaskCount = 0;
    loading_ = Job::Make(OnSceneLoadingAsync())->routine();
    co_yield loading_;
    // The scene's routine may end while tasks it began are still being counted, so both have to
    // finish.
    co_yield WaitUntil([&] { return hasDoneTaskCount >= allTaskCount; });
    Log(LogTypeEx::Log, "OnSceneLoadingAsync end");

    if (scenetype == SCENE_NAME::MainScene) co_return;
    SceneManagementSystem::instance()->UpdateResolutionRatio();
    LetShellDrawOverScene();
}

bool BaseScene::IsInLoadingStep() const {
    return Scheduler::IsInStepOf(loading_);
}

bool BaseScene::Start() {
    Log(LogTypeEx::Log, "OnSceneStart");
    DB::Game().maxFPS.set_value(0);
    DB::Game().minFPS.set_value(0);
    DB::Window().topbarTierUpdate.set_value(true);
    DB::Window().buyNaliaOpenPossible.set_value(true);
    if (DB::Game().connectGameType.value() == kConnectedToSlot) DB::Window().showSlotsScene.set_value(true);
    return OnSceneStart();
}

void BaseScene::End() {
    Log(LogTypeEx::Log, "OnSceneEnd");
    if (GameConfig::instance().liveServerIP) ReportFrameRate();
    if (const auto bar = WINDOW_TopBar::Find()) bar->AllclearPopList();
    // Comes before StopAllJobs, so the scene's own ending still finds its jobs running.
    Guarded("the end of a scene", [this] { OnSceneEnd(); });
    StopAllJobs();
}

float BaseScene::loadProgressValue() const {
    // Three of four tasks give 0.75. Without declared tasks the answer is 1, which also avoids
    // dividing by zero.
    return allTaskCount == 0 ? 1 : static_cast<float>(hasDoneTaskCount) / static_cast<float>(allTaskCount);
}

Ref<Job> BaseScene::WaitCall(float seconds, Action<> callback) const {
    return Utils::WaitCall(seconds, std::move(callback))->SetTag(assetName);
}

void BaseScene::ReportFrameRate() const {
    const float maxFPS = DB::Game().maxFPS.value();
    const float minFPS = DB::Game().minFPS.value();
    const int most = static_cast<int>(maxFPS);
    const int least = static_cast<int>(minFPS);
    // The middle of the two extremes, not a mean over frames: 59.9 and 30.5 are reported as 59, 30
    // and 45.
    const int mean = static_cast<int>((maxFPS + minFPS) / 2);
    LogFormat(LogTypeEx::Log, "FPS Check - max : {0} , min : {1}, avg : {2}", most, least, mean);
    const std::string url = Format(GameConfig::instance().FPSCheckUrl(), DB::Account().usn.value(),
                                   static_cast<int>(scenetype), most, least, mean);
    GameAccessControl::instance()->ReserveSendURL(url);
}
