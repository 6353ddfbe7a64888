/*
 * Plays the machine whose scattered bucks pay a multiple of the bet by their number, and whose
 * free spins begin with the pick of a coloured wheel. The tests queue the servers' replies, spin,
 * and then compare the guide panel, sounds, music, balance and requests with the rules and tables
 * the game itself uses. Expected counts come from those rules rather than from fixed numbers, so
 * the length of each queue is worked out from the wheel picked. A queue has to match the spins
 * played, since the paid spin, each free spin and each retrigger take one reply.
 */
#include "framework/utils/money.h"
#include "model/db/table.h"
#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "platform/audio/played_sounds.h"
#include "platform/core/clock.h"
#include "platform/widgets/ux_widget.h"
#include "support/machine_tour.h"

namespace {

using enum SLOT_GAME_ID;

// Keys of Gold Bonus: 1 to 9 plain, 10 the wild, 11 the bucks and 12 the star.
constexpr uint8_t kGoldBonusBucks = 11;

class GoldBonusTour : public MachineTour {
protected:
    static constexpr std::string_view kGuide = "WINDOW_Goldbonus/Anchor/Root/GuidePanel";
    static constexpr std::string_view kPicker = "WINDOW_Goldbonus_Freespin";
    static constexpr std::string_view kBanner = "WINDOW_Slot_GoldBounspop";

    // So many bucks from the first reel on, which no line can start from, and plain symbols after them.
    static standin::Keys BucksKeys(int count) {
        // Keys run reel by reel, three to each, so a count of 8 fills the first two reels and two
        // cells of the third. The count must not pass fifteen, the size of the board.
        standin::Keys keys = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6};
        std::fill_n(keys.begin(), count, kGoldBonusBucks);
        return keys;
    }
    // The effects are grouped as the guide's labels are, 5 to 7 in one node and 8 to 10 in the
    // other. There is none above ten, so a caller with more bucks cuts the count to ten first.
    static std::string Effect(int count) {
        return Format("{0}/{1}/line_fx_{2}", kGuide, count < 8 ? "Any7,6,5" : "Any10,9,8", count);
    }
    static BigInteger Multiple(int count) {
        return DB::Table().GoldBonusScatterBucksTable.Find(count)->multiplier;
    }
    // Of the cells, while the reels turn for a reply that comes late.
    double ShareOfBucksWhileTurning() {
        // Counts bucks over forty samples 0.05 seconds apart. With the 0.6 seconds before them
        // that takes about 2.6 seconds, which is why the callers hold the reply back for three:
        // the samples then show turning reels and not the result.
        WaitFor("the reels to turn", [] { return !Machine()->isReadyForSpin(); }, 30);
        Wait(0.6);
        double bucks = 0, cells = 0;
        for (int frame = 0; frame < 40; ++frame) {
            const SymbolKeys keys = ShownKeys();
            bucks += std::ranges::count(keys, kGoldBonusBucks);
            cells += keys.size();
            Wait(0.05);
        }
        return bucks / cells;
    }
    static bool ShowsFreeLayer() {
        // The layer counts as shown only above half its opacity, so one that is still faint, or
        // not found at all, counts as hidden.
        const Handle<Node> layer = FindShown("WINDOW_GoldBonus_Background/Background_Free");
        return layer && layer->GetComponent<UxWidget>()->alpha() > 0.5f;
    }
};

TEST_F(GoldBonusTour, TheGuideSaysWhatBucksPayAtTheBetAndTheirWinLightsItsLine) {
    Enter(GOLD_BONUS);
    const auto label = [](int count) {
        return Format("{0}/{1}", kGuide,
                      count < 8 ? Format("Any7,6,5/Label_any7,6,5/Label_{0}", count)
                                : Format("Any10,9,8/Lable_any10,9,8/Label_{0}", count == 10 ? "10pay" : "9"));
    };
    EXPECT_EQ(TextOf(label(5)), Utils::GetMoneyString(Bet() * Multiple(5)));
    Tap(kBetDown);
    Wait(0.3);
    EXPECT_EQ(TextOf(label(5)), Utils::GetMoneyString(Bet() * Multiple(5))) << "it follows the bet";
    // The two groups take turns.
    const bool lowShown = IsShown(Format("{0}/Any7,6,5", kGuide));
    // Which group comes first does not matter; after three seconds it must be the other one's
    // turn.
    Wait(3);
    EXPECT_NE(IsShown(Format("{0}/Any7,6,5", kGuide)), lowShown);
    ShotOf("guide");

    // Eight is the least that belongs to the high group, and eleven is more than the guide lists:
    // it pays and lights as ten.
    for (const int count : {8, 11}) {
        servers.NextSpin(GivenKeys(BucksKeys(count)));
        // Read before the spin takes the bet, as the sum at the end subtracts that bet once and
        // adds the win.
        const BigInteger before = ShownBalance();
        Spin();
        const int lit = std::min(count, 10);
        WaitUntilShown(Effect(lit), 30);
        const double litAt = Clock::time();
        EXPECT_EQ(BigInteger::Parse(Room()->_resultSlotReel->m_iResultSlotWinMoney), Bet() * Multiple(lit));
        EXPECT_FALSE(IsShown(Format("{0}/Any7,6,5", kGuide))) << "eight and more show the high group";
        // The banners go up to ten.
        if (count == lit) WaitUntilShown(Format("{0}/GoldBonus_{1}", kBanner, lit), 5);
        Wait(1);
        ShotOf(Format("bucks_{0}", count));
        // Without another spin the line goes out just after nine seconds.
        WaitFor("the line to go out", [&] { return !IsShown(Effect(lit)); }, 12);
        // Timed from the moment the line lit, with no second spin that could end the win sooner.
        EXPECT_NEAR(Clock::time() - litAt, 9, 0.2);
        WaitUntilIdle();
        ExpectSettled();
        EXPECT_EQ(ShownBalance(), before - Bet() + Bet() * Multiple(lit));
    }
}

// Its own stops in place of the common one. The bucks ring on each of the first four reels that shows one,
// and on the last only when they make three.
TEST_F(GoldBonusTour, TheReelsStopWithTheirOwnSoundsAndTheBucksRingWhereTheyCount) {
    Enter(GOLD_BONUS);
    const struct {
        standin::Keys keys;
        int rings;
    } cases[] = {
        {{kGoldBonusBucks, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, kGoldBonusBucks, 5, 6}, 1},
        {{kGoldBonusBucks, 2, 3, kGoldBonusBucks, 5, 6, 7, 8, 9, 1, 2, 3, 4, kGoldBonusBucks, 6}, 3},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6}, 0},
    };
    // Places divided by three give the reels. The first case has bucks on reels 0 and 4, and as
    // two are too few the last stays silent: one ring. The second has them on reels 0, 1 and 4,
    // where the last makes three: three rings.
    for (const auto& [keys, rings] : cases) {
        // The counts below are for a single spin, so the sounds of the case before have to go.
        PlayedSounds::Clear();
        Play(GivenKeys(keys));
        EXPECT_EQ(PlayedSounds::Count("E_Slot_Goldbonus_Bonus"), rings);
        EXPECT_EQ(PlayedSounds::Count("E_Slot_Goldbonus_1-4Reelstop"), 4);
        EXPECT_EQ(PlayedSounds::Count("E_Slot_Goldbonus_5Reelstop"), 1);
        EXPECT_EQ(PlayedSounds::Count("E_Slot_Com_Reelstop"), 0);
        ExpectSettled();
    }
}

// In free spins the next spin ends a bucks win once it has been shown six seconds, and the free spins' music
// plays on.
TEST_F(GoldBonusTour, ABucksWinInFreeSpinsEndsWithTheNextSpinAndTheirMusic) {
    constexpr int kViolet = 1;
    Enter(GOLD_BONUS);
    // Wheels are numbered from 1 and the counts stored from 0, hence the step down.
    const int count = Rules(GOLD_BONUS).choiceCounts.at(kViolet - 1);
    servers.NextSpin(FreeSpins());
    servers.NextSpin(GivenKeys(BucksKeys(5)));
    // The bucks spin is the first of the free spins, which leaves count - 1 to fill; with the paid
    // spin that makes 1 + count in all.
    QueueSpins(count - 1, Loss());
    Spin();
    WaitUntilShown(kPicker, 30);
    Wait(1.2);
    Tap(Format("{0}/idle/Wheel_violet", kPicker));
    WaitUntilShown(Effect(5), 60);
    const double litAt = Clock::time();
    // Both counts are taken while the win is shown. Afterwards the free spins' music must have
    // started once more and the main music not at all.
    const int mainMusic = PlayedSounds::Count(Machine()->slotBgm._main);
    const int freeMusic = PlayedSounds::Count(Machine()->slotBgm._freeSpin);
    WaitFor("the next spin", [] { return !Machine()->isReadyForSpin(); }, 12);
    const double nextAt = Clock::time();
    WaitFor("the line to go out", [] { return !IsShown(Effect(5)); }, 12);
    const double outAt = Clock::time();
    EXPECT_LT(nextAt - litAt, 9) << "the next spin came too late to end the win";
    // The line goes out at the later of two moments, the next spin and six seconds: a spin at 4
    // seconds would end it at 6, one at 7 seconds at 7. Two frames are allowed for the polling.
    EXPECT_NEAR(outAt - litAt, std::max(nextAt - litAt, 6.0), 2 * Clock::kFrameSeconds);
    EXPECT_EQ(PlayedSounds::Count(Machine()->slotBgm._main), mainMusic);
    EXPECT_GT(PlayedSounds::Count(Machine()->slotBgm._freeSpin), freeMusic);
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), 1 + count);
    ExpectSettled();
}

// In free spins the reels turn with bucks four times in ten and more, and otherwise with any symbol alike.
TEST_F(GoldBonusTour, InFreeSpinsTheReelsTurnWithBucks) {
    Enter(GOLD_BONUS);
    servers.Next<SpinReelReq>().Delay(3);
    servers.NextSpin(FreeSpins());
    QueueSpins(Rules(GOLD_BONUS).choiceCounts.at(0), Loss());
    Spin();
    const double paid = ShareOfBucksWhileTurning();
    WaitUntilShown(kPicker, 30);
    Wait(1.2);
    // The delay is set again, since the first one was spent on the paid spin's request.
    servers.Next<SpinReelReq>().Delay(3);
    Tap(Format("{0}/idle/Wheel_violet", kPicker));
    const double free = ShareOfBucksWhileTurning();
    // Twelve keys with equal chances would put bucks in about 1/12, or 0.08, of the cells, against
    // 0.4 and more in free spins. The limits of 0.2 and 0.3 leave room for chance on both sides.
    EXPECT_LT(paid, 0.2);
    EXPECT_GT(free, 0.3);
    WaitUntilIdle();
    ExpectSettled();
}

TEST_F(GoldBonusTour, ItsOwnPayTableListsTheBucksMultiplesAndThePays) {
    constexpr std::string_view kPages = "WINDOW_SlotGoldBonus_PayTable/Bg";
    Enter(GOLD_BONUS);
    Tap("WINDOW_GAMEUI/Slot_UI/PayTable");
    WaitUntilShown(Format("{0}/Page1", kPages));
    for (int count = 3; count <= 10; ++count)
        EXPECT_EQ(TextOf(Format("{0}/Page1/label_small_number/{1}", kPages, count)),
                  Format("{0}x", Multiple(count).ToString()));
    Wait(0.5);
    ShotOf("pay_table_1");
    for (int page = 2; page <= 5; ++page) {
        Tap(Format("{0}/BtnNext", kPages));
        Wait(0.3);
        ShotOf(Format("pay_table_{0}", page));
        if (page == 2) {
            // The crown is the last of the nine.
            const auto crown = [](int length) {
                // Multiples are stored by length from one symbol up, so five of a kind is at index
                // 4.
                return Machine()->GetPayInfoByKey(1, 0)->multiples.at(length - 1);
            };
            EXPECT_EQ(TextOf(Format("{0}/Page2/999/Label_999_9", kPages)),
                      Format("5 - {0}\n4 - {1}\n3 - {2}", crown(5), crown(4), crown(3)));
        }
    }
    Tap(Format("{0}/BtnBack", kPages));
    WaitUntilGone("WINDOW_SlotGoldBonus_PayTable");

    // The frame's cross closes it too.
    Tap("WINDOW_GAMEUI/Slot_UI/PayTable");
    // The table opens again on the page it was left at, the fifth after four taps on the next
    // button.
    WaitUntilShown(Format("{0}/Page5", kPages));
    Tap(Format("{0}/BtnClose", kPages));
    WaitUntilGone("WINDOW_SlotGoldBonus_PayTable");
}

TEST_F(GoldBonusTour, TheWheelPickedGivesItsCountAndARetriggerPlaysOnWithout) {
    constexpr int kRed = 2;
    Enter(GOLD_BONUS);
    const int count = Rules(GOLD_BONUS).choiceCounts.at(kRed - 1);
    servers.NextSpin(FreeSpins());
    servers.NextSpin(FreeSpins());
    // The second free-spin reply lands on the first free spin and doubles the count. For a wheel
    // of 10 that is the paid spin, the retrigger and 19 losses: 21 spins, or 1 + 2 * 10.
    QueueSpins(2 * count - 1, Loss());
    Spin();
    WaitUntilShown(kPicker, 30);
    Wait(1.2);
    ShotOf("pick");
    Tap(Format("{0}/idle/Wheel_red", kPicker));
    WaitForSpins(2);
    // The pick travels with the request of the first free spin; the requests after it carry 0, as
    // the check after the retrigger shows.
    EXPECT_EQ(servers.Received<SpinReelReq>().back().bySelectFreeSpinIndex, kRed);
    EXPECT_FALSE(IsShown(kPicker));
    WaitForWinOfSpin(2);
    EXPECT_TRUE(Machine()->isFreeSpin());
    EXPECT_TRUE(ShowsFreeLayer());
    ShotOf("free_spin");

    // The retrigger adds the same wheel's spins, with no pick.
    WaitForSpins(3);
    EXPECT_EQ(servers.Received<SpinReelReq>().back().bySelectFreeSpinIndex, 0);
    EXPECT_FALSE(IsShown(kPicker));
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), 1 + 2 * count);
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_FALSE(ShowsFreeLayer());
    ExpectSettled();
}

TEST_F(GoldBonusTour, FreeSpinsLeftInTheMiddleArePlayedOutOnReturn) {
    constexpr int kBlue = 3;
    const int count = Rules(GOLD_BONUS).choiceCounts.at(kBlue - 1);
    EarlierRun([&] {
        Enter(GOLD_BONUS);
        servers.NextSpin(FreeSpins());
        QueueSpins(2, WinOf(1));
        Spin();
        WaitUntilShown(kPicker, 30);
        Wait(1.2);
        Tap(Format("{0}/idle/Wheel_blue", kPicker));
        for (const int spin : {2, 3}) {
            WaitForWinOfSpin(spin);
            ExpectMatchesArePaid();
        }
        // The run ends once the fourth spin is under way, without waiting for its win, so that
        // spin counts as used.
        WaitForSpins(4);
    });

    servers.NextSpin(WinOf(1));
    // Spins 2 to 4 of the earlier run used three free spins, which leaves count - 3: the win
    // queued above and count - 4 without a feature. For a wheel of 10 that is 7 spins, 1 and 6.
    QueueSpins(count - 4, NoFeature());
    Launch();
    ReturnToMachine();
    EXPECT_TRUE(Machine()->isFreeSpin());
    WaitForWinOfSpin(1);
    ExpectReelsShowTheResult();
    EXPECT_TRUE(ShowsFreeLayer());
    // Nothing was picked in this run, so the wheel's number can only come from what was kept of
    // the earlier one.
    EXPECT_EQ(Room()->_resultSlotReel->m_byFreeSpinIndex, kBlue);
    ShotOf("free_spin_on_return");
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), count - 3);
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();
    // A paid spin at the end shows that the machine has left the free spins for good and pays as
    // usual.
    Play(WinOf(1));
    ExpectSettled();
    ExpectMatchesArePaid();
}

}  // namespace
