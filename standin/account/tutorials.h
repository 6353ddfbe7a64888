#pragma once

#include "net/records/common.h"
#include "platform/core/json_record.h"

namespace standin {

// The stages that a player has completed. A tutorial that the client cannot play yet starts out completed.
struct Tutorials {
    static constexpr std::string_view kName = "tutorials";

    int slot = 0;
    int blackjack = Common::TUTORIAL_MAX_STAGE_BLACKJACK;
    int baccarat = Common::TUTORIAL_MAX_STAGE_BACCARAT;
    int levelItem = 0;
    int silverTier = 0;
    bool freeStoreBonus = true;
    bool mileage = false;

    JSON_FIELDS(slot, blackjack, baccarat, levelItem, silverTier, freeStoreBonus, mileage)
};

}  // namespace standin
