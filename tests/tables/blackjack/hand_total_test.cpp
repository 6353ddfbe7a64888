#include "tables/blackjack/hand_total.h"

#include <vector>

#include <gtest/gtest.h>

#include "standin/blackjack/dealer.h"

namespace {

// Hands counted by hand: the ranks (11 jack .. 14 ace), the total, whether it is soft.
struct Counted {
    std::vector<int> ranks;
    int total;
    // True while an ace still counts as 11: ace, ace, nine is 11 + 1 + 9 = 21 and soft, but with a
    // king for the nine both aces fall to 1 and 12 is hard.
    bool soft;
};

const Counted kHands[] = {
    {{14, 6}, 17, true},
    {{14, 14}, 12, true},
    {{14, 14, 9}, 21, true},
    {{14, 14, 13}, 12, false},
    {{14, 13}, 21, true},
    {{10, 12, 11}, 30, false},
    {{14, 5, 7}, 13, false},
    {{14, 14, 14, 14}, 14, true},
    {{14, 14, 14, 14, 7}, 21, true},
    {{14, 14, 14, 14, 8}, 12, false},
    {{9, 7}, 16, false},
    {{9, 7, 6}, 22, false},
    {{2, 3, 4, 5, 6}, 20, false},
    {{14, 2, 3, 4}, 20, true},
    {{14, 9, 14}, 21, true},
    {{13, 14}, 21, true},
    {{5, 14, 14, 10}, 17, false},
    {{}, 0, false},
};

TEST(BlackjackHands, TotalsSoftnessAndBustsAgreeWithTheTable) {
    for (const Counted& hand : kHands) {
        const HandTotal table = CountHand(hand.ranks);
        EXPECT_EQ(table.total, hand.total) << testing::PrintToString(hand.ranks);
        EXPECT_EQ(table.softAces > 0, hand.soft) << testing::PrintToString(hand.ranks);

        // The dealer of the stand-in counts on its own, from card codes of mixed suits.
        std::vector<int32_t> codes;
        // A code holds the rank above the four suit bits, so an ace at index 1 becomes 14 * 16 + 1
        // = 225.
        for (size_t i = 0; i < hand.ranks.size(); ++i)
            codes.push_back(hand.ranks[i] << 4 | static_cast<int>(i % 4));
        const standin::BlackjackTotal dealer = standin::BlackjackValue(codes);
        EXPECT_EQ(dealer.total, hand.total) << testing::PrintToString(hand.ranks);
        EXPECT_EQ(dealer.soft, hand.soft) << testing::PrintToString(hand.ranks);
        EXPECT_EQ(dealer.total > 21, hand.total > 21);
    }
}

}  // namespace
