#include "net/game/account.h"
#include "net/game/rooms.h"
#include "net/game/slot_features.h"
#include "net/lobby/slots.h"
#include "net/records/common.h"
#include "standin/account/tutorials.h"
#include "standin/slot/burning_seven.h"
#include "standin/slot/honey_bee.h"
#include "standin/slot/jackpot.h"
#include "standin/slot/jungle_king.h"
#include "standin/slot/play.h"
#include "standin_test.h"

namespace {

// kPlaySlot is the first argument of the request for a room and stays the same throughout; the
// constants below it are machine numbers, passed as the second.
constexpr int kPlaySlot = 3;
constexpr int kTwoWheels = 2;
constexpr int kZeus = 8;
constexpr int kGoldenSecret = 16;
constexpr int kJungleKing = 32;
constexpr int kBurningSeven = 35;
constexpr int kHoneyBee = 48;

// Money travels as text in the messages, so it is parsed into a BigInteger before it is added or
// compared.
BigInteger Amount(const MoneyText& text) {
    return BigInteger::Parse(text);
}

// Fixture with a client already logged in when the test body starts. A test has to call Enter
// before it spins or reads bet, which is zero or stale until then.
class StandinSlot : public StandinTest {
protected:
    StandinSlot() { Visit(); }

    void Visit() {
        player.reset();
        player.emplace(servers, "ann");
    }

    EnterSlotRoomAck Enter(int machine) {
        const auto room = player->game.Ask<EnterSlotRoomAck>(QuickEnterGameRoomReq(kPlaySlot, machine, 1, 1));
        // The stake comes from the room's answer. ChangeBet does not update this field, so a test
        // that changes the bet must reckon with its own number.
        bet = Amount(room.m_iBettingMoney);
        return room;
    }

    // Restarts the servers on the same data and comes back as the same device. Visit must follow
    // Start, since the old client was connected to the servers that have stopped. The returned
    // room tells what was left open: m_byState is 0 for nothing, 1 for a spin not yet finished and
    // 2 for a bonus under way.
    EnterSlotRoomAck RestartAndEnter(int machine) {
        servers.Stop();
        servers.Start();
        Visit();
        return Enter(machine);
    }

    RESULT_SLOT_REEL Spin(standin::SpinWish wish) {
        // The wish has to be in place before the request, because the outcome is already in the
        // reply. The spin stays open afterwards, and another is refused until EndSpin.
        servers.NextSpin(std::move(wish));
        const auto reply = player->game.Ask<SpinReelAck>(SpinReelReq());
        EXPECT_EQ(Code(reply), 0);
        return reply.m_ResultSlotReel;
    }

    // Closes the open spin and gives the reply's code: 0 when there was one to close, 2 when there
    // was none.
    int EndSpin() { return Code(player->game.Ask<SLotSpinEndAck>(SLotSpinEndReq())); }
    // Enough for thousands of spins.
    void GiveChips() {
        servers.casino().Run([&] {
            servers.player().Credit(standin::Currency::Chips, BigInteger::Pow(10, 12), "to play with");
        });
    }
    int ChangeBet(const char* to) {
        return Code(player->game.Ask<UpdateSlotBetInfoAck>(UpdateSlotBetInfoReq(to)));
    }
    // The result is a notice the server pushes, not a reply, so it is awaited. It comes once a
    // spin or a whole series of free spins is over.
    RESULT_SLOT_GAME Result() { return player->game.Await<SlotGameResultNT>().m_ResultSlotGame; }

    std::optional<Visitor> player;
    BigInteger bet;
};

TEST_F(StandinSlot, AWinIsPaidOnceWhenItHasBeenShownAndALevelUpFollowsTheResult) {
    Enter(kZeus);
    const BigInteger start = servers.Balance();
    // Only the third bet is accepted. The stake is therefore 1,000,000, the sum by which the
    // balance falls below, and a win of six bets is at least 6,000,000.
    EXPECT_EQ(ChangeBet("123"), 2);
    EXPECT_EQ(ChangeBet("100000000"), 2);
    EXPECT_EQ(ChangeBet("1000000"), 0);

    const BigInteger win = Amount(Spin(WinOf(6)).m_iResultSlotWinMoney);
    EXPECT_GE(win, 6'000'000);
    // The stake is gone but the win is not there yet, although the reply has already told it.
    // Until the spin is ended both a further spin and a change of bet are refused.
    EXPECT_EQ(servers.Balance(), start - 1'000'000);
    EXPECT_EQ(Code(player->game.Ask<SpinReelAck>(SpinReelReq())), 5);
    EXPECT_EQ(ChangeBet("50000"), 2);

    EXPECT_EQ(EndSpin(), 0);
    // Experience is the stake divided by 10,000: 1,000,000 / 10,000 = 100.
    EXPECT_EQ(Result().m_iAddExp, 100);
    const auto levelUp = player->game.Await<CLGSUserLevelUpNt>();
    EXPECT_EQ(levelUp.m_sLevel, 2);
    // The second end is refused, and the sum below shows that it paid nothing more. The reward of
    // the level up is credited by itself, so it has to be counted too.
    EXPECT_EQ(EndSpin(), 2);
    EXPECT_EQ(servers.Balance(), start - 1'000'000 + win + Amount(levelUp.m_RewardMoney));

    // One chip short of the bet is enough to have the spin refused.
    servers.player().SetBalance(standin::Currency::Chips, 999'999, "test");
    EXPECT_EQ(Code(player->game.Ask<SpinReelAck>(SpinReelReq())), 2);
}

TEST_F(StandinSlot, FreeSpinsOutliveARestartAtEveryPointAndArePaidInOneSum) {
    Enter(kZeus);
    const RESULT_SLOT_REEL trigger = Spin(FreeSpins());
    EXPECT_EQ(trigger.m_sFreeSpinCount, 4);
    EXPECT_EQ(RestartAndEnter(kZeus).m_byState, 1);
    EndSpin();
    // Taken after the triggering spin has ended, so its stake and its own win are already in this
    // balance and only the free spins can change it.
    const BigInteger before = servers.Balance();
    const auto waiting = RestartAndEnter(kZeus);
    EXPECT_EQ(waiting.m_byState, 0);
    EXPECT_EQ(waiting.m_ResultSlotReel.m_sFreeSpinCount, 4);

    BigInteger sum;
    // Each reply carries the number of free spins left after it, so four spins count 3, 2, 1, 0.
    for (int left = 3; left >= 0; --left) {
        const RESULT_SLOT_REEL spin = Spin(NoFeature());
        EXPECT_TRUE(spin.m_bIsFreeSpin);
        EXPECT_EQ(spin.m_sFreeSpinCount, left);
        // The restart falls on the third of the four spins. The end sent before it pushes no
        // result, as the series goes on, and the room then returns with that spin's symbols to be
        // shown again. Its win is added to sum only below, so the pending money is that of the
        // first two spins.
        if (left == 1) {
            EndSpin();
            EXPECT_EQ(player->game.unreadCount(), 0);
            const auto room = RestartAndEnter(kZeus);
            EXPECT_EQ(room.m_byState, 1);
            EXPECT_EQ(room.m_ResultSlotReel.m_SymbolList, spin.m_SymbolList);
            EXPECT_EQ(Amount(room.m_iSavedPendingMoney), sum);
        }
        sum += Amount(spin.m_iResultSlotWinMoney);
        // A free spin takes no stake, and its win is held back until the series is over.
        EXPECT_EQ(servers.Balance(), before);
        EndSpin();
    }
    // The series earns the experience of one bet, not of one bet for each spin.
    EXPECT_EQ(Result().m_iAddExp, (bet / 10'000).ToInt64());
    EXPECT_EQ(servers.Balance(), before + sum);
    EXPECT_FALSE(Spin(Loss()).m_bIsFreeSpin);
}

TEST_F(StandinSlot, ABonusComesAfterTheSpinAndIsResumedWithTheSameWheels) {
    // Past the lesson of this machine, whose spins are arranged.
    servers.casino().Run(
        [&] { servers.player().State<standin::Tutorials>().slot = Common::TUTORIAL_MAX_STAGE_SLOTS; });
    Enter(kTwoWheels);
    // The wheels are ordered as 3 and 10, which multiply to a prize of 30 bets.
    EXPECT_EQ(Spin(Bonus({3, 10})).m_byBonusSymbolCount, 3);
    // The bonus cannot start while the spin that won it is still open.
    EXPECT_EQ(Code(player->game.Ask<SlotBonusGameStartAck>(SlotBonusGameStartReq())), 2);
    EndSpin();
    const auto bonus = player->game.Ask<SlotBonusGameStartAck>(SlotBonusGameStartReq()).m_ResultSlotBonus;
    EXPECT_EQ(Amount(bonus.m_iResultBonusWinMoney), bet * 30);

    // Taken after the start of the bonus, which settles the prize without paying it. The whole
    // rise checked at the end thus belongs to the bonus end, and a second end is refused.
    const BigInteger before = servers.Balance();
    const auto room = RestartAndEnter(kTwoWheels);
    EXPECT_EQ(room.m_byState, 2);
    EXPECT_EQ(room.m_ResultSlotBonus.m_BonusResultList.at(1).m_nValue, 10);
    EXPECT_EQ(Code(player->game.Ask<SlotBonusGameEndAck>(SlotBonusGameEndReq())), 0);
    EXPECT_EQ(Amount(Result().m_iTotalWinMoney), bet * 30);
    EXPECT_EQ(Code(player->game.Ask<SlotBonusGameEndAck>(SlotBonusGameEndReq())), 2);
    EXPECT_EQ(servers.Balance(), before + bet * 30);
}

TEST_F(StandinSlot, SharedFreeSpinsComeAfterTheResultOfTheSpinThatWonThem) {
    // The handler captures nothing, so it can only write to a static, which also stays valid
    // should the event be raised after this test's body has returned.
    static int shared = 0;
    standin::When<standin::CycleEnded>(
        [](const standin::CycleEnded& event) { shared = event.sharedFreeSpins; });
    Enter(kGoldenSecret);
    // The reply shows no free spins of the machine's own; the ten shared ones are announced by the
    // event when the cycle ends. Waiting for the result first makes sure that point has been
    // reached.
    EXPECT_EQ(Spin(FreeSpins()).m_sFreeSpinCount, 0);
    EndSpin();
    Result();
    EXPECT_EQ(shared, 10);
}

// The strips hold three Tarzans a reel, too few for a first reel of four; the servers give some paid spins
// one.
TEST_F(StandinSlot, JungleKingsPaidSpinsNowAndThenStartASeriesOfRespins) {
    Enter(kJungleKing);
    GiveChips();
    int spins = 0, series = 0;
    // No outcome is ordered here, so the loop plays until a second series and gives up after 2000
    // spins. The counter also counts the last spin, so the message at the end gives the number
    // really played.
    for (; spins < 2000 && series < 2; ++spins) {
        const auto reply = player->game.Ask<SpinReelAck>(SpinReelReq());
        ASSERT_EQ(Code(reply), 0) << "spin " << spins;
        const std::vector<uint8_t>& keys = reply.m_ResultSlotReel.m_SymbolList;
        if (standin::jungle_king::StartsSeries(keys)) {
            ++series;
            EXPECT_TRUE(std::ranges::none_of(keys, [](uint8_t key) {
                return key >= standin::jungle_king::kWild;
            })) << "no wild nor scatter in a series";
        }
        EndSpin();
        player->game.Ask<SlotJackpotEndAck>(SlotJackpotEndReq());  // refused but after a jackpot
    }
    EXPECT_EQ(series, 2) << "in " << spins << " paid spins";
}

// The strips of paid spins hold too few burning symbols for a whole reel; the servers set some paid spins
// alight, and pay the reels' prize beside the lines.
TEST_F(StandinSlot, BurningSevensPaidSpinsNowAndThenBurnTheFirstReels) {
    namespace burning = standin::burning_seven;
    Enter(kBurningSeven);
    GiveChips();
    int spins = 0, alight = 0;
    for (; spins < 3000 && alight < 2; ++spins) {
        const auto reply = player->game.Ask<SpinReelAck>(SpinReelReq());
        ASSERT_EQ(Code(reply), 0) << "spin " << spins;
        const std::vector<uint8_t>& keys = reply.m_ResultSlotReel.m_SymbolList;
        if (burning::BurningReels(keys) >= 3) {
            ++alight;
            const standin::Machine& machine = standin::Machine::Of(servers.casino(), kBurningSeven);
            // The multiplication comes before the division so that no fraction is lost. With a bet
            // of 1000, a pay of 25 and a unit of 10 it gives 2500, while 25 / 10 taken first would
            // be cut to 2 and give 2000.
            EXPECT_EQ(Amount(reply.m_ResultSlotReel.m_iResultSlotWinMoney),
                      bet * burning::PayOf(machine, servers.casino().tables, keys) / machine.payUnit);
        }
        EndSpin();
        // Sent after each spin without looking at the answer, so that a jackpot that happened to
        // come up is closed before the next spin.
        player->game.Ask<SlotJackpotEndAck>(SlotJackpotEndReq());
    }
    EXPECT_EQ(alight, 2) << "in " << spins << " paid spins";
}

// Reels full of honey side by side win a jackpot, which the strips alone never show; the servers give some
// paid spins one, and pay it with the spin.
TEST_F(StandinSlot, HoneyBeesPaidSpinsNowAndThenShowReelsFullOfHoney) {
    GiveChips();
    Enter(kHoneyBee);
    int spins = 0;
    bool isShown = false;
    for (; spins < 10'000 && !isShown; ++spins) {
        const auto reply = player->game.Ask<SpinReelAck>(SpinReelReq());
        ASSERT_EQ(Code(reply), 0) << "spin " << spins;
        const RESULT_SLOT_REEL& result = reply.m_ResultSlotReel;
        if (const int run = standin::honey_bee::RunOf(result.m_SymbolList, 4); run > 0) {
            isShown = true;
            // The shortest run that pays is three reels, which is entry 0 of the table, and four
            // reels are entry 1. The win may be larger than the jackpot, since other wins of the
            // same spin are in the same sum.
            EXPECT_GE(Amount(result.m_iResultSlotWinMoney), bet * standin::honey_bee::kJackpots.at(run - 3));
        }
        EndSpin();
        player->game.Ask<SlotJackpotEndAck>(SlotJackpotEndReq());  // refused but after a jackpot
    }
    EXPECT_TRUE(isShown) << "in " << spins << " paid spins";
}

// The pools go on growing from where they stood, and the house hits them while the servers are stopped as it
// would have while they ran.
TEST_F(StandinSlot, JackpotPoolsKeepTheirPlaysAcrossARestart) {
    constexpr int64_t kTopPlaysPerSecond = 400;
    constexpr int64_t kTopSecondsBetweenHouseHits = 53 * 60;
    const auto topPlays = [&] {
        return player->lobby.Ask<CLLSGetJackpotPlayCountAck>(CLLSGetJackpotPlayCountReq())
            .m_iJackpotPlayCountList;
    };
    const int64_t first = topPlays();
    EXPECT_EQ(player->login.m_iVorinJackpotPlayCount, first);
    // A new pool stands halfway between two house hits: 53 * 60 = 3180 seconds, half of which is
    // 1590, times 400 plays makes 636,000.
    EXPECT_EQ(first, kTopSecondsBetweenHouseHits / 2 * kTopPlaysPerSecond);

    servers.Stop();
    // The clock is moved while the servers are stopped, so the plays of that minute can only be
    // made up at the start: 60 * 400 = 24,000 more.
    servers.network().clockOffset += 60;
    servers.Start();
    Visit();
    EXPECT_EQ(topPlays(), first + 60 * kTopPlaysPerSecond);

    servers.Stop();
    servers.network().clockOffset += 3600 - 60;
    servers.Start();
    Visit();
    // The clock is now 3600 seconds past the beginning. The hit was due after the remaining 1590
    // seconds, so the pool has grown again for 2010 seconds, to 804,000 plays. That is less than a
    // full 3180, so no second hit falls in between.
    const int64_t sinceTheMissedHit = 3600 - (kTopSecondsBetweenHouseHits - kTopSecondsBetweenHouseHits / 2);
    EXPECT_EQ(topPlays(), sinceTheMissedHit * kTopPlaysPerSecond);
}

// A clock set back an hour, behind the pools' last hits, leaves them where they start: the play counts that
// the client's amounts come from are not negative, and a hit pays what its pool holds.
TEST_F(StandinSlot, AClockSetBackLeavesThePoolsAtTheirSeed) {
    constexpr int kMini = 1;
    constexpr int kMiniSeedInBets = 2;
    Enter(kZeus);
    GiveChips();
    // Here the clock moves under running servers, so the pools' last hits lie an hour in the
    // future.
    servers.network().clockOffset -= 3600;
    EXPECT_GE(
        player->lobby.Ask<CLLSGetJackpotPlayCountAck>(CLLSGetJackpotPlayCountReq()).m_iJackpotPlayCountList,
        0);
    for (const JACKPOT_PLAYCOUNT_INFO& count :
         player->game.Ask<CLGSGetJackpotPlayCountListAck>(CLGSGetJackpotPlayCountListReq())
             .m_JackpotPlayCountList)
        EXPECT_GE(count.m_iPlayCount, 0) << "grade " << int{count.m_byType};

    // Queues the grade that the next spin has to win. The wish for no feature below does not take
    // it away.
    servers.casino().Run([&] { servers.player().State<standin::JackpotLuck>().queued = {kMini}; });
    EXPECT_EQ(Spin(NoFeature()).m_byJackpotType, kMini);
    EXPECT_EQ(EndSpin(), 0);
    const auto start = player->game.Ask<SlotJackpotStartAck>(SlotJackpotStartReq());
    ASSERT_EQ(Code(start), 0);
    const BigInteger won = Amount(start.m_ResultSlotJackpot.m_iJackpotMoney);
    // The pool pays its seed of two bets and nothing for plays, since none can be counted from a
    // hit that has yet to come.
    EXPECT_EQ(won, bet * kMiniSeedInBets);
    EXPECT_EQ(Code(player->game.Ask<SlotJackpotEndAck>(SlotJackpotEndReq())), 0);
    // The ledger must hold exactly one such entry, which shows that ending the spin and ending the
    // jackpot did not both pay.
    EXPECT_EQ(
        std::ranges::count(servers.player().Ledger(), standin::LedgerEntry{Currency::Chips, won, "jackpot"}),
        1);
}

}  // namespace
