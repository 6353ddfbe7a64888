#pragma once

#include <string>

#include "platform/core/action.h"
#include "platform/core/routine.h"

// Invites friends from outside the game, through the device's share sheet.
namespace GeneralShare {

// Fetches the player's own invitation link and shares it. A failure is only logged, and does not call back.
void RequestSocialFriend(Action<> onShared = nullptr);
Routine RequestShareURL(Action<> onShared);

// Calls back once the sheet is open. What the player does with it is never known.
void shareText(const std::string& title, const std::string& text, const Action<>& onShared = nullptr);

}  // namespace GeneralShare
