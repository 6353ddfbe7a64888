#pragma once

#include "platform/scene/node.h"

// For developers: logs, when it is created, which pictures the nodes of its subtree use. Of nodes with one
// name the first counts.
class FindReferSprite final : public Component {
public:
    void OnCreated() override;
};
