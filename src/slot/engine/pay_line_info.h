#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/core/ref.h"

struct PayLineInfo {
    uint8_t key = 0;  // lines are numbered from 1
    uint8_t type = 0;
    std::vector<uint8_t> indice;  // the row on each reel, from 1 at the top
};

// By key, in the table's order.
using PayLineInfos = OrderedMap<uint8_t, Ref<PayLineInfo>>;
