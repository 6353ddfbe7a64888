/*
 * Plays the penalty bonus against results built by hand or drawn, and compares the goals on the
 * score board with the win that was sent. A result carries one number, the goals from 0 to 9, and
 * the game shows that many goals before the keeper saves a kick; nine goals end it without a save.
 * The fixture loads the tables and enters the room, after which each test starts a result, lets
 * time pass or taps an aim button, and finally waits for the end and checks that the bonus has
 * settled.
 */
#include "framework/utils/money.h"
#include "model/db/table.h"
#include "support/bonus_stage.h"
#include "support/tables.h"

namespace {

constexpr std::string_view kWindow = "WINDOW_SlotFootballWoldBonus_n";
// Indexed by kick % 3, so the first kicks go to CenterTop, RightTop and LeftTop, and every aim
// gets its turn within three kicks.
constexpr std::string_view kAim[] = {"LeftTop", "CenterTop", "RightTop"};
// Idle until the kick, then the kick itself, in seconds.
constexpr double kIdleKick = 20 + 5;

class PenaltyTour : public BonusStage {
protected:
    PenaltyTour() {
        LoadRealTables();
        Enter(SLOT_GAME_ID::FOOT_BALL_WORLD, {"slot/footballworld/blueprints"},
              "resources/sound/slot/footballworld");
    }

    // A well-formed result has exactly one value, the number of goals. The list parameter also
    // allows none or several, which the damaged results need. The win travels as a string.
    static Ref<RESULT_SLOT_BONUS> Goals(std::vector<int> values, BigInteger win = 0) {
        auto result = New<RESULT_SLOT_BONUS>();
        result->m_iResultBonusWinMoney = win.ToString();
        for (const int value : values) result->m_BonusResultList.emplace_back().m_nValue = value;
        return result;
    }

    static std::string Row(int n, std::string_view node) {
        return Format("{0}/RightScore/{1}Goal/{2}", kWindow, n, node);
    }

    // Rows 1 to `goals` lit, the highest framed, and what it shows is what the server pays.
    void ExpectBoard(int goals, const BigInteger& win) {
        // For 2 goals, rows 1 and 2 show ScoreOn and Box, rows 3 to 9 show Score, and row 2 alone
        // shows Last. For 0 goals no row is lit, and the win has to be 0.
        for (int n = 1; n <= 9; ++n) {
            EXPECT_EQ(IsShown(Row(n, "ScoreOn")), n <= goals) << n;
            EXPECT_EQ(IsShown(Row(n, "Box")), n <= goals) << n;
            EXPECT_EQ(IsShown(Row(n, "Score")), n > goals) << n;
            EXPECT_EQ(IsShown(Row(n, "Last")), n == goals) << n;
        }
        if (goals > 0)
            EXPECT_EQ(TextOf(Row(goals, "ScoreOn")), Utils::Get_LongMoneyString(win, false, false));
        else
            EXPECT_EQ(win, 0);
    }

    // Needs a result with at least one entry, as at(0) throws on an empty list.
    int GoalsOf(const RESULT_SLOT_BONUS& result) const { return result.m_BonusResultList.at(0).m_nValue; }

    // Untouched: a kick every 20 s until the saved one.
    void PlayUntouched(Ref<RESULT_SLOT_BONUS> result, bool isSkip = false) {
        const int goals = GoalsOf(*result);
        Start(result, 0, isSkip);
        // One kick more than the goals, for the save, plus ten seconds of slack: 2 goals allow 3 *
        // 25 + 10 = 85 s.
        WaitFor("the last kick", [this] { return HasEnded(); }, (goals + 1) * kIdleKick + 10);
        ExpectBoard(goals, BonusRules::WinOf(*result));
        // The miss sign belongs to a saved kick, so it stays hidden after nine goals and also when
        // the bonus is skipped.
        EXPECT_EQ(IsShown(Format("{0}/LeftMisses", kWindow)), !isSkip && goals < 9);
        WaitForEnd(5);
        ExpectSettled();
    }
};

TEST_F(PenaltyTour, UntouchedTheKeeperSavesTheKickAfterTheServersGoals) {
    for (int run = 0; run < 2; ++run) PlayUntouched(Draw());
    // The win must be the bet times the table's multiplier for that number of goals, because the
    // board check compares it with the text on the highest lit row.
    const int bets = DB::Table().footballBonusGameTable.Find(2)->multiplier;
    Reenter();
    PlayUntouched(Goals({2}, bet * bets), true);
    PlayUntouched(Goals({0}));
}

TEST_F(PenaltyTour, EachTouchKicksAndNineGoalsLightTheTopRow) {
    const int bets = DB::Table().footballBonusGameTable.Find(9)->multiplier;
    Start(Goals({9}, bet * bets));
    WaitUntilShown(Format("{0}/SelectButton/LeftTop", kWindow), 3);
    Shot("football_ready");
    // Eleven seconds lie past the start of the countdown at 10 s but before the game kicks by
    // itself at 20 s.
    Wait(11);
    EXPECT_GT(countDowns, 0) << "the countdown starts after 10 idle seconds";
    for (int kick = 1; kick <= 9; ++kick) {
        Tap(Format("{0}/SelectButton/{1}", kWindow, kAim[kick % 3]));
        // The touch also ends the countdown that the idle wait started.
        EXPECT_EQ(countDowns, 0);
        EXPECT_FALSE(IsShown(Format("{0}/SelectButton", kWindow))) << "no second kick while one runs";
        Wait(3.2);
        if (kick == 1) Shot("football_goal");
        EXPECT_TRUE(IsShown(Format("{0}/TextGoal", kWindow))) << kick;
        Wait(1.5);
        // The buttons return for the next kick about 4.7 s after the touch. After the ninth goal
        // they are not awaited, as the game is over.
        if (kick < 9) WaitUntilShown(Format("{0}/SelectButton/LeftTop", kWindow), 1);
    }
    ExpectBoard(9, bet * bets);
    Shot("football_nine_goals");
    EXPECT_FALSE(IsShown(Format("{0}/LeftMisses", kWindow)));
    WaitForEnd(3);
    ExpectSettled();
}

TEST_F(PenaltyTour, ATouchedKickIsSavedAfterTheGoals) {
    Start(Goals({1}, bet * DB::Table().footballBonusGameTable.Find(1)->multiplier));
    WaitUntilShown(Format("{0}/SelectButton/CenterTop", kWindow), 3);
    Tap(Format("{0}/SelectButton/CenterTop", kWindow));
    // Lets the one goal finish, so that the next touch is the kick to be saved.
    Wait(5);
    WaitUntilShown(Format("{0}/SelectButton/RightTop", kWindow), 1);
    Tap(Format("{0}/SelectButton/RightTop", kWindow));
    // 3.9 s and then 0.2 s more bracket the moment the miss sign appears.
    Wait(3.9);
    EXPECT_FALSE(IsShown(Format("{0}/LeftMisses", kWindow)));
    Wait(0.2);
    EXPECT_TRUE(IsShown(Format("{0}/LeftMisses", kWindow))) << "four seconds after the touch";
    Shot("football_saved");
    WaitForEnd(3);
    ExpectSettled();
}

TEST_F(PenaltyTour, ADamagedResultEndsTheRunAtOnce) {
    // One entry between 0 and 9 is the only accepted shape. The cases break this in turn: no
    // result, no entry, two entries, and a value just outside either end of the board.
    for (const auto& [result, logged] : {std::pair{Ref<RESULT_SLOT_BONUS>(), "result is null"},
                                         {Goals({}), "Count is 0, not 1"},
                                         {Goals({1, 2}), "Count is 2, not 1"},
                                         {Goals({-1}), "-1 goals are not on the board"},
                                         {Goals({10}), "10 goals are not on the board"}}) {
        // All cases run in one room, so each must end cleanly enough for the next to start. The
        // messages differ, hence a count of one per message even though the log keeps growing.
        Start(result);
        WaitForEnd(1);
        EXPECT_EQ(log.Count(logged), 1) << logged;
        EXPECT_FALSE(IsShown(Format("{0}/SelectButton", kWindow)));
        ExpectSettled();
    }
}

}  // namespace
