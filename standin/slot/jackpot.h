#pragma once

#include <string_view>
#include <vector>

#include "platform/core/json_record.h"

namespace standin {

// Whether an account's spins hit progressive jackpots.
struct JackpotLuck {
    static constexpr std::string_view kName = "jackpotLuck";
    // The grades that its next spins hit, in this order.
    std::vector<int> queued;
    // Not for a veteran, whose tour would not expect one.
    bool hitsByChance = true;
    JSON_FIELDS(queued, hitsByChance)
};

}  // namespace standin
