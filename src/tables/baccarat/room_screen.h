#pragma once

#include <string_view>

#include "platform/core/incidents.h"

// Where a table writes to the room's shared screen: the room's HUD and the table's info window, which the
// table in focus drives. Their windows are not part of the room yet.
namespace RoomScreen {

inline void Hud(std::string_view operation) {
    NotBuilt(std::string("WINDOW_BaccaratUI::").append(operation));
}

inline void Info(std::string_view operation) {
    NotBuilt(std::string("WINDOW_BaccaratGameInfo::").append(operation));
}

inline void Effect(std::string_view operation) {
    NotBuilt(std::string("BaccaratParticleEmitter::").append(operation));
}

}  // namespace RoomScreen
