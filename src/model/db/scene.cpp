#include "model/db/scene.h"

#include "platform/core/incidents.h"

std::string SceneSection::currSceneName() const {
    NotBuilt("SceneManagementSystem::currentSubScene");
    return "";
}
