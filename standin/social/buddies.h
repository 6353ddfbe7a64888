#pragma once

#include <string_view>
#include <vector>

#include "net/lobby/buddies.h"
#include "standin/core/account.h"

namespace standin {

// Those who joined through the player's invitation link. Nobody does here: a few of the house's bots stand in
// for them, from the first time the player asks.
struct Buddies {
    static constexpr std::string_view kName = "buddies";
    static constexpr int kMostGifts = 30;

    struct Buddy {
        int64_t usn = 0;
        int32_t joined = 0;
        int32_t nextGiftTime = 0;
        int giftCount = 0;

        JSON_FIELDS(usn, joined, nextGiftTime, giftCount)
    };

    std::vector<Buddy> all;
    bool isSeeded = false;

    JSON_FIELDS(all, isSeeded)
};

// Inviting is open from the 13th of each month to the end of the 14th, and the event ends with the 15th
// (UTC).
CLLSSocialFriendInviteEventTimeNt BuddyEventOf(Casino& casino);

class Session;
// A gift to one buddy or to all who may have one; it costs the player nothing.
CLLSStarFriendGiftAck GiftBuddies(Session& session, const CLLSStarFriendGiftReq& request);

}  // namespace standin
