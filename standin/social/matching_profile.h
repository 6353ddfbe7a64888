#pragma once

#include <cstdint>
#include <string_view>

#include "standin/core/account.h"

namespace standin {

// Who a player says he is in the couple slots, and whom he wants to meet.
struct MatchingProfile {
    static constexpr std::string_view kName = "matchingProfile";
    static constexpr int kAdult = 18;

    int gender = 0;  // 1 man, 2 woman; 0 until said
    int yearOfBirth = 0;
    int targetGender = 0;  // 1 men, 2 women, 3 both; 0 for anybody
    int targetMinAge = 0;
    int targetMaxAge = 0;

    JSON_FIELDS(gender, yearOfBirth, targetGender, targetMinAge, targetMaxAge)
};

// The age that the year of birth gives in this year; 0 while it is not said.
int AgeOf(Account& account);
// No one under age is paired with anyone, nor anyone with them.
bool MayBePaired(Account& account);
// Whether `seeker` wants to meet `other`: gender and age as the seeker asks, both of age.
bool Wants(Account& seeker, Account& other);

}  // namespace standin
