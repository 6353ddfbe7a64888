#include <cmath>
#include <utility>

#include "platform/core/clock.h"
#include "standin/blackjack/dealer.h"
#include "standin/blackjack/round.h"
#include "standin/rooms/room.h"
#include "support/blackjack_tour.h"
#include "tables/blackjack/window_game_ui.h"

namespace {

// A player's turn runs to the server's deadline, which a slow machine does not stretch: the ring and the
// last seconds' count-down keep to it even when each frame takes longer than its share.
class BlackjackTurnTimeTour : public BlackjackTour {
protected:
    BlackjackTurnTimeTour() { LoginAs(Veteran()); }

    // Seconds to the deadline as the server keeps it, and as the player's ring shows it.
    double ServerLeft() {
        return standin::blackjack::DealerOf(*RoomOfPlayer()).nextTurnTime - servers.casino().time();
    }
    static double RingLeft() { return RingLeft(Table()->myPlayerIndex); }
    static double RingLeft(int hole) {
        const auto& info = Table()->gameUI->playerInfos.at(hole);
        return (1 - info.timerFill) * info.sustainmentTime;
    }
    static bool IsMyTurn() {
        const Handle<BlackJackGameController> table = Table();
        return table->gameState() == eBlackJackState::PlayWait &&
               table->currTurnIndex == table->myPlayerIndex;
    }
    // One frame that took `slowness` times its share of real time.
    static void SlowFrame(double slowness) {
        Clock::SkipRealTime((slowness - 1) * Clock::kFrameSeconds);
        RunFrames();
    }

    // The bot beside the player hits 8 to 12 and then busts, before the player's 17 against the dealer's 6.
    void DealToTheTurn(double slowness) {
        WaitForBetting();
        PickChip(2);
        TapSpot(Table()->myPlayerIndex);
        Wait(0.5);
        DealInOrder(Card(13), {Card(10), Card(7, 2)}, {Card(5, 2), Card(3, 3)}, Card(6, 1), Card(10, 3),
                    {Card(4), Card(10, 2)});
        Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
        for (double waited = 0; !IsMyTurn(); waited += Clock::kFrameSeconds) {
            if (waited > 60) GiveUp("the player's turn never came");
            SlowFrame(slowness);
        }
    }
};

TEST_F(BlackjackTurnTimeTour, TheRingAndTheCountDownKeepToTheServersDeadlineOnASlowMachine) {
    EnterBlackjackTable();
    for (const double slowness : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "each frame " << slowness << " times its share");
        DealToTheTurn(slowness);
        EXPECT_GT(ServerLeft(), 8) << "the turn reached the player late";
        EXPECT_NEAR(RingLeft(), ServerLeft(), 1.1);
        EXPECT_FALSE(Table()->gameUI->countDown->activeSelf());
        while (IsMyTurn() && ServerLeft() > 4) {
            SlowFrame(slowness);
            EXPECT_NEAR(RingLeft(), ServerLeft(), 1.1);
        }
        ASSERT_TRUE(IsMyTurn()) << "the turn ended with " << ServerLeft() << " s left";
        EXPECT_TRUE(Table()->gameUI->countDown->activeSelf()) << "no count-down with 4 s left";
        Decide("Stand");
        WaitForTheEnd();
    }
}

// A turn and the betting time after the round reach the player whole: each ring starts full, where a deadline
// shorter than the ring's length showed it a quarter spent as it came up.
TEST_F(BlackjackTurnTimeTour, ATurnAndTheNextBettingTimeStartWithTheirRingsFull) {
    EnterBlackjackTable();
    DealToTheTurn(1.0);
    EXPECT_GT(RingLeft(), 17) << "the turn's ring came up part spent";
    Decide("Stand");
    WaitForTheEnd();
    WaitForBetting();
    EXPECT_GT(RingLeft(), 16.5) << "the betting ring came up part spent";
}

// Another player's turn, watched, runs to the same deadline: the ring over their seat empties as the server
// stands for them, on a slow machine too.
TEST_F(BlackjackTurnTimeTour, AnotherPlayersRingKeepsToTheServersDeadlineOnASlowMachine) {
    EnterBlackjackTable();
    const int hers = SeatAnotherPlayer();
    const Handle<BlackJackGameController> table = Table();
    WaitForBetting();
    // Every hand stands on 18 or 17 against the dealer's 6.
    DealInOrder(Card(13), {Card(10), Card(7, 2)}, {Card(10, 2), Card(8, 3)}, Card(6, 1), Card(10, 3), {});
    AnotherPlayerBetsTheLeast();
    PickChip(2);
    TapSpot(table->myPlayerIndex);
    Wait(0.5);
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");

    const auto isHerTurn = [&] {
        return table->gameState() == eBlackJackState::PlayWait && table->currTurnIndex == hers;
    };
    bool isStood = false;
    for (double waited = 0; !isHerTurn(); waited += Clock::kFrameSeconds) {
        if (waited > 90) GiveUp("her turn never came");
        if (IsMyTurn() && !std::exchange(isStood, true)) Decide("Stand");
        SlowFrame(2);
    }
    EXPECT_GT(ServerLeft(), 8) << "her turn reached the player late";
    // She decides nothing, and the server stands for her when her time is up.
    double worst = 0, worstAt = 0;
    while (table->currTurnIndex == hers && table->gameState() == eBlackJackState::PlayWait) {
        const double server = ServerLeft();
        if (server < -3) GiveUp("her turn outlived its deadline");
        if (std::abs(RingLeft(hers) - server) > std::abs(worst)) {
            worst = RingLeft(hers) - server;
            worstAt = server;
        }
        SlowFrame(2);
    }
    EXPECT_LT(std::abs(worst), 1.1) << "her ring was " << worst << " s off with " << worstAt << " s left";
    EXPECT_LT(ServerLeft(), 1) << "her turn ended with time left";
}

}  // namespace
