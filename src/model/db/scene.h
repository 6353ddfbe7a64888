#pragma once

#include "framework/observables/subject_value.h"
#include "model/db.h"
#include "model/define/scene_enums.h"

struct SceneSection {
    SubjectValue<std::string> lastSceneName;
    SubjectValue<SCENE_NAME> curSceneType{SCENE_NAME::MainScene};

    // The asset name of the current sub scene; empty without one.
    std::string currSceneName() const;
};
