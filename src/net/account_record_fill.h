#pragma once

#include "net/records/record_fill.h"

class AccountSection;

namespace QZPacketCommonStructExtensions {

// The player's own row among their friends.
FRIEND_INFO& Serialize(FRIEND_INFO& target, const AccountSection& account);

// Takes the status from the player's friend list.
FRIEND_INFO& Serialize(FRIEND_INFO& target, const USER_PROFILE_INFO& profile);

}  // namespace QZPacketCommonStructExtensions
