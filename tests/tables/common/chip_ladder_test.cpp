/*
 * Pins down how an amount breaks into chips. The amounts are decimal strings parsed to BigInteger,
 * since some of them pass 64 bits, and PileOf turns the counts into a readable list to compare.
 * What no chip can pay must come back in rest, including a negative amount as a whole.
 */
#include "tables/common/chip_ladder.h"

#include <utility>

#include <gmock/gmock.h>

#include "platform/core/fault.h"

using testing::ElementsAreArray;

namespace {

using Pile = std::vector<std::pair<std::string, int>>;

// The chips that Split makes, as (value, count), largest first.
Pile PileOf(const ChipLadder::Chips& chips) {
    Pile pile;
    for (int i = ChipLadder::kRungs - 1; i >= 0; --i) {
        // The index is shared: counts[i] belongs to Values()[i], which ascends, so walking down
        // gives the largest chip first.
        if (chips.counts[i] != 0) pile.emplace_back(ChipLadder::Values()[i].ToString(), chips.counts[i]);
    }
    return pile;
}

TEST(ChipLadder, AnAmountIsSplitGreedilyFromTheLargestChip) {
    const std::string top = "500000000000000000000000";
    struct Case {
        std::string amount;
        Pile chips;
        std::string rest;
    };
    // 1234567 leaves 234567 after the million, then 34567, 4567, 567, 67 and, after the 50, the
    // rest of 17.
    const std::vector<Case> cases{
        {"1234567", {{"1000000", 1}, {"100000", 2}, {"10000", 3}, {"1000", 4}, {"500", 1}, {"50", 1}}, "17"},
        // Fifteen landed chips of 1,000 on a blackjack hole, compacted.
        {"15000", {{"10000", 1}, {"5000", 1}}, "0"},
        {"650", {{"500", 1}, {"100", 1}, {"50", 1}}, "0"},
        {"49", {}, "49"},
        {"0", {}, "0"},
        {"-500", {}, "-500"},
        // Past 64 bits, and more than one of the largest chip.
        {"1500000000000000000000050", {{top, 3}, {"50", 1}}, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const ChipLadder::Chips chips = ChipLadder::Split(BigInteger::Parse(c.amount));
        EXPECT_THAT(PileOf(chips), ElementsAreArray(c.chips));
        EXPECT_EQ(chips.rest.ToString(), c.rest);
    }
}

TEST(ChipLadder, ACountBeyond32BitsIsAFault) {
    // Even in the largest chip this amount needs more pieces than a 32-bit count holds, so Split
    // must throw instead of wrapping.
    EXPECT_THROW(ChipLadder::Split(BigInteger::Parse("5000000000000000000000000000000000")), Fault);
}

}  // namespace
