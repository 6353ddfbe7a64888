#pragma once

#include <array>
#include <cstdint>

// What a run of one symbol pays, or a run of any symbols of one group.
struct PayInfo {
    uint8_t key = 0;  // the group's number when `groupExistence`
    bool groupExistence = false;
    std::array<uint16_t, 5> multiples{};  // of the bet on a line, for runs of 1 to 5
};
