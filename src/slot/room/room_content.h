#pragma once

#include "platform/core/routine.h"

namespace RoomContent {

// Loads the packs that all slot rooms share, one at a time, and pools their sounds, so that play loads
// nothing.
Routine Load(bool isTournament);

}  // namespace RoomContent
