#pragma once

#include <cstdint>
#include <string>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

struct FRIEND_INFO;
struct CLLSApplyFriendReq;
struct CLLSApplyFriendAck;

namespace Utils {

// The star-friend slots that the player has bought, or the most that can be bought.
int GetBuyMaxStarFriendCount(bool isTableMax);
// Those bought and those that come with the tier.
int GetMaxStarFriendCount();
int GetMyStarFriendCount();

// Files a friend under the status that the player's own request or answer has led to; others are ignored.
// A second request to the same player throws a Fault.
void SetFriendInfo(Ref<FRIEND_INFO> info);

// A request to be friends with the player that `info` describes.
Ref<CLLSApplyFriendReq> ApplyFriendRequest(const FRIEND_INFO& info);
// Asks to be friends with `asked`, whose relation reads `status` while the request is out. Only a reply that
// takes the request leaves the mark; anything else, silence too, puts back the status that was there.
// `reply` says how it went.
Routine ApplyFriend(Ref<FRIEND_INFO> asked, uint8_t status, Ref<CLLSApplyFriendAck> reply);
// Whether `reply` came and took the request.
bool IsTaken(const CLLSApplyFriendAck& reply);

// DB::blockList() is kept between runs. It holds twenty names, and the oldest makes way for one more.
void BlockListLoad();
void BlockListAdd(std::string name);
void BlockListRemove(std::string name);

}  // namespace Utils
