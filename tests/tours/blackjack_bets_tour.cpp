#include "framework/utils/money.h"
#include "net/game/blackjack_play.h"
#include "net/game/rooms.h"
#include "platform/audio/played_sounds.h"
#include "platform/core/format.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "standin/blackjack/round.h"
#include "standin/rooms/room.h"
#include "support/blackjack_tour.h"
#include "tables/blackjack/betting_4chips.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"

namespace {

constexpr std::string_view kButtons = "WINDOW_GAMEUI/Btn_Play_P/Btn_Play/";

// The bet controls, three hands by splitting, a bet on another player's seat and a move to another table.
class BlackjackBetsTour : public BlackjackTour {
protected:
    BlackjackBetsTour() { LoginAs(Veteran()); }

    static std::string Button(std::string_view name) { return std::string(kButtons) + std::string(name); }
    static BigInteger MyBet() { return Table()->betMoneys.at(Table()->myPlayerIndex); }
    void Deal() { Tap(Button("Btn1_Deal")); }

    // The player's 10 and 9 against the dealer's 10 and 7; the bots' 10 and 9 stand too.
    void FixNineteenAgainstSeventeen() {
        DealInOrder(Card(13), {Card(10), Card(9, 2)}, {Card(10, 2), Card(9, 3)}, Card(10, 1), Card(7, 3), {});
    }

    // The player stands, and the round pays what was won on top of the balance it started from.
    void StandAndWin(const BigInteger& start, const BigInteger& won) {
        WaitForMyTurn();
        Decide("Stand");
        WaitForTheEnd();
        EXPECT_EQ(ShownBalance(), start + won);
        EXPECT_EQ(ShownBalance(), servers.Balance());
    }

    // A seat that a bot holds.
    static int OtherSeat() {
        const Handle<BlackJackGameController> table = Table();
        for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
            const int64_t usn = table->gameUI->playerInfos.at(hole).USN;
            if (usn != 0 && usn != table->GetMyUSN()) return hole;
        }
        return -1;
    }
};

// A chip tapped onto the spot, one dragged there and the bet laid out again at the next betting are heard
// as they land, once each.
TEST_F(BlackjackBetsTour, TappedDraggedAndReLaidChipsAreHeardAsTheyLand) {
    const auto heard = [] {
        return PlayedSounds::Count("E_Table_Bj_Smallbet") + PlayedSounds::Count("E_Table_Bj_Largebet");
    };
    EnterBlackjackTable();
    WaitForBetting();
    PlayedSounds::Clear();
    const int me = Table()->myPlayerIndex;
    PickChip(1);
    TapSpot(me);
    Wait(1);
    EXPECT_EQ(heard(), 1);
    DragChip(1, me);
    Wait(1);
    EXPECT_EQ(heard(), 2);
    ASSERT_FALSE(Table()->totalBetMoney.isZero());
    FixNineteenAgainstSeventeen();
    Deal();
    StandAndWin(ShownBalance() + Table()->totalBetMoney, Table()->totalBetMoney);
    PlayedSounds::Clear();
    WaitForBetting();
    Wait(1);
    EXPECT_EQ(heard(), 1);
}

TEST_F(BlackjackBetsTour, TwiceMaxAndHalfChangeTheBetWithinTheLimitsAndTheNextBettingLaysItAgain) {
    EnterAndBet(1);
    ASSERT_EQ(MyBet(), bet);
    Tap(Button("Btn2_RebetX2"));
    Wait(0.3);
    EXPECT_EQ(MyBet(), bet * 2);
    EXPECT_EQ(ShownBalance(), start - bet * 2);
    // Doubled until twice the bet passes the table's maximum, when the maximum is offered instead.
    const BigInteger max = Table()->GetMaxBetting();
    for (int press = 0; press < 20 && IsShown(Button("Btn2_RebetX2")); ++press) {
        Tap(Button("Btn2_RebetX2"));
        Wait(0.3);
    }
    ASSERT_LE(MyBet(), max);
    ASSERT_GT(MyBet() * 2, max);
    if (MyBet() < max) {
        Tap(Button("Btn2_MaxBet"));
        Wait(0.3);
    }
    EXPECT_EQ(MyBet(), max);
    EXPECT_FALSE(IsShown(Button("Btn2_MaxBet")));
    Shot("blackjack_max_bet");
    Tap(Button("Btn2_Rebet/2"));
    Wait(0.3);
    const BigInteger half = max / 2 - max / 2 % 100;
    EXPECT_EQ(MyBet(), half);
    EXPECT_EQ(Table()->totalBetMoney, half);
    EXPECT_EQ(ShownBalance(), start - half);

    FixNineteenAgainstSeventeen();
    Deal();
    StandAndWin(start, half);
    WaitForBetting();
    EXPECT_EQ(MyBet(), half);
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
}

TEST_F(BlackjackBetsTour, ThreeHandsBySplittingOneDoubledSettleAsTheLedgerHasThem) {
    EnterBlackjackTable();
    WaitForBetting();
    const BigInteger start = ShownBalance();
    const BigInteger chip = BetChip(2);
    const int me = Table()->myPlayerIndex;
    TapSpot(me);
    Wait(0.5);
    // Eights split twice; the first hand's 8 and 3 are doubled to 21 with a 10, the second draws a 10 (18),
    // the third a 9 (17); the dealer stands on 17.
    DealInOrder(Card(13), {Card(8), Card(8, 1)}, {Card(10, 2), Card(9, 3)}, Card(10, 3), Card(7, 2),
                {Card(8, 2), Card(3), Card(10, 1), Card(10, 2), Card(9, 2)});
    Deal();
    const Handle<BlackJackTableManager> cards = Table()->tableMgr;
    const auto turnWith = [&](int hand, int count) {
        WaitFor(
            "the hand's turn",
            [&] {
                return Table()->gameState() == eBlackJackState::PlayWait && Table()->currTurnIndex == me &&
                       Table()->currCardSetIndex == hand && cards->GetCardCount(me, hand) == count;
            },
            30);
        Wait(0.5);
    };
    WaitForMyTurn();
    Decide("Split");
    turnWith(0, 2);
    EXPECT_EQ(cards->GetCardSum(me, 0), 16);
    Decide("Split");
    turnWith(0, 2);
    EXPECT_EQ(cards->GetGameCount(me), 3);
    EXPECT_EQ(cards->GetCardSum(me, 0), 11);
    Shot("blackjack_three_hands");
    Decide("Double");
    WaitFor("the doubled card", [&] { return cards->IsDoubleDown(me, 0); }, 30);
    EXPECT_EQ(cards->GetCardSum(me, 0), 21);
    EXPECT_EQ(ShownBalance(), start - chip * 4);
    turnWith(1, 2);
    EXPECT_EQ(cards->GetCardSum(me, 1), 18);
    Decide("Stand");
    turnWith(2, 2);
    EXPECT_EQ(cards->GetCardSum(me, 2), 17);
    Shot("blackjack_third_hand");
    Decide("Stand");
    // Four stakes out: the doubled 21 returns two wins, the 18 one, the 17 its stake.
    WaitForTheEnd();
    EXPECT_EQ(ShownBalance(), start + chip * 3);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    // The player's seat shows the balance, raised once.
    EXPECT_EQ(Table()->gameUI->playerInfos.at(me).money, ShownBalance());
}

// A development server's chat command adds chips at the table as it does in a slot room: they reach the top
// bar and the seat at once, and a double then takes its stake from them.
TEST_F(BlackjackBetsTour, TheChatsTestCommandsChipsReachTheBalanceAtOnce) {
    EnterBlackjackTable();
    WaitForBetting();
    TypeTheChatsTestCommandForChips(1'000'000'000);
    const BigInteger start = ShownBalance();
    EXPECT_EQ(start, servers.Balance());
    const int me = Table()->myPlayerIndex;
    EXPECT_EQ(Table()->gameUI->playerInfos.at(me).money, start);
    Tap("WINDOW_ChatWindow/Btn/Close");
    Wait(0.5);

    const BigInteger chip = BetChip(2);
    TapSpot(me);
    Wait(0.5);
    // The player's 5 and 6 are doubled to 21 with a 10; the dealer stands on 17.
    DealInOrder(Card(13), {Card(5), Card(6, 1)}, {Card(10, 2), Card(9, 3)}, Card(10, 3), Card(7, 2),
                {Card(10, 1)});
    Deal();
    WaitForMyTurn();
    Decide("Double");
    WaitFor("the doubled card", [&] { return Table()->tableMgr->IsDoubleDown(me, 0); }, 30);
    EXPECT_EQ(ShownBalance(), start - chip * 2);
    WaitForTheEnd();
    EXPECT_EQ(ShownBalance(), start + chip * 2);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BlackjackBetsTour, ABetOnAnotherPlayersSeatIsPlayedByThemAndPaidToThePlayer) {
    EnterBlackjackTable();
    WaitForBetting();
    const int other = OtherSeat();
    ASSERT_GE(other, 0);
    const BigInteger start = ShownBalance();
    const BigInteger chip = BetChip(2);
    TapSpot(other);
    Wait(0.5);
    EXPECT_EQ(Table()->betMoneys.at(other), chip);
    EXPECT_EQ(MyBet(), BigInteger(0));
    Shot("blackjack_side_bet");
    // The invite shows on the player's own seat while betting; it keeps off the other seats' spots, where a
    // side bet stands low on the ring.
    const std::string invite =
        Format("WINDOW_GAMEUI/InfoPlayer_P/InfoPlayer{0}/BtnInvite", Table()->myPlayerIndex + 1);
    for (const std::string& part : {invite, invite + "/Caption"}) {
        for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
            if (hole == Table()->myPlayerIndex) continue;
            EXPECT_FALSE(SpotOnScreen(hole).Meets(HudOnScreen(part)))
                << part << " covers the spot of hole " << hole;
        }
    }
    // The other seats hold 10 and 9 and stand; the dealer stands on 17.
    DealInOrder(Card(13), {Card(10), Card(6, 2)}, {Card(10, 2), Card(9, 3)}, Card(10, 1), Card(7, 3), {});
    Deal();
    WaitFor("the chips on the other seat", [&] {
        return Table()->tableMgr->GetBettingSum(other, Table()->myPlayerIndex, Table()->myPlayerIndex, 0,
                                                false) == chip;
    });
    EXPECT_EQ(ShownBalance(), start - chip);
    WaitForTheEnd();
    EXPECT_EQ(ShownBalance(), start + chip);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BlackjackBetsTour, AnotherTableIsTakenWithTheBalanceOfTheLedger) {
    EnterBlackjackTable();
    WaitForBetting();
    const Handle<BlackJackGameController> before = Table();
    const BigInteger start = ShownBalance();
    Tap("WINDOW_GAMEUI/Btn_Another_P/Btn_Another");
    WaitFor("another table", [&] { return !before && Table(); }, kLoadingLimit);
    EXPECT_EQ(servers.Count<CLGSMoveRoomReq>(), 1);
    EXPECT_NE(RoomOfPlayer(), nullptr);
    WaitForBetting();
    EXPECT_EQ(Scenes::active(), "BlackjackScene");
    EXPECT_EQ(ShownBalance(), start);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    // The new table plays.
    const BigInteger chip = BetChip(1);
    TapSpot(Table()->myPlayerIndex);
    Wait(0.5);
    DealInOrder(Card(13), {Card(10), Card(12, 1)}, {Card(10, 2), Card(9, 3)}, Card(10, 1), Card(8), {});
    Deal();
    StandAndWin(start, chip);
}

TEST_F(BlackjackBetsTour, ARefusedBetIsGivenBackAndTheBettingGoesOn) {
    EnterAndBet();
    servers.Next<BettingBJRoomReq>().Refuse<BettingBJRoomAck>(
        BettingBJRoomAck::QZMMPacketResultType::RET_BETTING_BJ_ROOM_ACK_ERR_NOT_ENOUGH_MONEY);
    Deal();
    WaitFor("the bet given back", [] { return MyBet().isZero(); }, 10);
    Wait(0.5);
    EXPECT_EQ(Table()->gameState(), eBlackJackState::BettingWait);
    EXPECT_EQ(ShownBalance(), start);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    // The same betting takes the bet once more.
    PickChip(2);
    TapSpot(Table()->myPlayerIndex);
    Wait(0.5);
    FixNineteenAgainstSeventeen();
    Deal();
    StandAndWin(start, bet);
}

TEST_F(BlackjackBetsTour, ABetAnsweredLateHoldsTheTableUntilItsAnswerAndIsPlayed) {
    EnterAndBet();
    // The bet reaches the server two seconds before the betting time ends.
    const double left = standin::blackjack::DealerOf(*RoomOfPlayer()).nextTurnTime - servers.casino().now();
    ASSERT_GT(left, 6);
    servers.Next<BettingBJRoomReq>().Delay(left - 2);
    FixNineteenAgainstSeventeen();
    Deal();
    Wait(left - 3);
    EXPECT_EQ(Table()->gameState(), eBlackJackState::Wait);
    EXPECT_EQ(Table()->tableMgr->GetCardCount(BlackJackTableManager::kDealer, 0), 0);
    EXPECT_EQ(ShownBalance(), start - bet);
    StandAndWin(start, bet);
}

TEST_F(BlackjackBetsTour, ALostConnectionInTheMiddleOfARoundLeavesTheTableAndTheBalanceAsTheServerKeptIt) {
    EnterBlackjackTable();
    WaitForBetting();
    PickChip(2);
    TapSpot(Table()->myPlayerIndex);
    Wait(0.5);
    DealInOrder(Card(13), {Card(10), Card(6, 2)}, {Card(10, 2), Card(9, 3)}, Card(10, 1), Card(7, 3), {});
    Deal();
    WaitForMyTurn();
    servers.CutConnections(Server::Game);
    WaitUntilShown(kBox, 30);
    Tap(kBoxRight);
    WaitFor("the table to go", [] { return Scenes::active() != "BlackjackScene"; }, kLoadingLimit);
    WaitForLoginButtons();
    Tap(kGuestButton);
    WaitForLobby();
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

}  // namespace

namespace {

// Another player's bet shows its amount over their spot however late it comes: one laid after the player
// dealt, while the table waits for the others, is labelled like one laid before.
TEST_F(BlackjackBetsTour, AnotherPlayersBetLaidAfterThePlayerDealtShowsItsAmount) {
    EnterBlackjackTable();
    const int hers = SeatAnotherPlayer();
    const Handle<BlackJackGameController> table = Table();
    const int me = table->myPlayerIndex;
    WaitForBetting();

    PickChip(1);
    TapSpot(me);
    Wait(0.5);
    Deal();
    WaitForState(eBlackJackState::Wait, 5);
    const BigInteger least = AnotherPlayerBetsTheLeast();
    WaitFor(
        "her chips", [&] { return table->tableMgr->GetBettingSum(hers, hers, me, 0, false) == least; }, 5);
    ASSERT_EQ(table->gameState(), eBlackJackState::Wait) << "dealt before her chips were laid";
    const Handle<UxLabel> label = table->gameUI->playerInfos.at(hers).amountBetOtherLabel;
    Wait(0.3);
    Shot("blackjack_late_bet_amount");
    EXPECT_TRUE(label->node()->activeInHierarchy()) << "her chips lie without their amount";
    EXPECT_EQ(UxText::StripMarkup(label->text()),
              UxText::StripMarkup(Utils::GetMoneyStringWithColor(nullptr, least, INCREASETYPE::CHIP_SHORT)));
}

}  // namespace
