/*
 * Checks the real game tables for an economy that holds together: level rows against the rows
 * below them, bets and card minimums as the game's own helpers work them out, and references from
 * one table to another. The helpers read the player's level and the chosen channel from the shared
 * DB, so the tests set those before asking for a bet or a minimum.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "framework/utils/bets.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/table.h"
#include "model/define/const_value.h"
#include "model/define/localize.h"
#include "support/tables.h"
#include "tables/common/chip_ladder.h"

namespace {

class Economy : public testing::Test {
protected:
    Economy() { LoadRealTables(); }

    // Bound before the constructor's body runs, so LoadRealTables must fill this same section
    // rather than put another in its place.
    TableSection& tables = DB::Table();
};

TEST_F(Economy, EveryLevelTakesLongerAndCanBeAffordedByAPlayerWhoIsNotBroke) {
    // Level 1 is compared with level 0, so the table needs a row for 0 as well.
    for (int level = 1; level <= 800; ++level) {
        const auto row = tables.levelTable.Find(level), below = tables.levelTable.Find(level - 1);
        ASSERT_GT(row->endExp, below->endExp) << level;
        ASSERT_GE(row->slot_MaxBetting, below->slot_MaxBetting) << level;
        // Ten of these smallest bets must come to less than the bankruptcy value.
        ASSERT_LT(row->slot_MinBetting2 * 10, Define::ConstValue::BANKRUPTCY_VALUE) << level;
        const bool isRewarded = std::ranges::any_of(tables.levelMINBETUp.items(),
                                                    [&](const auto& up) { return up->level == level; });
        // Comparing the two truths checks both ways: a minimum that rises without a row in
        // levelMINBETUp fails, and so does a row at a level where the minimum stays put.
        ASSERT_EQ(row->slot_MinBetting > below->slot_MinBetting, isRewarded) << level;
    }
}

TEST_F(Economy, EverySlotChannelOffersAChoiceOfBets) {
    for (const int16_t level : {1, 10, 30, 60, 100, 200, 800}) {
        DB::Account().level.set_value(level);
        for (const int range : {1, 2}) {
            for (int channel = 1; channel <= 4; ++channel) {
                // Only the range is passed to GetSlotBetMoneyList, so the channel has to be stored
                // here first.
                DB::Game().enterGameLockTableInfo.set_value(Utils::GetGameLockData(3, range, channel));
                const auto bets = Utils::GetSlotBetMoneyList(false, false, range);
                EXPECT_GE(bets.size(), 5u) << level << " " << range << " " << channel;
                // Equal neighbours still count as sorted; only a bet smaller than the one before
                // it fails.
                EXPECT_TRUE(std::ranges::is_sorted(bets));
            }
        }
    }
}

// A card table's strip starts at the smallest chip that is at least the minimum: a minimum between two chips
// left a player who could afford it without a chip to bet.
TEST_F(Economy, EveryCardTablesMinimumIsAChip) {
    const auto& chips = ChipLadder::Values();
    // The match must be exact. With chips of 100 and 500, say, a minimum of 300 would start the
    // strip at 500 and leave a player holding 400 with nothing to bet.
    const auto isChip = [&](const BigInteger& money) {
        return std::ranges::find(chips, money) != chips.end();
    };
    for (int level = 0; level <= 800; ++level) {
        DB::Account().level.set_value(static_cast<int16_t>(level));
        for (int channel = 1; channel <= 4; ++channel) {
            EXPECT_TRUE(isChip(Utils::GetBaccaratMinBet(channel))) << level << " " << channel;
            EXPECT_TRUE(isChip(Utils::GetBlackJackMinBet(channel))) << level << " " << channel;
        }
    }
}

TEST_F(Economy, RowsReferToWhatExists) {
    for (const auto& lock : tables.gameLockTableTemp.items())
        EXPECT_NE(Utils::GetTableText(static_cast<Localize>(lock->localizeIndex)), "");
    for (const auto& [level, tier] : *tables.tierTable.value())
        EXPECT_TRUE(tables.tierInfo.Find(tier->tier_index));
    for (const auto& [index, couple] : *tables.CoupleTable.value())
        EXPECT_TRUE(tables.slotGames.ContainsKey(couple->gameno));
    for (const auto& game : tables.TournamentGameInfo.items())
        EXPECT_TRUE(tables.slotGames.ContainsKey(game->gameno));
    // This goes the other way from the checks above: each game must have a button, not each row a
    // game.
    for (const auto& [id, game] : *tables.slotGames.dictionary()) EXPECT_TRUE(Utils::GetSlotButtonInfo(id));

    const auto& items = tables.vipCharacterItems;
    // Both items must exist, as a row holds one for each gender.
    for (const auto& [index, row] : *tables.levelItemBuy.value())
        EXPECT_TRUE(items.Find(row->male_itemIndex) && items.Find(row->female_itemIndex));
    for (const int item : Define::ConstValue::BUY_NALIA_TUTO_ITEM_INDEX)
        EXPECT_TRUE(items.Find(item)) << item;
    for (const auto& gender : Define::ConstValue::characterItems) {
        for (const auto& look : gender) {
            for (const int item : look) EXPECT_TRUE(items.Find(item)) << item;
        }
    }
}

// The hostess hands some designs out twice, in another colour: a player must not get two presents of one
// name.
TEST_F(Economy, EachOfTheHostesssPresentsHasANameOfItsOwn) {
    for (const bool isShopName : {false, true}) {
        // Fresh sets for each kind of name, so a shop name may equal an ordinary one. The genders
        // are kept apart too, and may share a name.
        std::set<std::string> male, female;
        for (const auto& [index, row] : *tables.levelItemBuy.value()) {
            const auto name = [&](int item) {
                return Utils::GetCharacterItemTableText(tables.vipCharacterItems.Find(item), isShopName);
            };
            // insert() reports false in second when the name is already in the set, which is how a
            // repeat shows.
            EXPECT_TRUE(male.insert(name(row->male_itemIndex)).second) << name(row->male_itemIndex);
            EXPECT_TRUE(female.insert(name(row->female_itemIndex)).second) << name(row->female_itemIndex);
        }
    }
}

}  // namespace
