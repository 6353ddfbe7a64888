#pragma once

#include <string_view>

#include "standin/core/account.h"

namespace standin {

// Whether a player is in, as others see it: someone while in the lobby, one of the house's bots until it goes
// out (see comings.h).
struct Presence {
    static constexpr std::string_view kName = "presence";

    int32_t leftAt = 0;  // 0 while in

    JSON_FIELDS(leftAt)
};

bool IsOnline(Account& account);
// When the account was last in: now for one who is in.
int32_t LastSeen(Account& account);

}  // namespace standin
