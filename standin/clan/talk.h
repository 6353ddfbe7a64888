#pragma once

#include <string_view>

#include "platform/core/json_record.h"

namespace standin {

// No request joins a clan, so only a test sets this.
struct ClanMembership {
    static constexpr std::string_view kName = "clanMembership";
    int clan = 0;
    JSON_FIELDS(clan)
};

}  // namespace standin
