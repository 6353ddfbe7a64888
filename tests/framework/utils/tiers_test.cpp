/*
 * Checks how experience turns into level-ups and how a tier level selects its icon, name, colour,
 * shop tier and benefit texts. The level cases compute their experience from the loaded table,
 * while the benefit cases load a small tier table of their own so that the steps between tiers are
 * known.
 */
#include "framework/utils/tiers.h"

#include <gmock/gmock.h>

#include "model/db/account.h"
#include "model/db/table.h"
#include "support/tables.h"

namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(Levels, ExperienceSplitsIntoLevelUps) {
    LoadRealTables();
    const auto end = [](int level) { return DB::Table().levelTable.Find(level)->endExp; };
    // The experience is a running total, so level 5 lies between end(4) and end(5), and halfway
    // gives a rate of 0.5. Halfway through level 8 has passed the ends of 5, 6 and 7, hence three
    // level-ups. One point short of end(800) gives 0.99, as the rate is cut to hundredths. Level
    // 800 is the last: even INT64_MAX gains just two levels from 798.
    const struct {
        int from;
        int64_t exp;
        size_t gained;
        float rate;
    } cases[] = {{1, 0, 0, 0},
                 {5, (end(4) + end(5)) / 2, 0, 0.5f},
                 {5, end(5), 1, 0},
                 {5, (end(7) + end(8)) / 2, 3, 0.5f},
                 {799, end(800) - 1, 1, 0.99f},
                 {798, INT64_MAX, 2, 0},
                 {800, end(800), 0, 0}};
    for (const auto& [from, exp, gained, rate] : cases) {
        const auto [levelUps, endExpRate] = Utils::CalculateExp(from, exp);
        // A fatal assertion, so that front() below is not called on an empty list.
        ASSERT_EQ(levelUps.size(), gained) << from << " " << exp;
        EXPECT_FLOAT_EQ(endExpRate, rate) << from << " " << exp;
        if (gained > 0) EXPECT_EQ(levelUps.front()->level, from + 1);
    }
}

TEST(Tiers, LevelsMapToTiers) {
    LoadRealTables();
    const struct {
        int level;
        const char* icon;
        int shop;
    } cases[] = {{0, "IcoBronze", 1},
                 {5, "IcoSilver", 1},
                 {6, "IcoGold", 2},
                 {21, "IcoRoyal", 4},
                 {99, "IcoRoyal", 4}};
    for (const auto& [level, icon, shop] : cases) {
        // GetMyTierForShop takes no level but reads the account's, which therefore has to be set
        // first.
        DB::Account().tierlevel.set_value(level);
        EXPECT_EQ(Utils::getIcoTierName(level), icon);
        EXPECT_EQ(Utils::GetMyTierForShop(), shop) << level;
    }
    EXPECT_EQ(Utils::getTierName(-1), "Bronze");
    EXPECT_EQ(Utils::getTierColor(6), Color::Rgb(0xFFD24A));
    // Level 6 turns the icon from silver to gold and counts as a tier-up. Level 5 does not, and 0
    // has no level below it.
    EXPECT_FALSE(Utils::IsTierUP(0));
    EXPECT_FALSE(Utils::IsTierUP(5));
    EXPECT_TRUE(Utils::IsTierUP(6));
}

TEST(Tiers, BenefitsAreListedInColumns) {
    LoadRealTables();
    // A reserve reward of 150 shows as 1.5%, a hundredth of the number. Row 1 raises two of the
    // three values, so its difference leaves chip purchases out. Row 2 repeats row 1 and gives
    // three empty columns, not an absent result.
    LoadTable("TierTable", R"({"0": {"_ReserveReward": 100, "_buyChips": 100, "_dailyBonus": "100"},
                               "1": {"_ReserveReward": 150, "_buyChips": 100, "_dailyBonus": "120"},
                               "2": {"_ReserveReward": 150, "_buyChips": 100, "_dailyBonus": "120"}})");
    EXPECT_EQ(Utils::GetTierUpDesc(0), std::nullopt);
    EXPECT_THAT(Utils::GetTierUpDesc(1),
                Optional(ElementsAre("· Chip purchases\n· Mileage\n· Daily bonus", "100%\n1.5%\n120%")));
    EXPECT_THAT(Utils::GetTierDifferenceDesc(1),
                Optional(ElementsAre("· Mileage\n· Daily bonus", "1%\n100%", "▶ 1.5%\n▶ 120%")));
    EXPECT_THAT(Utils::GetTierDifferenceDesc(2), Optional(ElementsAre("", "", "")));
}

}  // namespace
