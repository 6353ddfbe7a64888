#pragma once

#include "platform/core/immortal.h"

struct GameConfig {
    static GameConfig& instance() { return Immortal<GameConfig>(); }

    bool useReporter = false;
};
