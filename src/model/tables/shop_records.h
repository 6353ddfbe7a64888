/*
 * Records for store products, timed or staged offers, friend gifts and popup intervals, with no
 * logic of their own. Those that list JSON_FIELDS are read from table records by member name, so a
 * new field must be added to that list as well as declared. InAppPackageInfo has no such list.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/big_integer.h"
#include "platform/core/json_record.h"
#include "platform/core/ref.h"

// A product of the store.
struct InAppPackageInfo {
    std::string packagename;
    std::string productname;  // the store's id
    int rewaredType = 0;
    BigInteger basechips;
    int hotdeal = 0;
    int eventDeal = 0;
    std::string packageitemindex;
    int64_t baseGem = 0;
    std::string startDateTime;
    std::string endTimeDateTime;
    float priceusd = 0;
    bool rePurchase = false;  // may be bought again
    std::string event_key;
};

struct offerItemInfo {
    uint8_t target = 0;
    // The field's spelling is also the JSON name it is read by, so renaming it changes which
    // member of the file is matched.
    float rete = 0;
    std::string price;
    JSON_FIELDS(target, rete, price)
};

struct OfferInfo {
    int key = 0;
    uint8_t offerType = 0;
    uint8_t offerNumber = 0;
    int offerStage = 0;
    int dollar = 0;
    // Both items start as null Refs and stay so unless the record supplies them, so test each
    // before use.
    Ref<offerItemInfo> item_1;
    Ref<offerItemInfo> item_2;
    JSON_FIELDS(key, offerType, offerNumber, offerStage, dollar, item_1, item_2)
};

struct OfferMinMaxTable {
    int offer_type = 0;
    int min_1 = 0;
    int max_1 = 0;
    int min_2 = 0;
    int max_2 = 0;
    JSON_FIELDS(offer_type, min_1, max_1, min_2, max_2)
};

// The chips that an offer's price is worth before its bonus.
struct OfferVirtualChaips {
    int key = 0;
    int dollar = 0;
    BigInteger BaseChip;
    JSON_FIELDS(key, dollar, BaseChip)
};

struct OfferInAppItem {
    int key = 0;
    std::string itemName;
    std::string productId;
    // As with rete above, this spelling is part of the file format.
    int offerVitualChipId = 0;
    // A text here, while InAppPackageInfo::priceusd is a float.
    std::string priceUsd;
    JSON_FIELDS(key, itemName, productId, offerVitualChipId, priceUsd)
};

struct FriendGiftShop {
    int index = 0;
    int buy_chips = 0;
    int price = 0;
    JSON_FIELDS(index, buy_chips, price)
};

struct StarFriendGiftShop {
    int index = 0;
    int index_num = 0;
    int rate = 0;
    JSON_FIELDS(index, index_num, rate)
};

// The price of more places for star friends.
struct StarFriendBuyTable {
    int index = 0;
    int count = 0;
    int count_total = 0;
    uint8_t money_type = 0;
    std::string price;
    JSON_FIELDS(index, count, count_total, money_type, price)
};

struct PopupReopenTimeTable {
    int popuptype = 0;  // a REOPEN_POPUP_TYPE
    int timeSec = 0;
    JSON_FIELDS(popuptype, timeSec)
};
