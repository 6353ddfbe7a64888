#include "framework/scenes/scene_management_system.h"
#include "platform/core/incidents.h"

void SceneManagementSystem::ChangeSlotScene(int nGameNo) {
    if (!changeSceneRequest_) CreateSlotScene(nGameNo);
}

Ref<SlotBaseScene> SceneManagementSystem::CreateSlotScene(int) {
    NotBuilt("SlotBaseScene");
    return nullptr;
}
