#pragma once

#include "standin/core/account.h"

namespace standin {

struct Profile {
    static constexpr std::string_view kName = "profile";

    std::string nickname;
    int level = 1;
    int64_t exp = 0;
    int tier = 0;
    std::string notice;
    std::string area;
    int platformType = 0;  // 0 for a guest, else the Credential::Kind
    std::string platformId;
    bool isBot = false;

    JSON_FIELDS(nickname, level, exp, tier, notice, area, platformType, platformId, isBot)
};

// With the least experience that the level takes.
void SetLevel(Account& account, int level);

}  // namespace standin
