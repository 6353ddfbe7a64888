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
