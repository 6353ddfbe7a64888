/*
 * Checks that enumerators declared through the macro can be turned into names, parsed back and
 * listed.
 */
#include "platform/core/enum_names.h"

#include <gtest/gtest.h>

namespace {

struct Card {
    // SPADES follows HEARTS as 17. TRUMP repeats 16, so its value prints as HEARTS, the first
    // name, yet it still counts among the five.
    NAMED_MEMBER_ENUM(Suit, int8_t, NONE = -1, CLUBS,  // comments may stand between
                      HEARTS = 0x10, SPADES, TRUMP = HEARTS, );
};

TEST(EnumNames, FollowTheCompilersNumbering) {
    EXPECT_EQ(EnumName(Card::Suit::CLUBS), "CLUBS");
    EXPECT_EQ(EnumName(Card::Suit::SPADES), "SPADES");
    EXPECT_EQ(EnumName(Card::Suit::TRUMP), "HEARTS");
    EXPECT_EQ(EnumName(Card::Suit{5}), "5");
    EXPECT_EQ(ParseEnum<Card::Suit>("none"), std::nullopt);
    EXPECT_EQ(ParseEnum<Card::Suit>("none", true), Card::Suit::NONE);
    EXPECT_EQ(EnumValues<Card::Suit>().size(), 5u);
}

}  // namespace
