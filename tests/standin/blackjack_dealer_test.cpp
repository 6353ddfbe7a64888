#include <algorithm>
#include <memory>

#include "net/game/blackjack_play.h"
#include "net/game/blackjack_table.h"
#include "net/game/rooms.h"
#include "standin/blackjack/round.h"
#include "standin/rooms/room.h"
#include "standin_test.h"

namespace {

constexpr int kBlackjack = 2;

class StandinBlackjackDealer : public StandinTest {
protected:
    standin::Account& AccountOf(const Visitor& visitor) {
        return *servers.casino().accounts.Find(visitor.login.m_usn);
    }
    standin::Room& RoomOf(const Visitor& visitor) {
        return *servers.casino().State<standin::Rooms>().RoomOf(AccountOf(visitor));
    }
};

// The betting time ends the bets of a table with more than one player; a player alone is waited for.
TEST_F(StandinBlackjackDealer, TheBetsCloseOnTimeBesideAnotherPlayerAndWaitForAPlayerAlone) {
    Visitor ann(servers, "ann"), bob(servers, "bob");
    EXPECT_EQ(ann.game.Ask<EnterBJRoomAck>(QuickEnterGameRoomReq(kBlackjack, 0, 1, 1)).m_UserList.size(), 1);
    const EnterBJRoomAck shared = bob.game.Ask<EnterBJRoomAck>(QuickEnterGameRoomReq(kBlackjack, 0, 0, 1));
    ASSERT_EQ(shared.m_UserList.size(), 2);
    RunSeconds(40);

    EXPECT_EQ(standin::blackjack::DealerOf(RoomOf(ann)).status, Common::DEF_ROOM_STATUS_BETTING_WAIT);
    const std::string least = standin::blackjack::LimitsOf(RoomOf(ann), AccountOf(ann))->min.ToString();
    const BettingBJRoomReq bet({{0, "0"}, {1, least}, {2, "0"}}, "0");
    EXPECT_EQ(Code(ann.game.Ask<BettingBJRoomAck>(bet)), 0);
    EXPECT_EQ(ann.game.Await<StartCardBJRoomBr>().m_HoleCommander_usn.at(1), ann.login.m_usn);

    // Bob laid no bet: the bot's hole is dealt without him.
    const StartCardBJRoomBr dealt = bob.game.Await<StartCardBJRoomBr>();
    EXPECT_EQ(dealt.m_HoleCommander_usn.at(shared.m_sHoleNo), 0);
    EXPECT_EQ(std::ranges::count(dealt.m_HoleCommander_usn, 0), 2);
}

// The next betting time opens once every player at the table has been shown the round's end, a player who
// sat it out too: a table still settling takes no news, so a betting time opened under it would be seconds
// short by the time it shows.
TEST_F(StandinBlackjackDealer, TheNextBetsWaitUntilEveryPlayerAtTheTableHasSeenTheRoundEnd) {
    Visitor ann(servers, "ann"), bob(servers, "bob");
    ann.game.Ask<EnterBJRoomAck>(QuickEnterGameRoomReq(kBlackjack, 0, 0, 1));
    bob.game.Ask<EnterBJRoomAck>(QuickEnterGameRoomReq(kBlackjack, 0, 0, 1));
    ASSERT_EQ(RoomOf(ann).number, RoomOf(bob).number);
    const standin::BlackjackDealer& dealer = standin::blackjack::DealerOf(RoomOf(ann));
    ASSERT_TRUE(RunUntil([&] { return dealer.status == Common::DEF_ROOM_STATUS_BETTING_WAIT; }, 20));
    const int hole = RoomOf(ann).SeatOf(&AccountOf(ann));
    const std::string least = standin::blackjack::LimitsOf(RoomOf(ann), AccountOf(ann))->min.ToString();
    std::vector<BIGINTEGER_INFO> bets{{0, "0"}, {1, "0"}, {2, "0"}};
    bets.at(hole).m_szBigInteger = least;
    EXPECT_EQ(Code(ann.game.Ask<BettingBJRoomAck>(BettingBJRoomReq(bets, "0"))), 0);
    // Ann's turn runs out; the round is settled while Bob, who laid nothing, watches it.
    ASSERT_TRUE(RunUntil([&] { return dealer.status == Common::DEF_ROOM_STATUS_GAME_RESULT_WAIT; }, 90));

    ann.game.Send(CLGSBJEndGameReq());
    RunSeconds(10);
    EXPECT_EQ(dealer.status, Common::DEF_ROOM_STATUS_GAME_RESULT_WAIT)
        << "the bets opened under Bob's result";

    bob.game.Send(CLGSBJEndGameReq());
    ASSERT_TRUE(RunUntil([&] { return dealer.status == Common::DEF_ROOM_STATUS_BETTING_WAIT; }, 3));
    EXPECT_GE(dealer.nextTurnTime - servers.casino().time(), 14);
}

}  // namespace

namespace {

// Bets laid on a round that its room takes with it before the deal were never played: they go back.
TEST_F(StandinBlackjackDealer, TheBetsOfARoundNotYetDealtGoBackWithItsRoom) {
    Visitor ann(servers, "ann");
    ann.game.Ask<EnterBJRoomAck>(QuickEnterGameRoomReq(kBlackjack, 0, 1, 1));
    RunSeconds(20);
    const BigInteger start = AccountOf(ann).Balance();
    const std::string least = standin::blackjack::LimitsOf(RoomOf(ann), AccountOf(ann))->min.ToString();
    EXPECT_EQ(Code(ann.game.Ask<BettingBJRoomAck>(BettingBJRoomReq({{0, "0"}, {1, least}, {2, "0"}}, "0"))),
              0);
    EXPECT_EQ(AccountOf(ann).Balance(), start - BigInteger::Parse(least));

    servers.casino().Stop();
    EXPECT_EQ(AccountOf(ann).Balance(), start);
    EXPECT_EQ(AccountOf(ann).Ledger().back().reason, "blackjack bets returned");
}

// A player who closes the game once the cards are out cannot take the stake back: the room closes with them,
// and the hand is played out as it stands, once.
TEST_F(StandinBlackjackDealer, AHandLeftByClosingTheGameAfterTheDealIsSettledAsItStands) {
    const struct {
        const char* hand;
        int32_t second;  // ann's second card, after a 10, against the dealer's 9 and 8
        int stakesWon;
    } cases[] = {{"16 loses", 6 << 4, -1}, {"20 wins", 10 << 4, 1}, {"17 pushes", 7 << 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        auto ann = std::make_unique<Visitor>(servers, std::string("ann ") + c.hand);
        ann->game.Ask<EnterBJRoomAck>(QuickEnterGameRoomReq(kBlackjack, 0, 1, 1));
        RunSeconds(20);
        const int64_t usn = ann->login.m_usn;
        const BigInteger start = AccountOf(*ann).Balance();
        const BigInteger least = standin::blackjack::LimitsOf(RoomOf(*ann), AccountOf(*ann))->min;
        servers.casino().State<standin::BlackjackCardWishes>().next.push_back(
            {2 << 4, 10 << 4, 9 << 4, c.second, 8 << 4});
        EXPECT_EQ(Code(ann->game.Ask<BettingBJRoomAck>(
                      BettingBJRoomReq({{0, "0"}, {1, least.ToString()}, {2, "0"}}, "0"))),
                  0);
        ann->game.Await<StartCardBJRoomBr>();

        ann.reset();
        RunSeconds(40);
        standin::Account& account = *servers.casino().accounts.Find(usn);
        EXPECT_EQ(account.Balance(), start + least * c.stakesWon);
        const auto ledger = account.Ledger();
        EXPECT_FALSE(std::ranges::any_of(
            ledger, [](const auto& entry) { return entry.reason == "blackjack bets returned"; }));
    }
}

// A hand given up before its room closes has already given up half its stake: only the other half goes back.
TEST_F(StandinBlackjackDealer, ASurrenderedHandGetsHalfItsStakeBackWhenItsRoomCloses) {
    Visitor ann(servers, "ann");
    ann.game.Ask<EnterBJRoomAck>(QuickEnterGameRoomReq(kBlackjack, 0, 1, 1));
    RunSeconds(20);
    const BigInteger start = AccountOf(ann).Balance();
    const BigInteger least = standin::blackjack::LimitsOf(RoomOf(ann), AccountOf(ann))->min;
    // The burn card, then ann's 10, the dealer's 9, ann's 6 and the dealer's 8: no ace, no blackjack.
    servers.casino().State<standin::BlackjackCardWishes>().next.push_back(
        {2 << 4, 10 << 4, 9 << 4, 6 << 4, 8 << 4});
    EXPECT_EQ(Code(ann.game.Ask<BettingBJRoomAck>(
                  BettingBJRoomReq({{0, "0"}, {1, least.ToString()}, {2, "0"}}, "0"))),
              0);
    ASSERT_EQ(std::ranges::count(ann.game.Await<StartCardBJRoomBr>().m_HoleCommander_usn, 0), 2);
    const standin::BlackjackDealer& dealer = standin::blackjack::DealerOf(RoomOf(ann));
    ASSERT_TRUE(RunUntil(
        [&] { return dealer.status == Common::DEF_ROOM_STATUS_PLAY_WAIT && dealer.turnHole == 1; }, 30));
    EXPECT_EQ(Code(ann.game.Ask<SelectSurrenderBJRoomAck>(SelectSurrenderBJRoomReq())), 0);

    servers.casino().Stop();
    EXPECT_EQ(AccountOf(ann).Balance(), start - least / 2);
}

}  // namespace
