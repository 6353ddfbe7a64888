/*
 * Draws the bonus rounds of several slot games straight from the host tables, with no server or
 * client between, and checks what they hold and pay. Most tests go through a helper that plays one
 * game's bonus 300 times from a source made from the game's number, then work out the win again
 * from the drawn entries and the bet. The last test follows one drawn result through a round:
 * taken, described, written to JSON and back, and cleared.
 */
#include "standin/slot/bonus_results.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/io/app_paths.h"
#include "standin/core/tables.h"
#include "standin/slot/round.h"

namespace {

using namespace standin;

// Built on the first call and then shared by the tests, so the tables are set up once per run.
Tables& HostTables() {
    static Tables tables(AppPaths::contentFolder() / "host");
    return tables;
}

const BigInteger kBet = 1'000;

// The parts of a bonus reply that the tests compare, with the win parsed from its text so that it
// can be reckoned with.
struct Drawn {
    std::vector<std::pair<int, int>> entries;  // type and value
    BigInteger win;
};

std::vector<Drawn> DrawMany(int game, int variant = 0, Keys trigger = {}) {
    RandomSource random(game);
    std::vector<Drawn> drawn;
    for (int i = 0; i < 300; ++i) {
        const auto result = DrawBonusResult(HostTables(), {game, kBet, variant, trigger}, random);
        EXPECT_TRUE(result);
        Drawn& one = drawn.emplace_back();
        for (const auto& entry : result->m_BonusResultList)
            one.entries.emplace_back(entry.m_byType, entry.m_nValue);
        one.win = *BigInteger::TryParse(result->m_iResultBonusWinMoney);
    }
    return drawn;
}

// Gives a braced list a type, which std::pair needs to deduce its second member and which allows a
// direct call of contains.
std::set<int> Values(std::initializer_list<int> values) {
    return values;
}

TEST(StandinBonusResults, WheelsPayTheBetTimesTheirSegments) {
    for (const auto& [variant, faces] : {std::pair{0, Values({50, 7, 10, 6, 20, 9, 17, 8, 30, 12, 25, 15})},
                                         {1, Values({500, 15, 50, 25, 100, 20, 35, 10, 250, 40, 30})}}) {
        std::set<int> seen;
        for (const Drawn& run : DrawMany(45, variant)) {
            ASSERT_EQ(run.entries.size(), 1u);
            seen.insert(run.entries[0].second);
            EXPECT_EQ(run.win, kBet * run.entries[0].second);
        }
        // Equality checks both ways: no segment outside the list turned up, and each one listed
        // came up at least once in the 300 draws.
        EXPECT_EQ(seen, faces);
    }

    // Two wheels multiply each other: 3 on the first and 20 on the second pay 60 bets, or 60,000.
    for (const Drawn& run : DrawMany(37)) {
        ASSERT_EQ(run.entries.size(), 2u);
        EXPECT_TRUE(Values({2, 3, 4, 5, 7}).contains(run.entries[0].second));
        EXPECT_TRUE(Values({5, 10, 20, 30, 50}).contains(run.entries[1].second));
        EXPECT_EQ(run.win, kBet * run.entries[0].second * run.entries[1].second);
    }
}

TEST(StandinBonusResults, TheCashWheelPaysDistinctPrizesTimesTheTriggersFactors) {
    // Keys 7 and 9 at the second and fifth cells make every prize ten times larger.
    const Keys trigger = {1, 7, 1, 1, 9, 1};
    bool hadJackpot = false;
    for (const Drawn& run : DrawMany(46, 0, trigger)) {
        ASSERT_GE(run.entries.size(), 1u);
        ASSERT_LE(run.entries.size(), 4u);
        // Type and value together must differ: 5, 10 and 50 exist under both kinds, so the same
        // value may appear once as each.
        std::set<std::pair<int, int>> distinct(run.entries.begin(), run.entries.end());
        EXPECT_EQ(distinct.size(), run.entries.size());
        BigInteger win = 0;
        for (const auto& [type, value] : run.entries) {
            EXPECT_TRUE(
                (type == 1 ? Values({5, 10, 50, 500}) : Values({2, 3, 5, 10, 25, 50})).contains(value));
            hadJackpot |= type == 1;
            // Prizes add up, each with the factor of ten: values 5 and 25 pay 50,000 + 250,000 =
            // 300,000.
            win += kBet * value * 10;
        }
        EXPECT_EQ(run.win, win);
    }
    // Without a prize of type 1 in the 300 runs, its list of values above would have gone
    // unchecked.
    EXPECT_TRUE(hadJackpot);
}

TEST(StandinBonusResults, StarsAndLampsPayByKind) {
    for (const Drawn& run : DrawMany(43)) {
        ASSERT_EQ(run.entries.size(), 1u);
        const int type = run.entries[0].first;
        ASSERT_TRUE(type >= 1 && type <= 3);
        EXPECT_EQ(run.win, kBet * (type == 1 ? 50 : type == 2 ? 20 : 5));
    }

    std::set<size_t> lengths;
    for (const Drawn& run : DrawMany(34)) {
        lengths.insert(run.entries.size());
        const int first = run.entries.at(0).second;
        // 98 and 99 are not amounts themselves: a second entry then holds the multiple paid,
        // divisible by 3 after 98 and by 5 after 99. Any other first value is paid directly and
        // stands alone.
        if (first == 98 || first == 99) {
            ASSERT_EQ(run.entries.size(), 2u);
            const int paid = run.entries[1].second;
            EXPECT_EQ(paid % (first == 99 ? 5 : 3), 0);
            EXPECT_EQ(run.win, kBet * paid);
        } else {
            EXPECT_EQ(run.win, kBet * first);
        }
    }
    // Both lengths have to occur, or one of the two branches above was never tried.
    EXPECT_EQ(lengths, (std::set<size_t>{1, 2}));
    RandomSource random(1);
    // Game 5 yields an empty result here, not a bonus that wins nothing.
    EXPECT_FALSE(DrawBonusResult(HostTables(), {5, kBet, 0, {}}, random));
}

TEST(StandinBonusResults, ARoundKeepsADrawnResultUntilItsBonusIsPaid) {
    RandomSource random(3);
    const auto drawn = DrawBonusResult(HostTables(), {46, kBet, 0, {}}, random);
    ASSERT_TRUE(drawn);
    Round round;
    round.bet = kBet;
    round.TakeBonus(*drawn);
    EXPECT_TRUE(round.hasBonus());
    EXPECT_EQ(round.bonusWin().ToString(), drawn->m_iResultBonusWinMoney);
    const RESULT_SLOT_BONUS described = round.DescribeBonus();
    EXPECT_EQ(described.m_iResultBonusWinMoney, drawn->m_iResultBonusWinMoney);
    ASSERT_EQ(described.m_BonusResultList.size(), drawn->m_BonusResultList.size());
    for (size_t i = 0; i < described.m_BonusResultList.size(); ++i) {
        EXPECT_EQ(described.m_BonusResultList[i].m_byType, drawn->m_BonusResultList[i].m_byType);
        EXPECT_EQ(described.m_BonusResultList[i].m_nValue, drawn->m_BonusResultList[i].m_nValue);
    }

    // It is stored with the player's account, so that a return in the middle of the bonus plays the same.
    const Round stored = FromJson<Round>(ToJson(round));
    EXPECT_EQ(stored.DescribeBonus().m_iResultBonusWinMoney, drawn->m_iResultBonusWinMoney);
    // The stored copy was made before this, so clearing the round does not touch it.
    round.ClearBonus();
    EXPECT_FALSE(round.hasBonus());
}

}  // namespace
