/*
 * Changes scenes in a chain of steps, run at most one a frame: updateDelegate_ points at the
 * present step, and the steps choose their successor. The chain covers the screen, ends and
 * unloads the old scene, loads the new one, after its content pack if it has one, waits for its
 * tasks and starts it. While a step is set, the updates of the shell and the scene rest. A request
 * is picked up at the end of a frame; one that comes during a change is parked in
 * registeredIScene_ until the new scene is in place.
 */
#include "framework/scenes/scene_management_system.h"

#include "flow/content/content_pack_manager.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "model/db.h"
#include "model/db/scene.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "platform/assets/resources.h"
#include "platform/core/clock.h"
#include "platform/core/scope_exit.h"
#include "platform/render/letterbox.h"
#include "platform/render/screen.h"
#include "platform/render/texture_uploads.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/scenes.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kIntroScene = "IntroScene";

// The loading bar's marks: the old scene is gone, the new one is there, and the share of the new one's tasks.
constexpr float kUnloaded = 0.2f;
constexpr float kSceneLoaded = 0.7f;
constexpr float kShareOfTasks = 0.7f;

constexpr double kShortestBlackout = 1;

bool IsIntro(const Ref<BaseScene>& scene) {
    return scene && scene->assetName == kIntroScene;
}

Handle<MainScene> Shell() {
    return MainScene::instance();
}

}  // namespace

void SceneManagementSystem::Initialize() {
    Debug::Log("SceneManagementSystem  Initialize");
    for (const BaseScene::Factory make : BaseScene::factories()) {
        const Ref<BaseScene> scene = make();
        // With two scenes of one asset name, the first stays registered and the second object is
        // dropped.
        if (!baseScenes_.emplace(scene->assetName, scene).second)
            Debug::Log("같은 이름의 asset을 등록하려했음!!!!!");
    }

    if (const auto start = baseScenes_.find(Scenes::active()); start != baseScenes_.end()) {
        mainScene_ = start->second;
        Job::Make(mainScene_->Load(), {this, &SceneManagementSystem::StartMainScene});
    } else {
        LogFormat(LogTypeEx::Error, "Does not have iScene : {0}", Scenes::active());
    }
    if (!letterbox_) CreateLetterbox();
}

void SceneManagementSystem::StartMainScene() {
    ResourceManager::KeepForTheRun();
    state_ = State::Idle;
    Guarded("the start of the shell", [this] { mainScene_->Start(); });
    // The loop begins after the shell's start, so the shell is not updated before it. A request
    // made earlier waits in changeSceneRequest_ until then.
    Job::Make(CoUpdate());
}

void SceneManagementSystem::ChangeScene(std::string_view, std::string_view assetName) {
    // Within a frame the first valid request wins. The pack comes from the registered scene, not
    // from the argument.
    if (changeSceneRequest_) return;
    if (const auto scene = baseScenes_.find(assetName); scene != baseScenes_.end()) {
        changeSceneRequest_ = scene->second;
    } else {
        LogFormat(LogTypeEx::Error, "assetName is invalid : assetName = {0}", assetName);
    }
}

void SceneManagementSystem::ReplaceRequest(std::string_view contentPackName, std::string_view assetName) {
    const Ref<BaseScene> replaced = std::exchange(changeSceneRequest_, nullptr);
    ChangeScene(contentPackName, assetName);
    // An unknown asset name leaves the slot empty, and then the earlier request is put back.
    if (!changeSceneRequest_) changeSceneRequest_ = replaced;
}

Routine SceneManagementSystem::CoUpdate() {
    for (;;) {
        if (updateDelegate_) {
            Guarded("a scene change", [this] { (this->*updateDelegate_)(); });
        } else {
            Guarded("the shell's update", [this] { mainScene_->Update(); });
            if (subScene_) Guarded("a scene's update", [this] { subScene_->Update(); });
        }
        // Comes after the updates, so a request they make is taken in the same frame, and the
        // first step of the change runs in the next.
        CheckRequest();
        co_yield NextFrame;
    }
}

void SceneManagementSystem::CheckRequest() {
    const Ref<BaseScene> request = std::exchange(changeSceneRequest_, nullptr);
    if (!request) return;
    if (state_ == State::Idle) {
        BeginChange(request);
    } else {
        // Here the latest request wins: each one replaces the scene that was parked before.
        registeredIScene_ = request;
        LogFormat(LogTypeEx::Log, "registered scene change : assetName = {0}", request->assetName);
    }
}

void SceneManagementSystem::BeginChange(Ref<BaseScene> scene) {
    state_ = State::InProcess;
    nextIScene_ = std::move(scene);
    localTimeOfInProcess_ = Clock::time();
    updateDelegate_ = &SceneManagementSystem::UpdateForToBlackout;
}

void SceneManagementSystem::UpdateForToBlackout() {
    // The successor is set before the work, so a fault in the shell's calls does not make this
    // step run again every frame.
    updateDelegate_ = &SceneManagementSystem::UpdateForSubSceneCheck;
    Shell()->Show();
    if (!subScene_) Debug::Log("!!!!! 인트로씬 Start -> UpdateForToBlackout()");
    if (IsIntro(subScene_)) return;
    Shell()->ShowLoadingBar(true);
    Shell()->SetTouchState(false);
}

void SceneManagementSystem::UpdateForSubSceneCheck() {
    if (!subScene_) {
        updateDelegate_ = &SceneManagementSystem::UpdateForLoadingValue20;
        Shell()->SetLoadingValue(kUnloaded);
        return;
    }
    updateDelegate_ = &SceneManagementSystem::UpdateForSceneUnloaded;
    Guarded("the end of a scene", [this] { subScene_->End(); });
    // Subscribed before the unloading is asked for, so the event cannot be missed. It is the event
    // that moves the chain on.
    Scenes::onUnloaded().Add(this, &SceneManagementSystem::OnSceneUnloaded);
    Scenes::UnloadAsync(subScene_->assetName);
    // Roots that were made between two scenes have ended up in the shell's.
    for (const Handle<Node>& root : Scenes::RootsOf(mainScene_->assetName)) {
        if (root->name != "EventSystem") root->Destroy();
    }
}

void SceneManagementSystem::OnSceneUnloaded(const std::string& scene) {
    updateDelegate_ = &SceneManagementSystem::UpdateForLoadingValue20;
    LogFormat(LogTypeEx::Log, "OnSceneUnloaded({0})", scene);
    // Taken off again after one call, or a later unloading would throw the chain back to this
    // point.
    Scenes::onUnloaded().Remove(this, &SceneManagementSystem::OnSceneUnloaded);
    Shell()->ClearOnEscape();
    Shell()->SetLoadingValue(kUnloaded);
    Shell()->SetTouchState(false);
}

void SceneManagementSystem::UpdateForLoadingValue20() {
    // Holds the loading back until the bar's own reading has reached the mark of 0.2.
    if (Shell()->loadingPer() >= kUnloaded) LoadSceneAsync();
}

void SceneManagementSystem::LoadSceneAsync() {
    Log(LogTypeEx::Log, "LoadSceneAsync()");
    ResourceManager::BeginScene(nextIScene_->assetName, nextIScene_->keepsPacksWhileAway);
    if (nextIScene_->contentPackName.empty()) {
        updateDelegate_ = &SceneManagementSystem::UpdateForNextSceneValid;
        Scenes::LoadAsync(nextIScene_->assetName);
    } else {
        updateDelegate_ = &SceneManagementSystem::UpdateForLoadSceneAsync;
        // Emptied first, so that the arrival from an earlier change does not pass for this one.
        sceneLoadOperation_ = {};
        Job::Make(ContentPackManager::LoadContentPackAsync(nextIScene_->contentPackName,
                                                           sceneLoadOperation_.Receiver()));
    }
}

void SceneManagementSystem::UpdateForLoadSceneAsync() {
    // Arrival only means that the loading has ended. Whether there is a pack is asked next.
    if (!sceneLoadOperation_.hasArrived()) return;
    std::string error;
    if (const auto pack = ContentPackManager::GetLoadedContentPack(nextIScene_->contentPackName, error)) {
        updateDelegate_ = &SceneManagementSystem::UpdateForNextSceneValid;
        Scenes::LoadAsync(pack->contentPack, nextIScene_->assetName);
    } else {
        LogFormat(LogTypeEx::Error, "The pack of {0} did not load : {1}", nextIScene_->assetName, error);
        ReturnToIntro();
    }
}

void SceneManagementSystem::ReturnToIntro() {
    GameServer::instance()->Disconnect(false);
    LobbyServer::instance()->Disconnect(true);
    Shell()->GotoIntroScene();
    // Nothing on the way into the intro would take down the loading screen that is up by now.
    Shell()->CheckLoadingBGType();
    // The old scene is unloaded by now, so the chain takes it up again at the loading, with the
    // intro in place of the scene that failed.
    nextIScene_ = baseScenes_.at(std::string(kIntroScene));
    LoadSceneAsync();
}

void SceneManagementSystem::UpdateForNextSceneValid() {
    // Tried again each frame until the scene can be made the active one.
    if (!Scenes::SetActive(nextIScene_->assetName)) return;
    updateDelegate_ = &SceneManagementSystem::UpdateForNextSceneOnSceneLoadingAsync;
    Shell()->SetLoadingValue(kSceneLoaded);
    Guarded("the touch lock", [] { Shell()->SetTouchState(false); });
    // Its first step runs before the job is returned.
    const ScopeExit done([this] { isSceneAtWork_ = false; });
    // During the first step the scene has not stored its loading routine yet, so IsInLoadingStep
    // cannot recognise it. This flag covers that step, and is lowered even when the step throws.
    isSceneAtWork_ = true;
    Job::Make(nextIScene_->Load());
}

bool SceneManagementSystem::IsSceneAtWork() const {
    return isSceneAtWork_ || (nextIScene_ && nextIScene_->IsInLoadingStep());
}

void SceneManagementSystem::UpdateForNextSceneOnSceneLoadingAsync() {
    // The scene's first loading step has already run, so the tasks it declared there count. Were
    // they declared after a wait, the progress would read 1 too early.
    const float progress = nextIScene_->loadProgressValue();
    if (progress < 1) {
        // With half of the tasks done the bar is set to 0.2 + 0.5 * 0.7 = 0.55. It stays below 0.9
        // until the last task is done, and then goes to 1.
        Shell()->SetLoadingValue(kUnloaded + progress * kShareOfTasks);
        return;
    }
    Shell()->SetLoadingValue(1);
    // What the scene that was left holds and this one does not need goes now, and so do the pictures on the
    // device that the next frame does not show.
    ResourceManager::ReleaseLeftScene();
    LetUndrawnCopiesGoInNextFrame();
    // The first change and any change into the intro do not wait for the bar to fill.
    const bool isBarSeen = subScene_ && !IsIntro(nextIScene_);
    updateDelegate_ = isBarSeen ? &SceneManagementSystem::UpdateForLoadingPer
                                : &SceneManagementSystem::UpdateForReplaceSceneAndOnSceneStart;
}

void SceneManagementSystem::UpdateForLoadingPer() {
    if (Shell()->loadingPer() >= 1)
        updateDelegate_ = &SceneManagementSystem::UpdateForReplaceSceneAndOnSceneStart;
}

void SceneManagementSystem::UpdateForReplaceSceneAndOnSceneStart() {
    // Has to come before the next line, which overwrites the scene that was left.
    DB::Scene().lastSceneName.set_value(subScene_ ? subScene_->assetName : "");
    subScene_ = std::exchange(nextIScene_, nullptr);
    // The scene just loaded is not started when another is parked. It becomes the present scene,
    // so that the next change ends and unloads it.
    if (registeredIScene_) {
        BeginChange(std::exchange(registeredIScene_, nullptr));
        return;
    }
    state_ = State::Idle;
    // Set beforehand, so that a fault in the scene's start does not leave the screen covered.
    updateDelegate_ = &SceneManagementSystem::UpdateFromBlackout;
    Shell()->SetTouchState(true);
    // False drops the last step, so the loading screen stays until the scene hides it, and the
    // updates resume in the next frame.
    if (!subScene_->Start()) updateDelegate_ = nullptr;
    // What opened during the change without the scene would otherwise lie under the scene's own windows.
    GUIController::instance()->RaiseArrivals();
}

void SceneManagementSystem::UpdateFromBlackout() {
    // Counted from BeginChange: a change that took 0.4 seconds stays covered for another 0.6.
    if (Clock::time() - localTimeOfInProcess_ < kShortestBlackout) return;
    updateDelegate_ = nullptr;
    if (IsIntro(subScene_)) return;
    Shell()->ShowLoadingBar(false);
    Shell()->StopLoadingBarText();
    Shell()->Hide();
}

void SceneManagementSystem::CreateLetterbox() {
    letterbox_ =
        Resources::Load<Blueprint>("Blueprints/Letterbox")->Instantiate(node())->GetComponent<Letterbox>();
    if (letterbox_->letterboxCamera) letterbox_->letterboxCamera->node()->SetActive(false);
}

// False when the screen needs no bars.
bool SceneManagementSystem::ResetLetterbox() {
    if (!letterbox_ || letterbox_->x / letterbox_->y >= Screen::kAspect) return false;
    // Drops the cameras of the previous fitting, since both callers add their own next.
    letterbox_->ClearCameras();
    letterbox_->letterboxCamera->node()->SetActive(true);
    return true;
}

void SceneManagementSystem::UpdateResolutionRatio() {
    if (!ResetLetterbox()) return;
    letterbox_->AddAllCameras();
    letterbox_->Apply();
}

// Fits the given cameras alone: they replace those of an earlier call and do not add to them.
void SceneManagementSystem::UpdateResolutionRatio(const std::vector<Handle<Camera>>& cams) {
    if (!ResetLetterbox()) return;
    for (const Handle<Camera>& camera : cams) letterbox_->AddCamera(camera);
    letterbox_->Apply();
}
