#pragma once

#include <cstdint>

#include "platform/core/vector.h"

struct USER_PROFILE_INFO;

// Opens the player's own profile, or the pop-up of another player at a place in the world.
namespace AddWindowHelper {

// Touch is locked until the lobby server has answered.
void Profile(int64_t usn, Vector3 pos);
void Profile(const USER_PROFILE_INFO& info, Vector3 pos);

}  // namespace AddWindowHelper
