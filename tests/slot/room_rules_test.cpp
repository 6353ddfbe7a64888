#include "slot/room/room_rules.h"

#include <gtest/gtest.h>

#include "framework/utc_timer.h"
#include "model/db/account.h"
#include "net/records/slot_records.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/io/stored_settings.h"
#include "slot/room/drink_suggestion.h"

namespace {

TEST(RoomRules, ATierBeginsExactlyAtItsMultiple) {
    using enum WIN_ANIMATION_TYPE;
    const std::pair<int, std::optional<WIN_ANIMATION_TYPE>> cases[] = {
        {499, {}}, {500, BIGWIN}, {999, BIGWIN}, {1000, MEGAWIN}, {1999, MEGAWIN}, {2000, VORINWIN}};
    for (const auto& [win, tier] : cases) EXPECT_EQ(RoomRules::WinTier(win, 100), tier) << win;
    EXPECT_FALSE(RoomRules::WinTier(0, 0));
}

TEST(RoomRules, TheNearestBetIsTheHigherOnATie) {
    const BigInteger bets[] = {100, 200, 500};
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
        Random::Script({draw});
        EXPECT_EQ(RoomRules::ChooseTeaser(SLOT_GAME_ID::CHRISTMAS_GIFTS, result, win, 1), teaser)
            << win << ", " << draw;
    }
}

TEST(DrinkSuggestion, ComesOnceAnHourForEachPlayer) {
    DB::Account().usn.set_value(7);
    const int now = UTCTimer::instance().serverTime();
    const std::pair<std::string, bool> cases[] = {{"", true},
                                                  {Format("7,{0}", now - 3599), false},
                                                  {Format("7,{0}", now - 3600), true},
                                                  {Format("77,{0}", now), true},
                                                  {"7,soon", true}};
    for (const auto& [stored, isDue] : cases) {
        StoredSettings::SetString("BEVERAGE_TIME", stored);
        EXPECT_EQ(DrinkSuggestion::TakeTurn(), isDue) << stored;
        EXPECT_FALSE(DrinkSuggestion::TakeTurn()) << stored;
    }
}

}  // namespace
