#include "net/game/blackjack_play.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "support/blackjack_tour.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"

namespace {

constexpr std::string_view kTitle = "WINDOW_GAMEUI/Pop_Insurance_P/Pop_Insurance/Label";
constexpr std::string_view kBlackjackInsuranceSkip = "WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Skip";

// Against the dealer's ace the table offers insurance, or even money on a blackjack; whatever the player
// answers, the balance shown ends the round where the server's ledger has it.
class BlackjackInsuranceTour : public BlackjackTour {
protected:
    BlackjackInsuranceTour() { LoginAs(Veteran()); }

    void BetAgainstAnAce(std::array<int32_t, 2> mine, int32_t down) {
        BetAndDeal(mine, Card(14, 1), down);
        WaitForState(eBlackJackState::InsuranceOrEvenWait, 60);
        Wait(0.5);
    }

    std::string MyOffer() const {
        const int seat = Table()->myPlayerIndex + 1;
        return Format("WINDOW_GAMEUI/Player{0}_P/Player{0}/Btn_Insurance", seat);
    }
};

TEST_F(BlackjackInsuranceTour, InsuranceWinsTwoToOneWhenTheDealerHasBlackjack) {
    BetAgainstAnAce({Card(10), Card(7, 2)}, Card(13, 3));
    EXPECT_EQ(TextOf(kTitle), "INSURANCE?");
    EXPECT_EQ(TextOf(MyOffer() + "/Label"), "INSURANCE");
    EXPECT_TRUE(IsShown(kBlackjackInsuranceSkip));
    Shot("blackjack_insurance");
    // The server takes its time over the answer: the offer's own five seconds send it no second time.
    servers.Next<SelectInsuranceBJRoomReq>().Delay(6);
    Tap(MyOffer());
    // Half the stake goes on the insurance line once the server has taken it.
    WaitFor(
        "the insurance stake",
        [&] {
            return Table()->tableMgr->GetBettingPairSum(Table()->myPlayerIndex, Table()->myPlayerIndex) ==
                   bet / 2;
        },
        15);
    EXPECT_FALSE(IsShown(kBlackjackInsuranceSkip));
    EXPECT_EQ(ShownBalance(), start - bet - bet / 2);
    // The stake lies on the insurance line, off the hand's cards, until the dealer's card is seen.
    Wait(0.5);
    ExpectTheInsuranceChipsOffTheCards("the stake");
    Shot("blackjack_insurance_stake");
    WaitForState(eBlackJackState::InsuranceOrEvenResultWait, 30);
    EXPECT_EQ(servers.Count<SelectInsuranceBJRoomReq>(), 1);
    // Its win is laid beside it, off the cards too, before both go to the player.
    WaitFor("the insurance win", [] { return InsuranceWinsOnScreen() > 0; }, 5);
    Wait(0.35);
    ExpectTheInsuranceChipsOffTheCards("the win");
    Shot("blackjack_insurance_won");
    // The hand is lost to the dealer's blackjack and the insurance pays it back.
    WaitForTheEnd();
    EXPECT_EQ(ShownBalance(), start);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// Insured at every seat, the stakes and their wins lie on the insurance line of each, clear of every hand's
// cards and bets.
TEST_F(BlackjackInsuranceTour, EverySeatsInsuranceLiesClearOfTheCards) {
    OpenTheNextTableWithItsBotAt(0);
    EnterBlackjackTable();
    WaitForBetting();
    const Handle<BlackJackGameController> table = Table();
    ASSERT_EQ(table->myPlayerIndex, 1) << "the player sits in the middle";
    ASSERT_EQ(SeatAnotherPlayer(), 2);
    start = ShownBalance();
    bet = BetChip(2);
    for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
        TapSpot(hole);
        Wait(0.5);
    }
    DealInOrder(Card(13), {Card(10), Card(7, 2)}, {Card(10, 2), Card(7, 3)}, Card(14, 1), Card(13, 3), {});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitForState(eBlackJackState::InsuranceOrEvenWait, 60);
    Wait(0.5);
    for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
        Tap(Format("WINDOW_GAMEUI/Player{0}_P/Player{0}/Btn_Insurance", hole + 1));
        Wait(0.2);
    }
    WaitFor(
        "every stake",
        [&] {
            for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
                if (table->tableMgr->GetBettingPairSum(hole, table->myPlayerIndex) != bet / 2) return false;
            }
            return true;
        },
        15);
    Wait(0.5);
    ExpectTheInsuranceChipsOffTheCards("every seat's stake");
    Shot("blackjack_insurance_every_seat");
    WaitForState(eBlackJackState::InsuranceOrEvenResultWait, 30);
    WaitFor("a win", [] { return InsuranceWinsOnScreen() > 0; }, 5);
    Wait(0.35);
    ExpectTheInsuranceChipsOffTheCards("a seat's win");
    Shot("blackjack_insurance_every_seat_won");
    WaitForTheEnd();
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BlackjackInsuranceTour, InsuranceIsLostWithoutTheDealersBlackjackAndThePlayGoesOn) {
    BetAgainstAnAce({Card(10), Card(9, 2)}, Card(7, 3));
    Tap(MyOffer());
    WaitForMyTurn();
    EXPECT_EQ(ShownBalance(), start - bet - bet / 2);
    Decide("Stand");
    // 19 beats the dealer's soft 18; the insurance stake stays with the dealer.
    WaitForTheEnd();
    EXPECT_EQ(ShownBalance(), start + bet - bet / 2);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BlackjackInsuranceTour, DeclinedInsuranceCostsNothingAndTheRoundIsPlayed) {
    BetAgainstAnAce({Card(10), Card(9, 2)}, Card(7, 3));
    Tap(kBlackjackInsuranceSkip);
    WaitForMyTurn();
    EXPECT_EQ(Table()->tableMgr->GetBettingPairSum(Table()->myPlayerIndex, Table()->myPlayerIndex), 0);
    EXPECT_EQ(ShownBalance(), start - bet);
    Decide("Stand");
    WaitForTheEnd();
    EXPECT_EQ(ShownBalance(), start + bet);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BlackjackInsuranceTour, EvenMoneyPaysABlackjackAtOnceAndNothingMoreAtTheEnd) {
    BetAgainstAnAce({Card(14), Card(13, 2)}, Card(9, 3));
    EXPECT_EQ(TextOf(kTitle), "EVEN MONEY?");
    EXPECT_EQ(TextOf(MyOffer() + "/Label"), "EVEN MONEY");
    Shot("blackjack_even_money");
    Tap(MyOffer());
    WaitForState(eBlackJackState::EvenMoney, 30);
    EXPECT_EQ(ShownBalance(), start + bet);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    // The stake and its payout leave the cloth.
    WaitFor("the paid stake gone", [&] {
        return Table()->tableMgr->GetBettingSum(Table()->myPlayerIndex, Table()->myPlayerIndex,
                                                Table()->myPlayerIndex, 0, false) == 0;
    });
    WaitForTheEnd();
    EXPECT_EQ(ShownBalance(), start + bet);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BlackjackInsuranceTour, AnOfferTakenOnOneOfTwoHolesIsAnsweredOnceWhenItsTimeRunsOut) {
    EnterBlackjackTable();
    WaitForBetting();
    const Handle<BlackJackGameController> table = Table();
    int other = -1;
    for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
        if (table->gameUI->playerInfos.at(hole).USN != 0 && hole != table->myPlayerIndex) other = hole;
    }
    ASSERT_GE(other, 0);
    start = ShownBalance();
    bet = BetChip(2);
    TapSpot(table->myPlayerIndex);
    Wait(0.5);
    TapSpot(other);
    Wait(0.5);
    DealInOrder(Card(13), {Card(10), Card(9, 2)}, {Card(10, 2), Card(8, 3)}, Card(14, 1), Card(7, 3), {});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitForState(eBlackJackState::InsuranceOrEvenWait, 60);
    Wait(0.5);
    const std::string side = Format("WINDOW_GAMEUI/Player{0}_P/Player{0}/Btn_Insurance", other + 1);
    ASSERT_TRUE(IsShown(side));
    Tap(MyOffer());
    // The other hole's offer is still open: done takes the place of skip, and nothing is sent yet.
    EXPECT_TRUE(IsShown("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Done"));
    EXPECT_FALSE(IsShown(kBlackjackInsuranceSkip));
    EXPECT_EQ(servers.Count<SelectInsuranceBJRoomReq>(), 0);
    WaitFor("the answer", [&] { return servers.Count<SelectInsuranceBJRoomReq>() > 0; }, 6);
    const auto answer = servers.Received<SelectInsuranceBJRoomReq>().front();
    EXPECT_TRUE(answer.m_bInsuranceOrEvenMoney.at(table->myPlayerIndex));
    EXPECT_FALSE(answer.m_bInsuranceOrEvenMoney.at(other));
    WaitForState(eBlackJackState::PlayWait, 30);
    EXPECT_EQ(servers.Count<SelectInsuranceBJRoomReq>(), 1);
    WaitForTheEnd();
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

}  // namespace
