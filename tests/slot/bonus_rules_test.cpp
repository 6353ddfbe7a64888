/*
 * Checks the rules that turn a bonus result into what the room shows: the tier of the win, the bet
 * displayed with it, and whether it awards free spins or has a result window. Results are built by
 * hand.
 */
#include "slot/room/bonus_rules.h"

#include <gtest/gtest.h>

#include "net/records/slot_records.h"
#include "slot/engine/bonus_game_base.h"
#include "slot/room/machine_registry.h"
#include "support/tables.h"

namespace {

using enum SLOT_GAME_ID;

// The win stays a string, as in the record, so that a test can pass one that is no number.
RESULT_SLOT_BONUS Result(std::string win, std::vector<int> values, uint8_t type = 1) {
    RESULT_SLOT_BONUS result;
    result.m_iResultBonusWinMoney = std::move(win);
    for (const int value : values) {
        SLOT_BONUSGAME_RESULT_INFO& entry = result.m_BonusResultList.emplace_back();
        entry.m_byType = type;
        entry.m_nValue = value;
    }
    return result;
}

TEST(BonusRules, AWinOnAThresholdTakesItsTier) {
    using enum WIN_ANIMATION_TYPE;
    // The tiers start at 5, 10 and 20 times the bet of 100, and the threshold itself belongs to
    // the higher tier.
    const std::pair<int, std::optional<WIN_ANIMATION_TYPE>> cases[] = {
        {499, std::nullopt}, {500, BIGBONUS}, {999, BIGBONUS}, {1000, MEGABONUS}, {2000, VORINBONUS}};
    for (const auto& [win, tier] : cases) EXPECT_EQ(BonusRules::Tier(win, 100), tier) << win;
}

TEST(BonusRules, TwoGamesWorkTheShownBetOutFromTheWin) {
    // Piggy Money divides by the product of the values, leaving out a zero: 1200 / (3 * 4) is 100,
    // and 1200 / 4 is 300. Golden Vegas divides by their sum, 900 / (1 + 2 + 6), and by 1 when
    // there are none. The last game returns the bet of 7 it was given.
    const std::tuple<SLOT_GAME_ID, RESULT_SLOT_BONUS, int> cases[] = {
        {PIGGY_MONEY, Result("1200", {3, 4}), 100},      {PIGGY_MONEY, Result("1200", {0, 4}), 300},
        {GOLDEN_VEGAS, Result("900", {1, 2, 6}), 100},   {GOLDEN_VEGAS, Result("900", {}), 900},
        {GOLDEN_VEGAS, Result("rubbish", {1, 2, 6}), 0}, {NALIAS_WHEEL, Result("900", {3, 5}), 7}};
    for (const auto& [game, result, shown] : cases)
        EXPECT_EQ(MachineRegistry::CreateBonusGame(game)->ResultBet(result, 7), shown) << EnumName(game);
}

TEST(BonusRules, AGameThatNamesAnEntryTypeForFreeSpinsAwardsThem) {
    LoadRealTables();
    EXPECT_TRUE(BonusRules::AwardsFreeSpins(HI_GOLDEN_FISH, Result("0", {8}, 4)));
    EXPECT_FALSE(BonusRules::AwardsFreeSpins(HI_GOLDEN_FISH, Result("0", {8}, 1)));
    EXPECT_FALSE(BonusRules::AwardsFreeSpins(HI_GOLDEN_FISH, Result("0", {})));
    EXPECT_FALSE(BonusRules::AwardsFreeSpins(PUMPKIN_FARM, Result("0", {8}, 4)));
    EXPECT_TRUE(BonusRules::HasResultWindow(HI_GOLDEN_FISH));
    EXPECT_FALSE(BonusRules::HasResultWindow(NALIAS_WHEEL_ONE));
    EXPECT_TRUE(BonusRules::HasResultWindow(PUMPKIN_FARM));
}

}  // namespace
