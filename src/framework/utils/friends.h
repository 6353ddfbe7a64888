#pragma once

#include <string>

#include "platform/core/ref.h"

struct FRIEND_INFO;

namespace Utils {

// The star-friend slots that the player has bought, or the most that can be bought.
int GetBuyMaxStarFriendCount(bool isTableMax);
// Those bought and those that come with the tier.
int GetMaxStarFriendCount();
int GetMyStarFriendCount();

// Files a friend under the status that the player's own request or answer has led to; others are ignored.
// A second request to the same player throws a Fault.
void SetFriendInfo(Ref<FRIEND_INFO> info);

// DB::blockList() is kept between runs. It holds twenty names, and the oldest makes way for one more.
void BlockListLoad();
void BlockListAdd(std::string name);
void BlockListRemove(std::string name);

}  // namespace Utils
