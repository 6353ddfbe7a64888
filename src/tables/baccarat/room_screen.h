#pragma once

#include <string_view>

#include "platform/core/incidents.h"

// The room's particle effects, which are not part of the room yet.
namespace RoomScreen {

inline void Effect(std::string_view operation) {
    NotBuilt(std::string("BaccaratParticleEmitter::").append(operation));
}

}  // namespace RoomScreen
