#include <cmath>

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
    static double RingLeft() {
        const auto& info = Table()->gameUI->playerInfos.at(Table()->myPlayerIndex);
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

}  // namespace
