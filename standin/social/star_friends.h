#pragma once

#include <vector>

#include "standin/core/account.h"

namespace standin {

struct GiftMail {
    int32_t index = 0;
    int64_t sender = 0;
    int item = 0;  // a row of chips in the item table
    int32_t sentAt = 0;

    JSON_FIELDS(index, sender, item, sentAt)
};

struct SentGift {
    int64_t usn = 0;
    int32_t nextTime = 0;  // from when this friend may be sent a gift again

    JSON_FIELDS(usn, nextTime)
};

// A few bots befriend the player on their first day, as many as the player's star slots hold, and each sends
// a gift every day.
struct StarFriends {
    static constexpr std::string_view kName = "starFriends";
    static constexpr int kSmallGift = 800000001;

    std::vector<int64_t> friends;
    std::vector<GiftMail> gifts;
    int32_t lastMailIndex = 0;
    std::vector<SentGift> sentGifts;

    JSON_FIELDS(friends, gifts, lastMailIndex, sentGifts)
};

// As many as the player's tier and the slots bought with gems hold.
int StarFriendLimit(Account& account);

void SendGift(const Account& sender, Account& receiver, int item);

}  // namespace standin
