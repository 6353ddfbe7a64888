/*
 * Checks the random source and the ways to make it predictable. Pin fixes the seed against later
 * calls of Seed, and Script supplies the next draws outright.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include "platform/core/fault.h"

namespace {

TEST(RandomTest, APinnedSeedOutlastsTheGamesSeeding) {
    Random::Pin(0);
    Random::Seed(99);
    EXPECT_EQ(Random::Source().NextBits(), 0xE220A8397B1DCDAF);
}

TEST(RandomTest, RangesReachEveryValueButTheirEnd) {
    RandomSource source(1);
    const auto drawn = [&](int min, int max) {
        // With so few possible values, 100 draws make missing one practically impossible.
        std::set<int> values;
        for (int i = 0; i < 100; ++i) values.insert(source.Range(min, max));
        return values;
    };
    EXPECT_EQ(drawn(-1, 2), (std::set{-1, 0, 1}));
    // A reversed range runs down from its first bound and still leaves out the second.
    EXPECT_EQ(drawn(2, -1), (std::set{0, 1, 2}));
    EXPECT_EQ(drawn(4, 4), std::set{4});

    std::set<std::string> orders;
    for (int i = 0; i < 100; ++i) {
        std::string cards = "abc";
        source.Shuffle(cards);
        orders.insert(cards);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST(RandomTest, ScriptedDrawsComeFirstAndMustFit) {
    Random::Script({3, 0.5, 4});
    EXPECT_EQ(Random::Range(0, 4), 3);
    EXPECT_EQ(Random::Value(), 0.5f);
    // The scripted 4 lies outside 0 to 3.
    EXPECT_THROW(Random::Range(0, 4), Fault);
}

}  // namespace
