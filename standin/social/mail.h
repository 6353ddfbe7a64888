#pragma once

#include <string>
#include <vector>

#include "platform/core/big_integer.h"
#include "standin/core/account.h"

namespace standin {

// A mail of the player's inbox. What it carries can be taken once: a taken slot is 0, a paid reward is 0.
struct Mail {
    int32_t index = 0;
    int type = 1;        // 1 text, 2 attached, 3 to be returned, 4 a chip reward
    int64_t sender = 0;  // 1000 is the house
    std::string senderName;
    std::string text;
    int32_t sentAt = 0;
    int32_t readAt = 0;  // 0 while unread
    int32_t expiresAt = 0;
    std::vector<int> items = std::vector<int>(5);  // rows of the item table
    BigInteger reward;

    JSON_FIELDS(index, type, sender, senderName, text, sentAt, readAt, expiresAt, items, reward)
};

struct Mailbox {
    static constexpr std::string_view kName = "mailbox";
    static constexpr int64_t kHouse = 1000;
    static constexpr const char* kHouseName = "[ffd040]Casino Host[-]";
    // Rows of the item table that mails carry, besides avatar items.
    static constexpr int kChips = 800000001;
    static constexpr int kLargeChips = 800000002;
    static constexpr int kComps = 800000101;
    static constexpr int kGems = 800000201;

    std::vector<Mail> mails;
    int32_t lastIndex = 100000;  // apart from the star friends' gifts

    JSON_FIELDS(mails, lastIndex)
};

// Puts a mail into the account's inbox, numbered and dated there; it keeps for 30 days.
Mail& Deliver(Account& receiver, Mail mail);

}  // namespace standin
