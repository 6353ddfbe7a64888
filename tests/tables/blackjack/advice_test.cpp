#include "tables/blackjack/advice.h"

#include <numeric>

#include <gtest/gtest.h>

namespace {

using namespace BlackJackAdvice;

Counts FreshShoe() {
    Counts counts;
    counts.fill(24);
    return counts;
}

Distribution Dealer(int up) {
    Counts counts = FreshShoe();
    Distribution dealer{};
    const int v = up == 14 ? 11 : up >= 10 ? 10 : up;
    Probability(v, up == 14 ? 1 : 0, 312, 100, counts, dealer, true, v > 9);
    return dealer;
}

float Sum(const Distribution& d) {
    return std::accumulate(d.begin(), d.end(), 0.0f);
}

TEST(BlackJackAdvice, TheDealersOutcomesAddUpWhateverHeShows) {
    for (const int up : {2, 6, 9, 10, 13, 14}) {
        const Distribution dealer = Dealer(up);
        EXPECT_NEAR(Sum(dealer), 100, 0.01) << up;
        EXPECT_EQ(dealer[0], 0) << up;  // the dealer never stops below 17
    }
    // A dealer showing a six busts more often than one showing a ten.
    EXPECT_GT(Dealer(6)[6], Dealer(10)[6]);
}

TEST(BlackJackAdvice, TheDealersBustsAgreeWithTheOddsOfASixDeckShoe) {
    // In percent, for a dealer who stands on every 17 and draws from six decks less the card he shows,
    // counted apart from this game.
    const std::pair<int, float> busts[] = {{2, 35.35f}, {3, 37.42f}, {4, 39.58f}, {5, 41.84f},
                                           {6, 42.28f}, {7, 26.19f}, {8, 24.37f}, {9, 22.92f}};
    for (const auto& [up, bust] : busts) EXPECT_NEAR(Dealer(up)[6], bust, 0.5f) << up;
}

TEST(BlackJackAdvice, StandingAndDoublingReturnWhatTheDealerLeaves) {
    const Distribution dealer = Dealer(6);
    EXPECT_FLOAT_EQ(StandReturn(16, dealer), 2 * dealer[6]);
    EXPECT_FLOAT_EQ(StandReturn(20, dealer), 2 * (dealer[6] + dealer[1] + dealer[2] + dealer[3]) + dealer[4]);
    const Advice low = Advise({.total = 5, .cardCount = 2, .dealerUp = 6}, FreshShoe(), 312);
    EXPECT_FLOAT_EQ(low.doubleReturn, 2 * dealer[6]);
}

TEST(BlackJackAdvice, TheLevelsFollowTheTotals) {
    struct Case {
        Hand hand;
        int hit, stand, doubleDown, split;  // -1: any
    };
    const Case cases[] = {
        {{.total = 10, .cardCount = 2, .dealerUp = 6}, -1, 0, -1, 0},                  // hit 3 or 4
        {{.total = 18, .cardCount = 2, .dealerUp = 9}, 0, -1, -1, 0},                  // hard 17 and more
        {{.total = 10, .cardCount = 2, .pairRank = 5, .dealerUp = 6}, -1, 0, -1, 0},   // fives are not split
        {{.total = 20, .cardCount = 2, .pairRank = 10, .dealerUp = 6}, 0, -1, -1, 3},  // tens: level 3
        {{.total = 12, .soft = 1, .cardCount = 2, .pairRank = 14, .dealerUp = 6}, 2, 0, 0, -1},  // aces
    };
    for (const Case& c : cases) {
        const Advice advice = Advise(c.hand, FreshShoe(), 312);
        if (c.hit >= 0) EXPECT_EQ(advice.hit, c.hit) << c.hand.total;
        if (c.stand >= 0) EXPECT_EQ(advice.stand, c.stand) << c.hand.total;
        if (c.doubleDown >= 0) EXPECT_EQ(advice.doubleDown, c.doubleDown) << c.hand.total;
        if (c.split >= 0) EXPECT_EQ(advice.split, c.split) << c.hand.total;
    }
    const Advice ten = Advise({.total = 10, .cardCount = 2, .dealerUp = 6}, FreshShoe(), 312);
    EXPECT_EQ(ten.hit, ten.hitReturn <= 120 ? 3 : 4);
    EXPECT_GT(ten.doubleReturn, 100);  // ten against a six is worth doubling
}

// A hand that drew the shoe's only 7 cannot count on drawing it again: from 7, with a 7 and a 10 left, the
// 14 stands against a dealer who busts half the time, since the 10 left would bust it.
TEST(BlackJackAdvice, HittingAgainIsJudgedWithoutTheCardsAlreadyDrawn) {
    Counts shoe{};
    shoe[5] = 1;  // a 7
    shoe[8] = 1;  // a 10
    Distribution dealer{};
    dealer[4] = 50;  // 20
    dealer[6] = 50;  // a bust
    Distribution hit{};
    Probability2(7, 0, 2, 100, shoe, hit, dealer);
    EXPECT_FLOAT_EQ(hit[0], 50);  // the 14 stood
    EXPECT_FLOAT_EQ(hit[1], 50);  // the 17 stood
    EXPECT_FLOAT_EQ(hit[6], 0);
    EXPECT_EQ(shoe[5], 1);
    EXPECT_EQ(shoe[8], 1);
}

TEST(BlackJackAdvice, AnEmptyShoeGivesNothingAndDividesByNothing) {
    Counts empty{};
    const Advice advice = Advise({.total = 14, .cardCount = 2, .dealerUp = 14}, empty, 0);
    EXPECT_EQ(advice.standReturn, 0);
    EXPECT_EQ(advice.hitReturn, 0);
}

}  // namespace
