#pragma once

#include "platform/core/json_record.h"

namespace standin {

// Neither comes due by itself, as the client cannot collect them yet.
struct DailyRewards {
    static constexpr std::string_view kName = "dailyRewards";

    bool isBonusDue = false;
    bool isMileageDue = false;

    JSON_FIELDS(isBonusDue, isMileageDue)
};

}  // namespace standin
