/*
 * Asks SceneManagementSystem for the sub scene's name at every call, storing nothing.
 */
#include "model/db/scene.h"

#include "framework/scenes/scene_management_system.h"

std::string SceneSection::currSceneName() const {
    const Ref<BaseScene> scene = SceneManagementSystem::instance()->subScene();
    return scene ? scene->assetName : "";
}
