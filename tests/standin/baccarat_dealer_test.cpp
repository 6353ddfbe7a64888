#include <gmock/gmock.h>

#include "net/records/common.h"
#include "standin/baccarat/dealer.h"

using testing::ElementsAre;

namespace {

constexpr int32_t Card(int rank, int suit = 0) {
    return rank << 4 | suit;
}

// A shoe that deals these in order: Player, Banker, Player, Banker, then the third cards.
std::deque<int32_t> Shoe(std::vector<int> ranks) {
    std::deque<int32_t> shoe;
    for (size_t i = 0; i < ranks.size(); ++i) shoe.push_back(Card(ranks[i], static_cast<int>(i % 4)));
    for (int i = 0; i < 4; ++i) shoe.push_back(Card(13));
    return shoe;
}

TEST(BaccaratDealer, DrawsByTheThirdCardRules) {
    struct Case {
        std::vector<int> ranks;
        size_t playerCards, bankerCards;
    };
    const Case cases[] = {
        {{9, 8, 13, 10}, 2, 2},      // Player 9 is a natural
        {{10, 4, 13, 4}, 2, 2},      // Banker 8 is a natural
        {{6, 3, 10, 2}, 2, 3},       // Player stands on 6, Banker 5 draws
        {{7, 6, 10, 10}, 2, 2},      // both stand
        {{3, 2, 10, 10, 4}, 3, 3},   // Banker 2 always draws after the Player's third card
        {{3, 3, 10, 10, 8}, 3, 2},   // Banker 3 stands on a third card of 8
        {{3, 3, 10, 10, 7}, 3, 3},   // and draws on 7
        {{3, 4, 10, 10, 14}, 3, 2},  // Banker 4 stands on an ace
        {{3, 5, 10, 10, 4}, 3, 3},   // Banker 5 draws on 4 to 7
        {{3, 6, 10, 10, 6}, 3, 3},   // Banker 6 draws on 6 or 7
        {{3, 6, 10, 10, 5}, 3, 2},  {{3, 7, 10, 10, 6}, 3, 2},  // Banker 7 stands
    };
    for (const Case& c : cases) {
        std::deque<int32_t> shoe = Shoe(c.ranks);
        const standin::BaccaratHand hand = standin::DealBaccarat(shoe);
        EXPECT_EQ(hand.player.size(), c.playerCards) << testing::PrintToString(c.ranks);
        EXPECT_EQ(hand.banker.size(), c.bankerCards) << testing::PrintToString(c.ranks);
    }
}

TEST(BaccaratDealer, PaysAsTheTableShowsIt) {
    const auto hand = [](std::vector<int> ranks) {
        std::deque<int32_t> shoe = Shoe(std::move(ranks));
        return standin::DealBaccarat(shoe);
    };
    const std::vector<standin::BaccaratStake> all{{0, 1000}, {2, 100}, {3, 100}, {4, 100}};
    // Player 9 over Banker 8, the Banker's two fours a pair: Player 2x and the Banker pair 13x.
    EXPECT_EQ(standin::BaccaratReturn(hand({4, 4, 5, 4}), all), BigInteger(2000 + 1300));
    // A Player win with a point of 1 returns 7 times.
    EXPECT_EQ(standin::BaccaratReturn(hand({14, 10, 10, 10, 10, 10}), {{0, 1000}}), BigInteger(7000));
    // A tie returns the Player and Banker stakes and pays the tie 10x.
    EXPECT_EQ(standin::BaccaratReturn(hand({9, 9, 10, 10}), {{1, 1000}, {2, 100}}), BigInteger(2000));
    EXPECT_EQ(standin::BaccaratReturn(hand({2, 9, 5, 10}), {{1, 50}}), BigInteger(100));
    EXPECT_EQ(standin::BaccaratScore(hand({4, 4, 5, 4})), Common::SBT_PLAYER_WIN | Common::SBT_BANKER_PIAR);
    EXPECT_EQ(standin::BaccaratScore(hand({9, 9, 10, 10})), Common::SBT_TIE);
}

}  // namespace

#include "net/game/account.h"
#include "net/game/rooms.h"
#include "standin/core/account.h"
#include "standin/core/casino.h"
#include "standin_test.h"
#include "support/frames.h"

namespace {

constexpr int kBaccarat = 4;

class BaccaratDealerRound : public StandinTest {
protected:
    // Betting opens on table 0 a second after the first player comes in.
    static BaccaratTurnInfoRoomBr EnterAndAwaitBetting(WireClient& game) {
        const auto room = game.Ask<EnterBaccaratRoomAck>(QuickEnterGameRoomReq(kBaccarat, 0, 0, 1));
        EXPECT_EQ(Code(room), 0);
        for (;;) {
            const auto turn = game.Await<BaccaratTurnInfoRoomBr>();
            if (turn.m_byTableNo == 0) return turn;
        }
    }
    static BaccaratTurnInfoRoomBr EnterAndAwaitBetting(Visitor& visitor) {
        return EnterAndAwaitBetting(visitor.game);
    }

    static BettingBaccaratRoomReq Bet(uint8_t type, std::string money) {
        return BettingBaccaratRoomReq(0, {{type, std::move(money)}});
    }

    BigInteger Chips(int64_t usn) { return servers.casino().accounts.Find(usn)->Balance(); }
    BigInteger Chips(const Visitor& visitor) { return Chips(visitor.login.m_usn); }

    // How often the stakes of a round that ended with its room came back.
    int64_t Returns(int64_t usn) {
        return std::ranges::count(servers.casino().accounts.Find(usn)->Ledger(),
                                  std::string("baccarat bets returned"), &standin::LedgerEntry::reason);
    }
};

TEST_F(BaccaratDealerRound, EveryBetIsAnsweredInOrderAndTheResultPaysWhatTheTableShows) {
    Visitor ann(servers, "ann");
    const BaccaratTurnInfoRoomBr turn = EnterAndAwaitBetting(ann);
    EXPECT_EQ(turn.m_byStatus, 1);
    const BigInteger start = Chips(ann);
    servers.casino().State<standin::BaccaratCardWishes>().next.push_back(
        {Card(9), Card(2), Card(9), Card(3)});

    ann.game.Send(Bet(1, "100000"));
    ann.game.Send(Bet(2, "100000"));  // Banker beside Player
    ann.game.Send(Bet(3, "abc"));
    EXPECT_EQ(Code(ann.game.Await<BettingBaccaratRoomAck>()), 0);
    EXPECT_EQ(Code(ann.game.Await<BettingBaccaratRoomAck>()), 1);
    EXPECT_EQ(Code(ann.game.Await<BettingBaccaratRoomAck>()), 1);
    EXPECT_EQ(Chips(ann), start - 100'000);

    // Player 8 beats Banker 5: the cards, then the result, back to back.
    RunSeconds(40);
    for (;;) {
        const auto cards = ann.game.Await<BaccaratGameInfoBr>();
        if (cards.byTableNo != 0) continue;
        EXPECT_THAT(cards.m_nPlayerCard, ElementsAre(Card(9), Card(9)));
        break;
    }
    for (;;) {
        const auto result = ann.game.Await<BaccaratGameResultBr>();
        if (result.byTableNo != 0) continue;
        EXPECT_EQ(result.byResultType, Common::SBT_PLAYER_WIN | Common::SBT_PLAYER_PIAR);
        ASSERT_EQ(result.m_ResultUserInfo.size(), 1u);
        EXPECT_EQ(result.m_ResultUserInfo[0].m_iAddMoney, "200000");
        break;
    }
    EXPECT_EQ(Chips(ann), start + 100'000);
    // Too late for the round that was dealt.
    EXPECT_EQ(Code(ann.game.Ask<BettingBaccaratRoomAck>(Bet(1, "100000"))), 4);
}

TEST_F(BaccaratDealerRound, ClearingGivesTheStakesBackAndTellsTheRoomAndTheSender) {
    Visitor ann(servers, "ann");
    EnterAndAwaitBetting(ann);
    const BigInteger start = Chips(ann);
    EXPECT_EQ(Code(ann.game.Ask<BettingBaccaratRoomAck>(Bet(3, "100000"))), 0);
    EXPECT_EQ(Code(ann.game.Ask<BaccaratBettingClearAck>(BaccaratBettingClearReq(0))), 0);
    EXPECT_EQ(ann.game.Await<BaccaratBettingClearBr>().m_usn, ann.login.m_usn);
    EXPECT_EQ(Chips(ann), start);
    EXPECT_EQ(Code(ann.game.Ask<BaccaratBettingClearAck>(BaccaratBettingClearReq(0))), 3);
}

}  // namespace

namespace {

// A round that ends with its room before it is dealt, because its last player has gone or the servers stop,
// is never played: its stakes go back. A player still in the lobby was shown them as spent and is not told,
// so they wait until that lobby connection ends, or the servers stop.
TEST_F(BaccaratDealerRound, TheStakesOfARoundThatEndsWithItsRoomGoBack) {
    Visitor ann(servers, "ann");
    EnterAndAwaitBetting(ann);
    const BigInteger start = Chips(ann);
    EXPECT_EQ(Code(ann.game.Ask<BettingBaccaratRoomAck>(Bet(1, "100000"))), 0);
    EXPECT_EQ(Code(ann.game.Ask<BettingBaccaratRoomAck>(Bet(3, "100000"))), 0);
    EXPECT_EQ(Chips(ann), start - 200'000);
    EXPECT_EQ(Code(ann.game.Ask<LeaveGameRoomAck>(LeaverGameRoomReq(kBaccarat))), 0);
    EXPECT_EQ(Chips(ann), start - 200'000);

    EnterAndAwaitBetting(ann);
    EXPECT_EQ(Code(ann.game.Ask<BettingBaccaratRoomAck>(Bet(2, "300000"))), 0);
    servers.casino().Stop();
    EXPECT_EQ(Chips(ann), start);
    EXPECT_EQ(Returns(ann.login.m_usn), 2);
}

// The game is closed with chips on the felt: its two connections end in either order, then the servers stop.
// The stakes come back once, as the lobby connection ends or, where it has ended first, with the room.
TEST_F(BaccaratDealerRound, StakesLeftOnTheFeltComeBackOnceWhicheverConnectionEndsFirst) {
    std::vector<std::pair<int64_t, BigInteger>> players;
    for (const bool isGameFirst : {true, false}) {
        SCOPED_TRACE(isGameFirst ? "the game connection first" : "the lobby connection first");
        std::optional<WireClient> lobby(std::in_place, servers.casino(), Server::Lobby);
        const CLLSLoginAck login = lobby->LogIn(isGameFirst ? "ann" : "bob");
        std::optional<WireClient> game(std::in_place, servers.casino(), Server::Game);
        ASSERT_EQ(Code(game->Ask<CLGSLoginAck>(CLGSLoginReq(login.m_usn, login.m_szEncryptKey))), 0);
        EnterAndAwaitBetting(*game);
        const BigInteger start = Chips(login.m_usn);
        players.emplace_back(login.m_usn, start);
        ASSERT_EQ(Code(game->Ask<BettingBaccaratRoomAck>(Bet(1, "300000"))), 0);

        std::optional<WireClient>& first = isGameFirst ? game : lobby;
        std::optional<WireClient>& second = isGameFirst ? lobby : game;
        first.reset();
        RunSeconds(2);
        EXPECT_EQ(Chips(login.m_usn), start - 300'000);
        second.reset();
        EXPECT_TRUE(RunUntil([&] { return Chips(login.m_usn) == start; }, 5));
        EXPECT_EQ(Returns(login.m_usn), 1);
    }
    servers.casino().Stop();
    for (const auto& [usn, start] : players) {
        EXPECT_EQ(Chips(usn), start);
        EXPECT_EQ(Returns(usn), 1);
    }
}

}  // namespace
