/*
 * Checks when the store review prompt appears, by level milestones first and by big wins once
 * those are used up. Each call builds a new review object, so what carries over from one step to
 * the next is the stored settings, the account data and the clock. The steps in each table
 * therefore build on one another and cannot be reordered.
 */
#include "ui/system/google_play_review.h"

#include <gtest/gtest.h>

#include "model/db/account.h"
#include "model/db/game.h"
#include "platform/core/clock.h"
#include "platform/io/stored_settings.h"
#include "support/shell.h"
#include "support/ui_tour.h"

namespace {

constexpr std::string_view kCountKey = "PLAYERSTORE_REVIEW_REFUSE";
constexpr std::string_view kWinsKey = "PLAYERSTORE_REVIEW_WINMONEY_REFUSE";

class StoreReview : public UiTour {
protected:
    StoreReview() { MakeBareShell(); }

    // Each time as after a restart.
    static bool Prompts(int level, int balanceBefore, int winInBets = 0) {
        // The balance is fixed at 1000, so balanceBefore sets the growth: 901 means 99 chips
        // gained and no prompt, 900 means 100 and a prompt.
        DB::Account().level.set_value(level);
        DB::Account().balance.set_value(1000);
        DB::Game().reviewBalanceCheck.set_value(balanceBefore);
        GooglePlayReview review;
        review.Init();
        review.SetBetMoneyView(100, winInBets * 100);
        return review.View();
    }
};

TEST_F(StoreReview, EachMilestoneAllowsOnePromptAfterGrowth) {
    const struct {
        int level, balanceBefore;
        // A milestone passed by is not lost: level 80 takes the second prompt and 149 the third,
        // then 149 again gets nothing and 150 takes the fourth and last.
        bool prompts;
    } steps[] = {{29, 0, false}, {30, 901, false}, {30, 900, true}, {49, 0, false}, {80, 0, true},
                 {149, 0, true}, {149, 0, false},  {150, 0, true},  {800, 0, false}};
    for (const auto& step : steps)
        EXPECT_EQ(Prompts(step.level, step.balanceBefore), step.prompts) << step.level;
    EXPECT_EQ(StoredSettings::GetInt(kCountKey), 4);
    EXPECT_EQ(StoredSettings::GetInt(kWinsKey), 14);
}

TEST_F(StoreReview, BigWinsPromptOnceEachAndAgainAfterFortyDays) {
    EXPECT_FALSE(Prompts(1, 0, 80)) << "not before the level prompts are used up";
    StoredSettings::SetInt(kCountKey, 4);
    const struct {
        double daysLater;
        // Wins of 50, 60 and 80 bets add 2, 4 and 8 to the stored value. At 0.9 days a win of 60
        // is too soon after the last prompt; by 1.1 days the wait is over, but 59 still belongs to
        // the used 50 step. After 40.1 days the marks are cleared, so a win of 70 leaves just 4.
        int winInBets, stored;
    } steps[] = {{0, 49, 0}, {0, 50, 2},    {0.9, 60, 2}, {0.2, 59, 2},
                 {0, 79, 6}, {1.1, 80, 14}, {39, 70, 14}, {1.1, 70, 4}};
    for (const auto& step : steps) {
        Clock::SkipRealTime(step.daysLater * 86'400);
        // Read before Prompts runs, since the prompt itself changes the stored value.
        const bool isDue = step.stored != StoredSettings::GetInt(kWinsKey);
        EXPECT_EQ(Prompts(1, 0, step.winInBets), isDue) << step.winInBets;
        EXPECT_EQ(StoredSettings::GetInt(kWinsKey), step.stored);
    }
}

}  // namespace
