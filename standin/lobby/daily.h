#pragma once

#include "standin/core/casino.h"

namespace standin {

struct DailyRewards {
    static constexpr std::string_view kName = "dailyRewards";

    int day = 0;  // the last that has begun for this player, counted from 1970
    bool isBonusDue = false;
    bool isMileageDue = false;
    // Received since the last bonus, to which they add.
    int likes = 0;
    int drinks = 0;
    int emoticons = 0;

    JSON_FIELDS(day, isBonusDue, isMileageDue, likes, drinks, emoticons)
};

// The wheel, the mileage, gifts and notices come due.
struct DayBegan {
    Account& account;
};
void BeginDay(Account& account);

// From now on a player's day begins with their first login on it. Until then, and so in a test that does not
// ask, nothing comes between the login and the lobby.
void KeepDays(Casino& casino);

int32_t NextMidnight(const Casino& casino);

}  // namespace standin
