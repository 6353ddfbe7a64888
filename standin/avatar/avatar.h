#pragma once

#include "platform/core/big_integer.h"
#include "platform/core/json_record.h"

namespace standin {

class Tables;

struct ItemRow {
    static constexpr std::string_view kTable = "VIPCharacterItemDB";

    int itemIndex = 0;
    int gender = 0;
    int category = 0;
    int isBuy = 0;
    int vipLevel = 0;
    BigInteger price;  // in gems
    BigInteger rewardChip;
    int setitemindex = 0;

    JSON_FIELDS(itemIndex, gender, category, isBuy, vipLevel, price, rewardChip, setitemindex)

    // Null for an unknown item.
    static const ItemRow* Find(Tables& tables, int itemIndex);
};

// What a player looks like, as item numbers. A new player has no avatar yet: the gender is 0.
struct Avatar {
    static constexpr std::string_view kName = "avatar";

    int gender = 0;
    int race = 0;
    int hair = 0, face = 0, top = 0, bottom = 0, shoes = 0, skin = 0;
    int glasses = 0, beard = 0, makeup = 0;
    std::vector<int> ownedItems{};
    int photo = 0;  // what others see of the player: 0 the avatar, 1 the social network's picture

    // Owns and wears what everyone of that gender (1 or 2) and race (1 to 4) begins with.
    static Avatar Basic(int gender, int race);

    bool Owns(int item) const;

    // Where an item of that category is worn. A category that is not worn throws.
    int& Slot(int category);

    JSON_FIELDS(gender, race, hair, face, top, bottom, shoes, skin, glasses, beard, makeup, ownedItems, photo)
};

}  // namespace standin
