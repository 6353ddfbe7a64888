#pragma once

#include <cstdint>

#include "platform/scene/component.h"

// Makes what lies under its node answer no touch, as a window does from the moment it begins to close. Its
// colliders still stop a touch, so that nothing drawn below them gets it either; they just press nothing.
// What is held under the node when the shield goes up is let go, without a click.
//
// A shield lasts until it is lowered, or until its node is hidden and shown again.
class UxTouchShield : public Component {
public:
    static void Raise(Handle<Node> node);
    static void Lower(Handle<Node> node);

    // Whether a shield is up over the node, or over one of the nodes above it.
    static bool Covers(const Node& node);

private:
    bool isUp() const;

    bool isRaised_ = false;
    uint32_t activation_ = 0;  // the node's activation count when it was raised
};
