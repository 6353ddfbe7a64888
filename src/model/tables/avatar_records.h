#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/define/money_enums.h"
#include "platform/core/big_integer.h"

// Something that an avatar can wear.
struct VIPCharacterItem {
    int itemIndex = 0;  // a digit of gender, two of category, six of its own
    bool isVIP = false;
    uint8_t vipLevel = 0;  // the tier level needed
    MONEY_TYPE moneyType{};
    BigInteger price;
    BigInteger rewardChip;  // given with the item
    uint8_t gender = 0;     // a GENDER
    int race = 0;           // a RACE
    uint8_t category = 0;   // an ITEM_PARTS_CATEGORY
    uint8_t tab = 0;        // a CHARACTER_PARTS_TAB
    bool isBuy = false;
    bool isDefault = false;
    bool isGift = false;
    std::string itemClosetName_ENG;
    std::string itemClosetName_KOR;
    std::string itemShopName_ENG;
    std::string itemShopName_KOR;
    uint8_t shopPosition = 0;
    int setitemindex = 0;  // 0 when it belongs to no set
    uint8_t usetime = 0;
};

struct TableCharacter2d {
    int index = 0;
    std::vector<int> items;
};

struct TableCharacter2dPosition {
    std::string name_key;
    std::string position;
};
