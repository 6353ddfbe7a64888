#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace Utils {

// Appends the subtree's nodes that have a panel, particles or a sprite renderer, depth first and inactive
// ones included, and moves those to the sorting layer.
void FindSortChild(Handle<Node> parent, std::vector<Handle<Node>>& sortables, std::string_view sortLayer);

// Numbers those nodes one by one from `depth`.
void SetDepth(Handle<Node> node, int depth, std::string_view sortLayer);

// Adds `depth` to the active nodes below `node`, which keeps their order. Its own panel is set to `depth`,
// and nodes that share its name are passed over.
void SetDepth2(Handle<Node> node, int depth, std::string_view sortLayer);

// Whether the slot machine sorts its symbols the newer way.
constexpr bool IsExceptionSortingOrder(int gameId) {
    return gameId > 25 && gameId != 34;
}

}  // namespace Utils
