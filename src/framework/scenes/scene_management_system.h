#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/scenes/base_scene.h"
#include "framework/singleton.h"
#include "platform/core/answer.h"

class Camera;
class Letterbox;

// The one place where scenes change. The shell scene stays for the whole run, with at most one sub scene
// beside it. A change takes a step a frame, behind the shell's loading screen; no scene is updated meanwhile.
class SceneManagementSystem : public ComponentSingleton<SceneManagementSystem> {
public:
    enum class State { Initialize, Idle, InProcess };

    // Makes the scene objects, and loads and starts the one that the app was launched with.
    void Initialize();

    // Of several requests in one frame the first counts. One made during a change is carried out right after
    // it, in place of starting that scene; of those the last counts. The scene is found by `assetName` alone.
    void ChangeScene(std::string_view contentPackName, std::string_view assetName);
    // The scene asked for in this frame and not yet taken up, if any.
    Ref<BaseScene> pendingRequest() const { return changeSceneRequest_; }
    // Asks for the change in place of the one asked for earlier in this frame, if any.
    void ReplaceRequest(std::string_view contentPackName, std::string_view assetName);
    bool HasScene(std::string_view assetName) const { return baseScenes_.contains(assetName); }
    // Throws a Fault for a machine that the tables do not list.
    void ChangeSlotScene(int nGameNo);
    static Ref<BaseScene> CreateSlotScene(int nGameNo);

    // Fits all cameras, or just these, to the game's aspect ratio when the screen is wider.
    void UpdateResolutionRatio();
    void UpdateResolutionRatio(const std::vector<Handle<Camera>>& cams);

    State state() const { return state_; }
    Ref<BaseScene> mainScene() const { return mainScene_; }
    // During a change, still the scene that is being left.
    Ref<BaseScene> subScene() const { return subScene_; }
    // During a change, the scene that is being entered.
    Ref<BaseScene> nextScene() const { return nextIScene_; }
    // Whether what runs now is the loading of the scene that is being entered. During a change, a window that
    // opens otherwise has come from elsewhere: a reply, a push or a timer.
    bool IsSceneAtWork() const;

private:
    using Step = void (SceneManagementSystem::*)();

    void StartMainScene();
    Routine CoUpdate();
    void CheckRequest();
    void BeginChange(Ref<BaseScene> scene);
    void ReturnToIntro();

    void UpdateForToBlackout();
    void UpdateForSubSceneCheck();
    void UpdateForSceneUnloaded() {}
    void OnSceneUnloaded(const std::string& scene);
    void UpdateForLoadingValue20();
    void LoadSceneAsync();
    void UpdateForLoadSceneAsync();
    void UpdateForNextSceneValid();
    void UpdateForNextSceneOnSceneLoadingAsync();
    void UpdateForLoadingPer();
    void UpdateForReplaceSceneAndOnSceneStart();
    void UpdateFromBlackout();

    void CreateLetterbox();
    bool ResetLetterbox();

    State state_ = State::Initialize;
    std::map<std::string, Ref<BaseScene>, std::less<>> baseScenes_;
    Ref<BaseScene> mainScene_;
    Ref<BaseScene> subScene_;
    Ref<BaseScene> changeSceneRequest_;
    Ref<BaseScene> nextIScene_;
    Ref<BaseScene> registeredIScene_;  // asked for during the running change
    Step updateDelegate_ = nullptr;
    Answer<bool> sceneLoadOperation_;  // whether the next scene's pack has loaded
    bool isSceneAtWork_ = false;       // in its loading's first step
    double localTimeOfInProcess_ = 0;
    Handle<Letterbox> letterbox_;
};
