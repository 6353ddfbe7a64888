/*
 * Checks the decisions a slot room takes about a spin: the tier of a win, the bet to show, the
 * teaser before the result, and whether a machine brings its own banner. Most cases sit right on
 * either side of a threshold. Random draws are scripted and the stored time of the last drink is
 * written by the test, so that each boundary can be hit exactly.
 */
#include "slot/room/room_rules.h"

#include <gtest/gtest.h>

#include "framework/utc_timer.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "net/records/slot_records.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/io/stored_settings.h"
#include "slot/room/drink_suggestion.h"
#include "support/tables.h"

namespace {

TEST(RoomRules, ATierBeginsExactlyAtItsMultiple) {
    using enum WIN_ANIMATION_TYPE;
    // With a bet of 100 the tiers begin at 5, 10 and 20 bets. A bet of 0 gives no tier.
    const std::pair<int, std::optional<WIN_ANIMATION_TYPE>> cases[] = {
        {499, {}}, {500, BIGWIN}, {999, BIGWIN}, {1000, MEGAWIN}, {1999, MEGAWIN}, {2000, VORINWIN}};
    for (const auto& [win, tier] : cases) EXPECT_EQ(RoomRules::WinTier(win, 100), tier) << win;
    EXPECT_FALSE(RoomRules::WinTier(0, 0));
}

TEST(RoomRules, TheNearestBetIsTheHigherOnATie) {
    const BigInteger bets[] = {100, 200, 500};
    // 150 is equally far from 100 and 200 and goes up. Above the largest bet the amount itself is
    // shown: 777 stays, while a very large one loses its last digit.
    const std::pair<int64_t, int64_t> cases[] = {
        {10, 100}, {149, 100}, {150, 200}, {200, 200}, {777, 777}, {10'000'000'000'001, 10'000'000'000'000}};
    for (const auto& [amount, shown] : cases) EXPECT_EQ(RoomRules::NearestBet(bets, amount), shown) << amount;
}

TEST(RoomRules, TheSleighFollowsTheWinAndTheDraw) {
    using enum PRE_EFFECT_ANIMATION_TYPE;
    const struct {
        bool isFree;
        int bonuses, win;
        double draw;
        PRE_EFFECT_ANIMATION_TYPE teaser;
    } cases[] = {
        {true, 0, 20, 19, EMPTY_RUDOLF},   {true, 0, 20, 20, SANTA_RUDOLF}, {true, 0, 5, 79, EMPTY_RUDOLF},
        {true, 0, 5, 80, SANTA_RUDOLF},    {true, 0, 4, 99, EMPTY_RUDOLF},  {false, 3, 5, 0, NONE},
        {false, 0, 5, 4999, EMPTY_RUDOLF}, {false, 0, 5, 5000, NONE},       {false, 0, 0, 36, EMPTY_RUDOLF},
        {false, 0, 0, 37, NONE},           {false, 0, 1, 0, NONE},
    };
    for (const auto& [isFree, bonuses, win, draw, teaser] : cases) {
        RESULT_SLOT_REEL result;
        result.m_bIsFreeSpin = isFree;
        result.m_byBonusSymbolCount = bonuses;
        // Fixes the draw that the choice makes, which must be set again for each case.
        Random::Script({draw});
        EXPECT_EQ(RoomRules::ChooseTeaser(SLOT_TEASER::SLEIGH, result, win, 1), teaser)
            << win << ", " << draw;
    }
}

TEST(RoomRules, TheMachinesTakeTheirRulesFromTheirDescriptions) {
    using enum SLOT_GAME_ID;
    LoadRealTables();
    const SlotRoomRules zeus = SlotRoomRules::Of(TREASURE_OF_ZEUS);
    EXPECT_EQ(zeus.teaser, SLOT_TEASER::TENSION);
    EXPECT_EQ(zeus.bonusMachine, SLOT_BONUS_STAGING::HIDDEN);
    const SlotRoomRules bigWheel = SlotRoomRules::Of(NALIAS_WHEEL_ONE);
    EXPECT_EQ(bigWheel.bonusMachine, SLOT_BONUS_STAGING::LATE);
    EXPECT_EQ(bigWheel.bonusResult, SLOT_BONUS_RESULT::NONE);
    EXPECT_EQ(bigWheel.teaser, SLOT_TEASER::NONE);
    EXPECT_EQ(RoomRules::BettingRange(WILD_NALIA), 2);
    EXPECT_EQ(RoomRules::BettingRange(TROJAN_WAR), 1);

    // Those still to be described have theirs already.
    EXPECT_EQ(SlotRoomRules::Of(BLAZING_WILD).bucksToPay, 6);
    EXPECT_EQ(SlotRoomRules::Of(BLAZING_WILD).banner, SLOT_OWN_BANNER::JACKPOT);
    EXPECT_EQ(RoomRules::ScattersForFreeSpins(ANGEL_DEMON), 9);
    EXPECT_EQ(SlotRoomRules::Of(HI_GOLDEN_FISH).bonusDivisor, 1000);

    // A machine that says nothing, or is unknown, keeps the defaults.
    for (const SLOT_GAME_ID game : {NALIAS_WHEEL, PUMPKIN_FARM, SLOT_GAME_ID{77}}) {
        // An id without a description still comes back as its own gameID, with the other values at
        // their defaults.
        const SlotRoomRules rules = SlotRoomRules::Of(game);
        EXPECT_EQ(rules.gameID, static_cast<int>(game));
        EXPECT_EQ(rules.freeSpinScatters, 3);
        EXPECT_EQ(rules.bucksToPay, 3);
        EXPECT_FLOAT_EQ(rules.expansionSeconds, 0.8f);
        EXPECT_TRUE(rules.lineHitSound);
        EXPECT_TRUE(rules.bonusFadeIn);
        EXPECT_EQ(rules.bonusResult, SLOT_BONUS_RESULT::WINDOW);
        EXPECT_EQ(rules.bonusDivisor, 1);
        EXPECT_EQ(RoomRules::ScattersForFreeSpins(game), 3);
    }
}

TEST(RoomRules, TheTensionComesAtAHundredBets) {
    const RESULT_SLOT_REEL result;
    using enum PRE_EFFECT_ANIMATION_TYPE;
    EXPECT_EQ(RoomRules::ChooseTeaser(SLOT_TEASER::TENSION, result, 9999, 100), NONE);
    EXPECT_EQ(RoomRules::ChooseTeaser(SLOT_TEASER::TENSION, result, 10000, 100), TENSION);
    EXPECT_EQ(RoomRules::ChooseTeaser(SLOT_TEASER::NONE, result, 10000, 100), NONE);
}

TEST(RoomRules, AnOwnBannerAnswersToBucksOrToAJackpot) {
    using enum SLOT_OWN_BANNER;
    // Bucks need five and ignore the jackpot flag, and a jackpot banner ignores the bucks, so
    // neither condition can stand in for the other.
    const std::tuple<SLOT_OWN_BANNER, int, bool, bool> cases[] = {{BUCKS, 4, true, false},
                                                                  {BUCKS, 5, false, true},
                                                                  {JACKPOT, 9, false, false},
                                                                  {JACKPOT, 0, true, true},
                                                                  {NONE, 9, true, false}};
    for (const auto& [banner, bucks, isJackpot, hasBanner] : cases)
        EXPECT_EQ(RoomRules::HasOwnBanner(banner, bucks, isJackpot), hasBanner) << EnumName(banner) << bucks;
}

TEST(DrinkSuggestion, ComesOnceAnHourForEachPlayer) {
    DB::Account().usn.set_value(7);
    const int now = UTCTimer::instance().serverTime();
    // The stored text is the player's number and the time of the last suggestion. An hour is over
    // at 3,600 seconds exactly. Player 77 must not be taken for 7, and an empty or unreadable
    // entry counts as due.
    const std::pair<std::string, bool> cases[] = {{"", true},
                                                  {Format("7,{0}", now - 3599), false},
                                                  {Format("7,{0}", now - 3600), true},
                                                  {Format("77,{0}", now), true},
                                                  {"7,soon", true}};
    for (const auto& [stored, isDue] : cases) {
        StoredSettings::SetString("BEVERAGE_TIME", stored);
        EXPECT_EQ(DrinkSuggestion::TakeTurn(), isDue) << stored;
        // A turn that was due is recorded as it is taken, so asking again at once is refused, just
        // as it is where the first was not due.
        EXPECT_FALSE(DrinkSuggestion::TakeTurn()) << stored;
    }
}

}  // namespace
