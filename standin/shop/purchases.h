#pragma once

#include <string>
#include <vector>

#include "platform/core/big_integer.h"
#include "standin/core/account.h"

namespace standin {

// What an account has paid for in the store.
struct Purchases {
    static constexpr std::string_view kName = "purchases";

    // Every order credited, so that none is credited twice.
    std::vector<std::string> orders;
    // The products that may be bought only once, that have been.
    std::vector<std::string> onceOnly;
    int32_t cashPoint = 0;     // cents paid
    int32_t totalUseCash = 0;  // whole dollars paid

    JSON_FIELDS(orders, onceOnly, cashPoint, totalUseCash)
};

// A product of the in-app table, as the store sells it.
struct InAppRow {
    static constexpr std::string_view kTable = "InAppItem";

    std::string productname;
    int rewaredType = 0;
    int64_t basechips = 0;
    int64_t baseGem = 0;
    int hotdeal = 0;
    int eventDeal = 0;
    float priceusd = 0;
    bool rePurchase = false;
    // By gender, between commas: the avatar items that come with it, each an item or a set, several joined by
    // "|".
    std::string packageitemindex;
    std::string event_key;  // of an event product: "vip_attendance", "vip_wheel"

    JSON_FIELDS(productname, rewaredType, basechips, baseGem, hotdeal, eventDeal, priceusd, rePurchase,
                packageitemindex, event_key)
};

struct Credit {
    BigInteger chips;
    int64_t gems = 0;
};

// What a product is worth to this account now, as the client's store shows it.
Credit WorthOf(Account& account, const InAppRow& row);

}  // namespace standin
