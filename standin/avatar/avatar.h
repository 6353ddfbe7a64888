#pragma once

#include "platform/core/json_record.h"

namespace standin {

// What a player looks like, as item numbers. A new player has no avatar yet: the gender is 0.
struct Avatar {
    static constexpr std::string_view kName = "avatar";

    int gender = 0;
    int race = 0;
    int hair = 0, face = 0, top = 0, bottom = 0, shoes = 0, skin = 0;
    std::vector<int> ownedItems{};

    JSON_FIELDS(gender, race, hair, face, top, bottom, shoes, skin, ownedItems)
};

}  // namespace standin
