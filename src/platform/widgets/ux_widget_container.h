#pragma once

#include "platform/core/action_list.h"
#include "platform/scene/component.h"
#include "platform/widgets/ux_listener.h"

// The base of controls: it draws nothing itself, and takes the input events of its node.
class UxWidgetContainer : public Component, public UxListener {
public:
    // Gives the node a collider that covers its widgets, unless it has one.
    void OnCreated() override;
};
