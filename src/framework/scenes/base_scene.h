#pragma once

#include <string>
#include <vector>

#include "framework/jobs/fsm.h"
#include "framework/jobs/job.h"
#include "framework/log/base_log.h"
#include "framework/scenes/scene_name.h"

// The logic of one scene. It is no component: the scene manager makes one object of each registered class at
// start-up, and loads, starts, updates and ends that object on every visit.
class BaseScene : public Object, public BaseLog {
public:
    using Factory = Ref<BaseScene> (*)();

    // The classes that REGISTER_SCENE has named.
    static std::vector<Factory>& factories();

    // `contentPackName` is empty for a scene that is built into the app.
    BaseScene(std::string contentPackName, std::string assetName, SCENE_NAME scenetype);
    ~BaseScene() override;

    // For the scene manager. Each wraps the scene's own operation in what all scenes share.
    Routine Load();
    bool Start();
    void Update() { OnSceneUpdate(); }
    void End();

    // From 0 to 1. A scene that declares no tasks reads as loaded at once.
    float loadProgressValue() const;
    // Whether a step of the scene's own loading runs now.
    bool IsInLoadingStep() const;

    // Both go by the job tag `assetName`, which is stopped when the scene ends.
    Ref<Job> WaitCall(float seconds, Action<> callback) const;
    void StopAllJobs() const { Job::StopAllByTag(assetName); }

    const std::string contentPackName;
    const std::string assetName;
    const SCENE_NAME scenetype;
    int loadSceneAsyncFrameCount = 0;
    // The packs that a visit loads are kept until the scene has loaded again, not only until the next scene
    // has: for a scene whose windows serve the scenes that are reached from it.
    bool keepsPacksWhileAway = false;

protected:
    // Sets allTaskCount before its first wait. The scene starts once that many tasks are done.
    virtual Routine OnSceneLoadingAsync() = 0;
    // False keeps the loading screen up, for the scene to hide by itself.
    virtual bool OnSceneStart() = 0;
    virtual void OnSceneUpdate() = 0;
    virtual void OnSceneEnd() = 0;

    FSM fsm;
    int allTaskCount = 0;
    int hasDoneTaskCount = 0;

private:
    void ReportFrameRate() const;

    RoutineHandle loading_;
};

// In a scene's source file: lets the scene manager change to it by its asset name.
#define REGISTER_SCENE(Class)                          \
    [[maybe_unused]] static const bool kScene##Class = \
        (BaseScene::factories().push_back([]() -> Ref<BaseScene> { return New<Class>(); }), true)
