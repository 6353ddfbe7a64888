#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/json_record.h"

namespace standin {

// The store's free chips, which come again a while after they are taken.
struct StoreBonus {
    static constexpr std::string_view kName = "storeBonus";
    static constexpr int32_t kWaitSeconds = 7200;
    static constexpr int64_t kChips = 1'000'000;

    int32_t nextTime = 0;  // server time; a new player's is due

    JSON_FIELDS(nextTime)
};

}  // namespace standin
