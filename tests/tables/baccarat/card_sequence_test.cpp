#include <gmock/gmock.h>

#include "tables/baccarat/table_manager.h"

using testing::ElementsAre;

namespace {

constexpr int32_t kCut = BaccaratGameController::kCutCard;

TEST(BaccaratCardSequence, HandsAlternateAndAMissingThirdCardIsMarked) {
    EXPECT_THAT(BaccaratTableManager::CardSequence({1, 2}, {3, 4}), ElementsAre(1, 3, 2, 4, -1, -1));
    EXPECT_THAT(BaccaratTableManager::CardSequence({1, 2}, {3, 4, 5}), ElementsAre(1, 3, 2, 4, 5, -1));
    EXPECT_THAT(BaccaratTableManager::CardSequence({1, 2, 6}, {3, 4}), ElementsAre(1, 3, 2, 4, 6, -1));
    EXPECT_THAT(BaccaratTableManager::CardSequence({1, 2, 6}, {3, 4, 5}), ElementsAre(1, 3, 2, 4, 6, 5));
}

TEST(BaccaratCardSequence, TheCutCardTravelsWithTheCardAfterIt) {
    EXPECT_THAT(BaccaratTableManager::CardSequence({1, kCut, 2}, {3, 4}),
                ElementsAre(1, 3, kCut, 2, 4, -1, -1));
    EXPECT_THAT(BaccaratTableManager::CardSequence({1, 2}, {3, kCut, 4, 5}),
                ElementsAre(1, 3, 2, kCut, 4, 5, -1));
}

}  // namespace

namespace {

constexpr int32_t C(int rank) {
    return rank << 4;
}

// A table completes the hands by the drawing rules itself: a deal that leaves out a card those rules call
// for, or holds one that cannot be, is not one it can play.
TEST(BaccaratCardSequence, ADealIsPlayableOnlyWhereItHoldsTheThirdCardsTheRulesCallFor) {
    struct Case {
        std::vector<int32_t> player, banker;
        bool isComplete;
    };
    const Case cases[] = {
        {{C(4), C(5)}, {C(2), C(3)}, true},              // a natural 9 stands, and so does the Banker
        {{C(4), C(5)}, {C(2), C(3), C(4)}, false},       // no third card after a natural
        {{C(3), C(4)}, {C(2), C(3)}, false},             // the Banker on 5 draws when the Player stands
        {{C(3), C(4)}, {C(2), C(3), C(9)}, true},        //
        {{C(3), C(4)}, {C(3), C(4)}, true},              // both stand on 7
        {{C(14), C(13)}, {C(13), C(10)}, false},         // the Player on 1 draws
        {{C(14), C(13), C(13)}, {C(13), C(10)}, false},  // and the Banker on 0 with him
        {{C(14), C(13), C(13)}, {C(13), C(10), C(10)}, true},
        {{C(14), C(13), C(5)}, {C(4), C(3)}, true},       // the Banker on 7 stands after the Player's third
        {{C(2), kCut, C(3), C(4)}, {C(5), C(2)}, true},   // the cut card is no card of the hand
        {{C(2), C(3), C(4)}, {C(1), C(5), C(2)}, false},  // no such rank
        {{C(2)}, {C(5), C(4)}, false},
        {{}, {}, false},
    };
    for (const Case& deal : cases)
        EXPECT_EQ(BaccaratTableManager::IsCompleteDeal(deal.player, deal.banker), deal.isComplete)
            << testing::PrintToString(deal.player) << " " << testing::PrintToString(deal.banker);
}

}  // namespace
