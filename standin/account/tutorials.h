#pragma once

#include "net/records/common.h"
#include "platform/core/json_record.h"

namespace standin {

// The stages that a player has completed. A new account has played none of the tutorials.
struct Tutorials {
    static constexpr std::string_view kName = "tutorials";

    int slot = 0;
    int blackjack = 0;
    int baccarat = 0;
    int levelItem = 0;
    int silverTier = 0;
    bool freeStoreBonus = false;
    bool mileage = false;

    JSON_FIELDS(slot, blackjack, baccarat, levelItem, silverTier, freeStoreBonus, mileage)
};

}  // namespace standin
