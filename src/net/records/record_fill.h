#pragma once

#include "net/game/fwd.h"
#include "net/records/friend_records.h"

// These fill a record from what the client already knows and return it. Other fields keep their values.
namespace QZPacketCommonStructExtensions {

// The avatar as friend rows show it: without tattoo, ring or social picture.
CHARACTER_INFO CopyCharacter(const CHARACTER_INFO& source);

// `friendStatus` is that player's status in the own friend list, or 0.
FRIEND_INFO& Serialize(FRIEND_INFO& target, const USER_PROFILE_INFO& profile, uint8_t friendStatus);

LeaveGameRoomBr& Serialize(LeaveGameRoomBr& target, const LeaveGameRoomBr& source);

}  // namespace QZPacketCommonStructExtensions
