#pragma once

#include "platform/core/json_record.h"

namespace standin {

// It comes due at midnight, for a new account too, and moves on by one place with every claim.
struct DailyGem {
    static constexpr std::string_view kName = "dailyGem";
    static constexpr int kGems = 5;

    int claimedDay = 0;  // since 1970
    int place = 4;       // from 1 to 15

    JSON_FIELDS(claimedDay, place)
};

// As many gems as the mascot's offer of it promises.
struct ReviewReward {
    static constexpr std::string_view kName = "reviewReward";
    static constexpr int kGems = 100;

    int claimedAt = 0;  // 0 for never

    JSON_FIELDS(claimedAt)
};

}  // namespace standin
