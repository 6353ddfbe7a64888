#pragma once

#include <string_view>

#include "platform/scene/node.h"

class IcoTierInfo;
class TierCardInfo;

namespace Utils {

// Hand over, at once, the widget of the holder's child "TierCard" or "TierIcon". A holder without that child
// gets it from the blueprint in "resources/common"; if there is none, nobody is called.
void SetCardblueprint(Handle<Node> holder, Action<Handle<TierCardInfo>> onReady,
                      std::string_view blueprintName = "TierCard");
void SetIcoBlueprint(Handle<Node> holder, Action<Handle<IcoTierInfo>> onReady,
                     std::string_view blueprintName = "IcoTier");

}  // namespace Utils
