#pragma once

#include <string>
#include <vector>

#include "net/records/friend_records.h"
#include "platform/core/ref.h"

namespace CoupleFriends {

// Those who can be asked into a couple's room, the highest relation first, and how many friends the player
// has in all, online or not.
struct Invitable {
    std::vector<Ref<FRIEND_INFO>> online;
    int all = 0;
};

// From the friends that the model holds now.
Invitable Collect();

// "FRIENDS ONLINE (2/5)", in the list's colours.
std::string CountText(int online, int all);

// More than this many rows are dragged.
inline constexpr int kRowsWithoutDrag = 3;

}  // namespace CoupleFriends
