#pragma once

#include <cstdint>

#include "platform/core/color.h"
#include "platform/core/enum_names.h"

// Who the player is and whom the player wants to meet in a couple slot.
struct Matching_Define {
    NAMED_MEMBER_ENUM(GENDER, uint8_t, NONE, MALE, FEMALE, ALL);

    static constexpr int MinAge = 12;
    static constexpr int MaxAge = 70;
    static constexpr int Default_Matching_Year = 1980;

    static constexpr Color Female_Color = Color::Bytes(255, 34, 133);
    static constexpr Color Male_Color = Color::Bytes(77, 115, 255);
    static constexpr Color Default_Color = Color::Bytes(147, 147, 147);
};
