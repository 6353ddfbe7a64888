#pragma once

#include "platform/scene/component.h"

// Loads the two tables that character_2d needs, for a scene that is run without the start-up.
class character_2d_scene final : public Component {
public:
    void OnStarted() override;
};
