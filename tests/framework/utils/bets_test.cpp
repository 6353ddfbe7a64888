/*
 * Checks which bets are offered, which one is preselected and what balance a room demands. The
 * fixture loads small tables whose numbers are all different, so that a result shows which row it
 * came from. Enter stores the lock row of a room, and the helpers then combine that row with the
 * level, the balance and the tournament or couple state held in DB.
 */
#include "framework/utils/bets.h"

#include <gmock/gmock.h>

#include "framework/utc_timer.h"
#include "model/channel_choice.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/slot_tournament_info.h"
#include "net/game/slot.h"
#include "support/shell.h"
#include "support/tables.h"

namespace {

using testing::ElementsAre;

// Ten to the twentieth does not fit into 64 bits, so a bet that passes through a machine integer
// would be noticed.
const BigInteger kHuge = BigInteger::Parse("100000000000000000000");

class Bets : public testing::Test {
protected:
    Bets() {
        LoadRealTables();
        // The rows are out of order on purpose. With the first flag false, kind 1 gets its bets
        // from the first four rows and kind 2 from the last four.
        LoadTable("SlotBetTable", R"([{"_slotBet": "1"}, {"_slotBet": "2"}, {"_slotBet": "5"},
            {"_slotBet": "100000000000000000000"}, {"_slotBet": "10"}, {"_slotBet": "20"}, {"_slotBet": "50"},
            {"_slotBet": "200000000000000000000"}])");
        // The last eight numbers are lowest and highest bets in pairs: 2 to 5 and 10 to 50 for the
        // two kinds of slots, 7 to 70 for game type 2 and 80 to 800 for game type 4.
        LoadTable("LevelTable.json", "[[], [1, 100, 0, 0, 0, 2, 5, 10, 50, 7, 70, 80, 800]]");
        // The first room has zeros for its limits and falls back on those of the level. The other
        // two bring their own.
        LoadTable("GameLockTable.json", R"([[],
            [3, 1, 1, 1, 0, 0, 0, 0, 0, 0],
            [3, 1, 4, 1, 5, "100000000000000000000", 0, 0, 0, 0],
            [4, 1, 4, 1, "100000000000000000000", "900000000000000000000", 0, 0, 0, 0]])");
        LoadTable("CoupleSlots_GameTable.json", "[[], [1, 2, 0, 1, 2]]");
        LoadTable("Tournament_GameTable.json", "[[], [6, 2, 1, 1, 2, 2, 2, 5, 0, 0, 0, 0, 0, 0]]");
        DB::Account().level.set_value(1);
    }

    static void Enter(int gameType, int channel) {
        DB::Game().enterGameLockTableInfo.set_value(Utils::GetGameLockData(gameType, 1, channel));
    }
};

TEST_F(Bets, TheRoomDecidesWhichSlotBetsAreOffered) {
    // No room has been entered yet, so there is no bet to offer unless the first flag is set.
    EXPECT_THAT(Utils::GetSlotBetMoneyList(false, false, 1), ElementsAre());
    EXPECT_THAT(Utils::GetSlotBetMoneyList(true, false, 2), ElementsAre(1, 2, 5));
    Enter(3, 1);
    EXPECT_THAT(Utils::GetSlotBetMoneyList(false, false, 1), ElementsAre(2, 5));
    EXPECT_THAT(Utils::GetSlotBetMoneyList(false, false, 2), ElementsAre(10, 20, 50));
    EXPECT_THAT(Utils::GetSlotBetMoneyList(false, false, 3), ElementsAre());
    Enter(3, 4);
    // 10, 20 and 50 also lie between this room's limits of 5 and kHuge, but they belong to the
    // other kind of slot.
    EXPECT_THAT(Utils::GetSlotBetMoneyList(false, false, 1), ElementsAre(5, kHuge));
    // A couple game takes its limits, 1 and 2, from its own table, whatever the room says. The
    // second flag leads back to the level's 2 to 5.
    DB::Game().matchingSlot.set_value(true);
    EXPECT_THAT(Utils::GetSlotBetMoneyList(false, false, 1), ElementsAre(1, 2));
    EXPECT_THAT(Utils::GetSlotBetMoneyList(false, true, 1), ElementsAre(2, 5));
}

TEST_F(Bets, ATournamentRaisesItsLimitDuringTheFever) {
    using enum TOURNAMENT_GAME_STATE;
    DB::Packet().enterSlotRoomAck.set_value(New<EnterSlotRoomAck>());
    DB::Packet().enterSlotRoomAck.value()->m_bTournament = true;
    // Channel 2 and the index 6 below match the two numbers that open the loaded tournament row.
    ChannelChoice::s_CURRENT_TOURNAMENT_GAME_CHANNEL = 2;
    const auto tournament = New<SLOT_TOURNAMENT_INFO>();
    tournament->m_Index = 6;
    DB::Packet().slotTournamentInfo.set_value(tournament);

    const struct {
        int secondsIn;
        TOURNAMENT_GAME_STATE state;
        // Each limit belongs to the phase it opens: second 0 is already PLAY, second 60 FEVER and
        // second 90 END. The limit of 5 holds during the fever and drops back to 2 afterwards.
        int highestBet;
    } cases[] = {{-1, WAIT, 2}, {0, PLAY, 2}, {59, PLAY, 2}, {60, FEVER, 5}, {90, END, 2}};
    for (const auto& [secondsIn, state, highestBet] : cases) {
        // The start is moved instead of the clock: it is set so that the present lies secondsIn
        // after it.
        tournament->m_tStartTime = UTCTimer::instance().tournamentServerTime() - secondsIn;
        tournament->m_tFeverTime = tournament->m_tStartTime + 60;
        tournament->m_tEndTime = tournament->m_tStartTime + 90;
        EXPECT_EQ(Utils::GetCurrentTournamentState(), state) << secondsIn;
        EXPECT_EQ(Utils::GetSlotBetMoneyList(false, false, 1).back(), highestBet) << secondsIn;
    }
}

TEST_F(Bets, ThePreselectedBetFollowsTheBalance) {
    const struct {
        int channel;
        // The results fit the highest bet that the balance covers a hundred times: 700 gives 5 and
        // 200 gives exactly 2. Balances of 50 and 3 cover none that often and get the highest bet
        // they can pay, 5 and 2. In channel 4 a single chip less than a hundred times kHuge drops
        // the bet to 5.
        BigInteger balance, bet;
    } cases[] = {{1, 700, 5},
                 {1, 200, 2},
                 {1, 50, 5},
                 {1, 3, 2},
                 {1, kHuge * 100, 5},
                 {4, kHuge * 100, kHuge},
                 {4, kHuge * 100 - 1, 5}};
    for (const auto& [channel, balance, bet] : cases) {
        Enter(3, channel);
        DB::Account().balance.set_value(balance);
        EXPECT_EQ(Utils::GetSlotBaseBet(false, 1), bet) << balance;
    }
}

TEST_F(Bets, EnteringTakesMoreThanTheSmallestBet) {
    const Handle<MainScene> shell = MakeBareShell();
    const struct {
        int gameType, channel;
        // The minimum comes from the room's row where it has limits (5 and kHuge) and from the
        // level otherwise (2, 7 and 80).
        BigInteger minimum;
    } cases[] = {{3, 1, 2}, {3, 4, 5}, {2, 1, 7}, {4, 1, 80}, {4, 4, kHuge}};
    for (const auto& [gameType, channel, minimum] : cases) {
        // A balance equal to the minimum is still refused, with a message; one chip more is let in
        // silently. The box is hidden in between so that its old text cannot spoil the second
        // check.
        DB::Account().balance.set_value(minimum);
        EXPECT_FALSE(Utils::CheckMinBet(gameType, 2, channel, SLOT_ENTER_TYPE::NONE)) << minimum;
        EXPECT_THAT(MessageBoxText(), testing::HasSubstr("minimum bet"));
        shell->HideMessageBox();

        DB::Account().balance.set_value(minimum + 1);
        EXPECT_TRUE(Utils::CheckMinBet(gameType, 2, channel, SLOT_ENTER_TYPE::NONE)) << minimum;
        EXPECT_EQ(MessageBoxText(), "");
    }

    ChannelChoice::ClickChannel = 1;
    // Here a balance of exactly the level's minimum, 7, is enough, unlike in CheckMinBet.
    for (const auto& [balance, passes] : {std::pair{7, true}, {6, false}, {-1, true}}) {
        DB::Account().balance.set_value(balance);
        EXPECT_EQ(Utils::BlackJackBetLimitCheck(), passes) << balance;
    }
}

TEST_F(Bets, TheEnteredChannelIsKeptAndABadCoupleIndexRepaired) {
    Enter(4, 4);
    EXPECT_EQ(Utils::GetBaccaratTieMinBet(), kHuge / 10);
    Enter(3, 1);
    // The current room is now a slot room whose limits are zero, yet the pair limit is still a
    // tenth of the baccarat room's 900000000000000000000.
    EXPECT_EQ(Utils::GetBaccaratPairMaxBet(), kHuge * 9 / 10);

    // The couple table has a row 1 but no row 2. The getter answers with the game number of row 1,
    // which is 2, and also writes the corrected index back to the account.
    DB::Account().SlotMatchingIndex.set_value(2);
    EXPECT_EQ(Utils::getCoupleSlotGameNo(), 2);
    EXPECT_EQ(DB::Account().SlotMatchingIndex.value(), 1);
}

}  // namespace
