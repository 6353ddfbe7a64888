#pragma once

#include "platform/scene/box_collider.h"
#include "platform/scene/node.h"

namespace UxTools {

// Fits the node's collider, added if it has none, to the node's own widget, which it then follows. Without
// one, it covers the widgets below the node as they are now.
Handle<BoxCollider> AddWidgetCollider(Handle<Node> node, Search search = Search::Active);

}  // namespace UxTools
