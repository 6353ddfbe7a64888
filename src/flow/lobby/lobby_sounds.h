#pragma once

#include "platform/core/routine.h"

// Pools the clips that the lobby and the daily wheel share.
Routine LoadLobbySounds();
