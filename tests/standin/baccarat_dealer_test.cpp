#include <gmock/gmock.h>

#include "net/records/common.h"
#include "standin/baccarat/dealer.h"

using testing::ElementsAre;

namespace {

constexpr int32_t Card(int rank, int suit = 0) {
    return rank << 4 | suit;
}

// A shoe that deals these in order: Player, Banker, Player, Banker, then the third cards.
std::deque<int32_t> Shoe(std::vector<int> ranks) {
    std::deque<int32_t> shoe;
    for (size_t i = 0; i < ranks.size(); ++i) shoe.push_back(Card(ranks[i], static_cast<int>(i % 4)));
    for (int i = 0; i < 4; ++i) shoe.push_back(Card(13));
    return shoe;
}

TEST(BaccaratDealer, DrawsByTheThirdCardRules) {
    struct Case {
        std::vector<int> ranks;
        size_t playerCards, bankerCards;
    };
    const Case cases[] = {
        {{9, 8, 13, 10}, 2, 2},      // Player 9 is a natural
        {{10, 4, 13, 4}, 2, 2},      // Banker 8 is a natural
        {{6, 3, 10, 2}, 2, 3},       // Player stands on 6, Banker 5 draws
        {{7, 6, 10, 10}, 2, 2},      // both stand
        {{3, 2, 10, 10, 4}, 3, 3},   // Banker 2 always draws after the Player's third card
        {{3, 3, 10, 10, 8}, 3, 2},   // Banker 3 stands on a third card of 8
        {{3, 3, 10, 10, 7}, 3, 3},   // and draws on 7
        {{3, 4, 10, 10, 14}, 3, 2},  // Banker 4 stands on an ace
        {{3, 5, 10, 10, 4}, 3, 3},   // Banker 5 draws on 4 to 7
        {{3, 6, 10, 10, 6}, 3, 3},   // Banker 6 draws on 6 or 7
        {{3, 6, 10, 10, 5}, 3, 2},  {{3, 7, 10, 10, 6}, 3, 2},  // Banker 7 stands
    };
    for (const Case& c : cases) {
        std::deque<int32_t> shoe = Shoe(c.ranks);
        const standin::BaccaratHand hand = standin::DealBaccarat(shoe);
        EXPECT_EQ(hand.player.size(), c.playerCards) << testing::PrintToString(c.ranks);
        EXPECT_EQ(hand.banker.size(), c.bankerCards) << testing::PrintToString(c.ranks);
    }
}

TEST(BaccaratDealer, PaysAsTheTableShowsIt) {
    const auto hand = [](std::vector<int> ranks) {
        std::deque<int32_t> shoe = Shoe(std::move(ranks));
        return standin::DealBaccarat(shoe);
    };
    const std::vector<standin::BaccaratStake> all{{0, 1000}, {2, 100}, {3, 100}, {4, 100}};
    // Player 9 over Banker 8, the Banker's two fours a pair: Player 2x and the Banker pair 13x.
    EXPECT_EQ(standin::BaccaratReturn(hand({4, 4, 5, 4}), all), BigInteger(2000 + 1300));
    // A Player win with a point of 1 returns 7 times.
    EXPECT_EQ(standin::BaccaratReturn(hand({14, 10, 10, 10, 10, 10}), {{0, 1000}}), BigInteger(7000));
    // A tie returns the Player and Banker stakes and pays the tie 10x.
    EXPECT_EQ(standin::BaccaratReturn(hand({9, 9, 10, 10}), {{1, 1000}, {2, 100}}), BigInteger(2000));
    EXPECT_EQ(standin::BaccaratReturn(hand({2, 9, 5, 10}), {{1, 50}}), BigInteger(100));
    EXPECT_EQ(standin::BaccaratScore(hand({4, 4, 5, 4})), Common::SBT_PLAYER_WIN | Common::SBT_BANKER_PIAR);
    EXPECT_EQ(standin::BaccaratScore(hand({9, 9, 10, 10})), Common::SBT_TIE);
}

}  // namespace
