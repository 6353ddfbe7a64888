#pragma once

#include "platform/scene/component.h"

// Keeps a window from giving this node's renderers a place in its depth band. The children are still sorted.
class DoNotSort : public Component {
public:
    void OnCreated() override { set_enabled(false); }
};
