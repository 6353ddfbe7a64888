#pragma once

#include <string>
#include <vector>

#include "platform/core/json_record.h"

namespace standin {

// A promotion of the event service, with the player's progress in it.
struct Promotion {
    std::string type;
    std::string id;
    int32_t start = 0;  // server times
    int32_t end = 0;
    std::vector<std::string> items;
    int step = 0;  // of a relay: the item that is on offer

    JSON_FIELDS(type, id, start, end, items, step)
};

// None runs by itself, as the client has no windows for them yet.
struct Promotions {
    static constexpr std::string_view kName = "promotions";

    std::vector<Promotion> all;

    JSON_FIELDS(all)
};

}  // namespace standin
