#pragma once

#include <string>
#include <vector>

#include "framework/scenes/base_scene.h"

class SlotController;

// The scene of a slot room: it loads the machine's packs, and runs its controller. Each entry makes a new
// one.
class SlotBaseScene : public BaseScene {
public:
    explicit SlotBaseScene(std::vector<std::string> contentPackNames);

    const std::vector<std::string>& contentPackNames() const { return _contentPackNames; }

    // None for a game whose machine does not exist yet.
    Ref<SlotController> slotController;

protected:
    // Before the controller is initialised.
    virtual void OnPacksLoaded() {}

private:
    Routine OnSceneLoadingAsync() override;
    bool OnSceneStart() override;
    void OnSceneUpdate() override {}
    void OnSceneEnd() override;

    std::vector<std::string> _contentPackNames;
};

// The mascot's machine, which also hosts the first tutorial.
class SlotNaliasWheelScene final : public SlotBaseScene {
public:
    using SlotBaseScene::SlotBaseScene;

private:
    void OnPacksLoaded() override;
};
