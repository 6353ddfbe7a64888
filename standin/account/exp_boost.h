#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/json_record.h"

namespace standin {

class Account;

// Until when the account earns more experience.
struct ExpBoost {
    static constexpr std::string_view kName = "expBoost";
    int64_t until = 0;
    JSON_FIELDS(until)
};

// From now, or from the end of a boost that still runs.
void AddExpBoost(Account& account, int seconds);

}  // namespace standin
