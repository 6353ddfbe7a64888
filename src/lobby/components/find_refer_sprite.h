#pragma once

#include <string>

#include "platform/core/ordered_map.h"
#include "platform/scene/node.h"

// For developers: logs, when it is created, which pictures the nodes of its subtree use. Of nodes with one
// name the first counts.
class FindReferSprite final : public Component {
public:
    void OnCreated() override;

    // Node name to picture name.
    OrderedMap<std::string, std::string> Dic_Sprite;
    OrderedMap<std::string, std::string> Dic_Texture;
    OrderedMap<std::string, std::string> Dic_Particle;
};
