#pragma once

#include "platform/core/routine.h"

// What the lobby asks its server for while it loads. Each puts the answer into the model, and takes a reply
// that does not come for an empty one.
namespace LobbyRequests {

Routine FetchAchievements();
Routine FetchUserCount();
Routine FetchDailyQuests();

// The gifts in the inbox, and how their senders look.
Routine FetchStarFriendGifts();

Routine FetchClan();

}  // namespace LobbyRequests
