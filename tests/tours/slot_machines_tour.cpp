/*
 * Plays slot machines through the game's own windows against simulated servers and checks what the
 * player would see, hear and be paid. A test enters a machine, queues the results it wishes for
 * with servers.NextSpin or QueueSpins, spins, then waits on windows, spin counts or flags before
 * it compares keys, texts, sounds and balances. Wishes are queued before the spin that uses them,
 * and their order is the order of play, so a missing or extra one shifts the spins after it. Tests
 * about returning play a first run inside EarlierRun, queue results for the second, then call
 * Launch and ReturnToMachine, after which spins are counted from zero again. Waits that measure
 * time read Clock::time() right after the awaited change, so a line put between them alters the
 * measured interval.
 */
#include <gmock/gmock.h>

#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "platform/core/clock.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_widget.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/room/machine_registry.h"
#include "standin/account/bots.h"
#include "standin/slot/angel_demon.h"
#include "standin/slot/shared_free_spins.h"
#include "support/machine_tour.h"

namespace {

using enum SLOT_GAME_ID;

// Fixture whose parameter is the machine to play. The two helpers make the picture of a win
// repeatable and check its layout; both look at the room as it stands, so a machine must have been
// entered first.
class EveryMachineTour : public MachineTour, public testing::WithParamInterface<SLOT_GAME_ID> {
protected:
    // The jackpot strip slides from one grade to the next every few seconds: a picture of the room waits
    // until it rests between two slides.
    void WaitForTheJackpotStripToRest() {
        WaitFor(
            "the jackpot strip to rest",
            [] {
                const Handle<Node> group = FindShown("WINDOW_GAMEUI/Slot_UI/JackPot/Group/Group1");
                // A machine that shows no such strip passes at once, since there is nothing to
                // wait for. Factor 0 is the start of the slide, where the strip rests.
                return !group || group->GetComponent<UxTweenPosition>()->factor() == 0;
            },
            1);
    }

    // The big win figure rises over the reels, clear of the guides and pays that machines write below them.
    void ExpectTheWinFigureClearsTheGuides() {
        constexpr std::string_view kFigure = "WINDOW_GAMEUI/.../Panel_LabelWin/Label_Win";
        const Handle<Node> figure = FindShown(kFigure);
        ASSERT_TRUE(figure);
        const auto label = figure->GetComponent<UxLabel>();
        const Rect area = AreaOf(kFigure);
        // The label's area may be much larger than the digits in it, so only the printed text
        // counts, centred in that area. The ratio of heights turns label units into those of the
        // area: a label 100 high that covers 50 gives 0.5, and text printed at 300 by 80 becomes
        // 150 by 40.
        const Rect printed =
            Rect::Around(area.center(), label->printedSize() * (area.height() / label->size().y));
        for (const Handle<UxWidget>& part : Room()->_slot->node()->GetComponentsInChildren<UxWidget>()) {
            const Handle<Node> node = part->node();
            // Guides and plates count by name even without a label; any other widget counts only
            // when it is a label with some text.
            const bool isWriting =
                node->name == "Guide" || node->name == "Plate" ||
                (node->GetComponent<UxLabel>() && !node->GetComponent<UxLabel>()->text().empty());
            if (!node->activeInHierarchy() || !isWriting) continue;
            bool isUnderGuide = false;
            float alpha = 1;
            // The walk starts at the node itself and goes up to the root, because a guide may be
            // named or faded at any level. Alphas multiply on the way: 0.2 on a panel and 0.2 on
            // its parent leave 0.04, which is under the limit below and is taken as not visible.
            for (Handle<Node> up = node; up; up = up->parent()) {
                isUnderGuide = isUnderGuide || up->name.starts_with("GuidePanel") || up->name == "Boxes";
                if (const auto rect = up->GetComponent<UxRect>()) alpha *= rect->alpha();
            }
            if (!isUnderGuide || alpha < 0.05f) continue;
            const std::array<Vector3, 4> corners = part->worldCorners();
            // The box starts at one corner and grows over all four, so a turned or mirrored widget
            // still gives a proper upright rectangle. Starting from an empty rectangle at the
            // origin would stretch the box to the origin.
            Rect drawn{corners[0].xy(), corners[0].xy()};
            for (const Vector3& corner : corners) drawn = drawn.Including(corner.xy());
            EXPECT_TRUE(printed.Intersection(drawn).isEmpty()) << node->path();
        }
    }
};
// Adds nothing to its base; a fixture name of its own lets GoogleTest run its tests over a
// different list of machines.
class FreeSpinsTour : public EveryMachineTour {};

// Seven spins in one visit, so that what one spin leaves behind would show in the next. The mix
// has losses at both ends, wins of 0.5, 3 and 6 bets, and two results without a feature.
TEST_P(EveryMachineTour, ShowsAndPaysWhatTheServersDrew) {
    Enter(GetParam());
    ShotOf("entered");
    const int lines = Machine()->payLineInfosCount();
    // No pay lines means that the machine pays by ways: three symbols on each of five reels give 3
    // * 3 * 3 * 3 * 3 = 243.
    EXPECT_EQ(TextOf("WINDOW_GAMEUI/Slot_UI/PayTable/Label"),
              lines == 0 ? "243 WAYS" : Format("{0} LINES", lines));
    for (const standin::SpinWish& wish :
         {Loss(), WinOf(0.5), WinOf(3), NoFeature(), NoFeature(), WinOf(6), Loss()}) {
        // Taken before Spin() raises the count, so it is the number of the spin about to start.
        const int spin = SpinCount() + 1;
        servers.NextSpin(wish);
        Spin();
        // One win is enough for the layout check and the picture. They must come while the win is
        // on show, before WaitUntilIdle lets it pass.
        if (wish.times == 3) {
            WaitForWinOfSpin(spin);
            ExpectTheWinFigureClearsTheGuides();
            WaitForTheJackpotStripToRest();
            ShotOf("win");
        }
        WaitUntilIdle();
        ExpectSettled();
        ExpectMatchesArePaid();
    }
    LeaveMachine();
    // Compared after leaving, over all seven spins together, so a bet or win booked twice or not
    // at all in any of them shows up here.
    EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
}

// The machines whose free spins begin with the player's pick, and what the tour touches there.
const std::map<SLOT_GAME_ID, std::string_view> kSlotMachinesPicks = {
    {BUFFALO_FREEDOM, "WINDOW_VevererUredari_Freespin/idle/Wheel_red"},
    {CABARET_CASH, "WINDOW_RidodirAdir_Freespin/panel_touch/touch_1"},
    {MEDUSA_QUEEN, "WINDOW_RarozeVuziv_Freespin/idle/Wheel_4"}};

// Plays in two runs: the first wins free spins and stops with a request just sent, the second must
// resume the series with the right number left and end it. Requests are numbered from 1 for the
// paid spin, so request 2 is the first free spin.
TEST_P(FreeSpinsTour, AreLeftInTheMiddleAndPlayedOutOnReturn) {
    // The servers restart between the runs: their machine is looked up afresh.
    const auto rules = [&]() -> const standin::Machine& { return Rules(GetParam()); };
    // Stays at end() for a machine that has no pick, and the later steps branch on that.
    const auto pick = kSlotMachinesPicks.find(GetParam());
    // The series of the option picked, from 1, as the client's table has it.
    const auto countOf = [&](int option) {
        // Without a pick there is one fixed series, and the option passed in is ignored.
        if (pick == kSlotMachinesPicks.end()) return rules().freeSpinCount;
        const Ref<SlotFreeSpinCnt> row = Machine()->GetSlotFreeSpinCountList();
        // Options count from 1 and the array from 0. With at(), an option of 0 or 4 throws instead
        // of reading past the three counts.
        const int count = std::array{row->freespinCnt1, row->freespinCnt2, row->freespinCnt3}.at(option - 1);
        EXPECT_EQ(count, rules().choiceCounts.at(option - 1));
        return count;
    };
    // The request that goes out just before the player leaves: the fourth, or the last free spin of a short
    // series, whose result waits for the return.
    const auto leaveAt = [](int count) { return std::min(4, count); };
    EarlierRun([&] {
        Enter(GetParam());
        servers.NextSpin(FreeSpins());
        QueueSpins(2, WinOf(1));
        Spin();
        int count = rules().freeSpinCount;
        if (pick != kSlotMachinesPicks.end()) {
            ASSERT_TRUE(Machine()->GetSlotFreeSpinCountList());
            WaitUntilShown(pick->second, 30);
            PointOf(pick->second);  // once it has opened
            ShotOf("pick");
            Tap(pick->second);
            WaitForSpins(2);
            // The tapped place does not say which option it stands for, so the option is read back
            // from the request that the tap caused, which is the second one.
            count = countOf(servers.Received<SpinReelReq>().back().bySelectFreeSpinIndex);
            EXPECT_FALSE(IsShown(pick->second));
        }
        // Two wins are already queued for requests 2 and 3. Leaving at the fourth request needs
        // one more, leaving at the third needs none.
        QueueSpins(leaveAt(count) - 3, WinOf(1));
        // Free spins before the last request are watched until their win shows; the last is only
        // waited for as sent, so the run ends with its result unseen.
        for (int spin = 2; spin < leaveAt(count); ++spin) {
            WaitForWinOfSpin(spin);
            EXPECT_TRUE(Machine()->isFreeSpin());
            ExpectMatchesArePaid();
        }
        WaitForSpins(leaveAt(count));
    });

    // Enough for the longest series; what it leaves is dropped.
    servers.NextSpin(WinOf(1));
    QueueSpins(12, NoFeature());
    Launch();
    ReturnToMachine();
    EXPECT_TRUE(Machine()->isFreeSpin());
    // The server keeps the pick and tells it again.
    const RESULT_SLOT_REEL pending = DB::Packet().enterSlotRoomAck.value()->m_ResultSlotReel;
    const int count = countOf(pending.m_byFreeSpinIndex);
    // What is left after the first run. With a series of 8 and a leave at request 4, requests 2, 3
    // and 4 used three free spins, and 8 + 1 - 4 = 5 remain. The same number must be spun in this
    // run, as checked further down.
    EXPECT_EQ(pending.m_sFreeSpinCount, count + 1 - leaveAt(count));
    WaitForWinOfSpin(1);
    ShotOf("free_spin");
    ExpectReelsShowTheResult();
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), count + 1 - leaveAt(count));
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();
    // Takes the wishes that are still queued until none is left. With 13 queued and 5 spins to
    // play, 8 would remain, and the next one of them would answer the spin below instead of its
    // own win.
    while (standin::TakeWish(servers.player())) {
    }

    Play(WinOf(1));
    ShotOf("after_free_spins");
    ExpectSettled();
    ExpectMatchesArePaid();
}

// Turns the machine into the last part of the test's name, so that one machine can be chosen with
// a filter. GoogleTest requires these names to be unique and made of letters, digits and
// underscores.
std::string MachineTestName(const testing::TestParamInfo<SLOT_GAME_ID>& info) {
    return std::string(EnumName(info.param));
}

// A machine added here whose free spins open with a pick also needs its row in kSlotMachinesPicks,
// or the tour goes on without tapping anything.
constexpr SLOT_GAME_ID kWithFreeSpins[] = {
    EGYPTIAN_BEAUTY, TROJAN_WAR,       KITTY_IN_THE_BASKET, DANCING_LADYBUG,  TREASURE_OF_ZEUS,
    WILD_NALIA,      CHILD_OF_FORTUNE, GOLDEN_SECRET,       DRAGON_QUEEN,     CHILD_OF_HAPPINESS,
    LIFE_OF_AFRICA1, BLAZING_WILD,     BUFFALO_RUSH,        BLAK_KNIGHT,      BUFFALO_FREEDOM,
    BURNING7,        CABARET_CASH,     CHRISTMAS_GIFTS,     IMMORTAL_VAMPIRE, JUNGLE_KING,
    CAR_VROOM,       GOD_OF_THUNDER,   PIGGY_MONEY,         KILLER_WHALE,     GOLDEN_AGENT,
    NINE_JACKPOT,    SHOOT_THE_CANNON, TALES_OF_TREE1,      RIO_CARNIVAL,     GOLDEN_KNIGHT,
    MEDUSA_QUEEN,    GREEN_HAT_FAIRY,  PUMPKIN_FARM};

// The list comes from the registry, so a newly registered machine is toured without a change here.
// The empty first argument leaves the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, EveryMachineTour, testing::ValuesIn(MachineRegistry::Games()), MachineTestName);
INSTANTIATE_TEST_SUITE_P(, FreeSpinsTour, testing::ValuesIn(kWithFreeSpins), MachineTestName);

// The keys that free spins turn into the lucky symbol, and those that they leave alone.
struct SymbolChange {
    SLOT_GAME_ID game;
    // Both ends belong to the range: 1 and 5 mean the five keys from 1 to 5.
    uint8_t first;
    uint8_t last;
};

class SymbolChangeTour : public MachineTour, public testing::WithParamInterface<SymbolChange> {
protected:
    // As the machine's rows give it for the free spins' index.
    static uint8_t LuckySymbol() {
        // Read from the result of the latest spin, so this holds only once that spin's reply has
        // come.
        const uint8_t index = Room()->_resultSlotReel->m_byFreeSpinIndex;
        for (const Ref<SlotMainSymbol>& row : DB::Table().slotMainSymbolInfo.items()) {
            if (row->gameID == Machine()->gameNo() && row->freeSpinIndex == index) return row->mainSymbolID;
        }
        // Means that no row fits the machine and index; the test stops on it, since no expectation
        // could be built.
        return 0;
    }
};

// Follows the scene from the notice to the first free spin and checks each pause between its
// steps. The expected keys are worked out here from the keys on show, not read from the machine.
TEST_P(SymbolChangeTour, TheLuckySymbolIsAnnouncedAndOthersTurnIntoItKeyByKey) {
    // The server hears of a request a frame after it is sent.
    constexpr double kSoon = 2 * Clock::kFrameSeconds;
    const auto [game, first, last] = GetParam();
    Enter(game);
    // Five reels of three keys, each from the top down: 1 2 12, then 3 12 6, 12 7 8, 4 5 9 and 10
    // 1 2.
    servers.NextSpin(GivenKeys({1, 2, 12, 3, 12, 6, 12, 7, 8, 4, 5, 9, 10, 1, 2}));
    Spin();
    const Handle<Node> notice = WaitUntilShown("freespin_symbol_change", 30);
    const double shownAt = Clock::time();
    const float noticeSeconds = notice->Get<Animator>("root")->stateLength();
    Wait(1);
    ShotOf("lucky_symbol");
    EXPECT_FALSE(CanTap(kSpinButton));

    // Reel by reel, each key that changes something is followed by a quarter of a second.
    const SymbolKeys before = ShownKeys();
    const uint8_t lucky = LuckySymbol();
    ASSERT_NE(lucky, 0);
    SymbolKeys expected = before;
    int changes = 0;
    const int rows = Machine()->PaylineSymbolCount;
    // One step per reel. The span is a view, so replacing through it changes the expected keys
    // themselves.
    for (size_t top = 0; top < expected.size(); top += rows) {
        const std::span reel(expected.begin() + top, rows);
        for (int key = first; key <= last; ++key) {
            // A key counts once per reel however often it lies there, and the lucky symbol never
            // changes into itself. For the given keys and a lucky symbol outside the range, 1 to 5
            // gives 2 + 1 + 0 + 2 + 2 = 7 changes, and 2 to 3 gives 1 + 1 + 0 + 0 + 1 = 3.
            if (key == lucky || std::ranges::count(reel, key) == 0) continue;
            ++changes;
            std::ranges::replace(reel, key, lucky);
        }
    }
    WaitUntilGone("freespin_symbol_change");
    const double hiddenAt = Clock::time();
    // The notice stays for the length of its animation and one second more.
    EXPECT_NEAR(hiddenAt - shownAt, 1 + noticeSeconds, kSoon);
    WaitFor("the first change", [&] { return ShownKeys() != before; });
    EXPECT_NEAR(Clock::time() - hiddenAt, 1, kSoon);

    const std::string music = Machine()->slotBgm._freeSpin;
    WaitFor("the music of free spins", [&] { return SoundController::instance()->isSFXPlaying(music); });
    const double musicAt = Clock::time();
    // A second passes before the first change and a quarter follows each one, the last included: 7
    // changes put the music 1 + 1.75 = 2.75 seconds after the notice has gone.
    EXPECT_NEAR(musicAt - hiddenAt, 1 + 0.25 * changes, kSoon);
    EXPECT_EQ(ShownKeys(), expected);
    ShotOf("symbols_changed");
    EXPECT_FALSE(CanTap(kSpinButton));

    // The first spin was the paid one, so the second request is the first free spin.
    WaitFor("the first free spin", [&] { return SpinCount() == 2; });
    EXPECT_NEAR(Clock::time() - musicAt, 1.5, kSoon);
}

INSTANTIATE_TEST_SUITE_P(, SymbolChangeTour,
                         testing::Values(SymbolChange{KITTY_IN_THE_BASKET, 1, 5},
                                         SymbolChange{DANCING_LADYBUG, 2, 3}),
                         [](const testing::TestParamInfo<SymbolChange>& info) {
                             return std::string(EnumName(info.param.game));
                         });

// Keys of Wild Nalia: 3 kiss, 5 bar, 6 wild, 7 diamond, 9 blank. The servers count a diamond's reel all wild.
TEST_F(MachineTour, ADiamondTurnsItsReelWildOnlyWhenTheFreeSpinWins) {
    const Vector2 usualClip{784, 358};
    const auto clip = [] { return Machine()->paylinePanel->clipRegion().size(); };
    const auto reel = [](int index) {
        const SymbolKeys keys = ShownKeys();
        // Each reel has three keys, so reel 1 takes keys 3 to 5.
        return SymbolKeys(keys.begin() + 3 * index, keys.begin() + 3 * index + 3);
    };
    EarlierRun([&] {
        Enter(WILD_NALIA);
        servers.NextSpin(FreeSpins());
        // The given keys hold the diamond's reel as the servers count it, 6 7 6 with wilds around
        // the diamond. What the player sees there depends on the win and is checked further down.
        servers.NextSpin(GivenKeys({3, 9, 3, 6, 7, 6, 3, 9, 3}));
        servers.NextSpin(GivenKeys({3, 9, 3, 9, 5, 9, 6, 7, 6}));
        servers.NextSpin(GivenKeys({6, 7, 6, 9, 5, 9, 9, 3, 9}));
        Spin();
        // The clip region grows by 100 each way while the scatters reach over the edge, and must
        // be back to its usual size afterwards.
        WaitFor("the scatters over the reels' edge", [&] { return clip() == Vector2{884, 458}; }, 30);
        Wait(2.1);
        EXPECT_EQ(clip(), usualClip);

        // It shines, spreads and leaves its reel wild before the win is shown.
        WaitForSpins(2);
        // The stop plan is still held once the reels are ready and is emptied when the win begins.
        // The time between the two is the diamond's scene.
        WaitFor("the reels to stop",
                [] { return Machine()->isReadyForSpin() && !Machine()->reelStopInfos.empty(); });
        const double stoppedAt = Clock::time();
        WaitFor("the win", [] { return Machine()->reelStopInfos.empty(); });
        // The three parts of the scene add up to 2.4 seconds.
        EXPECT_NEAR(Clock::time() - stoppedAt, 0.6 + 1.5 + 0.3, 2 * Clock::kFrameSeconds);
        Wait(0.3);
        ShotOf("diamond_expanded");
        EXPECT_TRUE(IsShown("Expansion_1"));
        EXPECT_FALSE(IsShown("Expansion_0"));
        EXPECT_FALSE(IsShown("Expansion_2"));
        // Round brackets make three keys of 6, a reel full of wilds; braces would make the two
        // keys 3 and 6.
        EXPECT_EQ(reel(1), SymbolKeys(3, 6));
        EXPECT_EQ(clip(), usualClip);
        ExpectMatchesArePaid();

        WaitForWinOfSpin(3);
        EXPECT_FALSE(IsShown("Expansion_2")) << "the spin won nothing";
        // The servers sent 6 7 6 for this reel, but without a win the player must see the diamond
        // between blanks.
        EXPECT_EQ(reel(2), (SymbolKeys{9, 7, 9}));
        WaitForSpins(4);
    });

    // Three free spins have gone out in the first run; the count below expects seven in this one.
    QueueSpins(7, NoFeature());
    Launch();
    ReturnToMachine();
    // The limit is short on purpose: the diamond left on the first reel has to be there on
    // entering, not after another spin.
    WaitUntilShown("Expansion_0", 0.1);
    Wait(0.8);
    ShotOf("diamond_on_return");
    EXPECT_FALSE(IsShown("Expansion_1"));
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), 7);
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();
}

TEST_F(MachineTour, LightningStrikesBeforeZeusPaysAHundredBets) {
    Enter(TREASURE_OF_ZEUS);
    servers.NextSpin(GivenKeys(standin::Keys(15, 10)));
    // Changes nothing in the reply; it checks that the forced keys really win the hundred bets on
    // which the scene depends.
    servers.Edit<SpinReelAck>([](SpinReelAck& reply) {
        EXPECT_GE(BigInteger::Parse(reply.m_ResultSlotReel.m_iResultSlotWinMoney), Bet() * 100);
    });
    Spin();
    WaitUntilShown("fx_freespin_zeus");
    Wait(0.6);
    ShotOf("lightning");
    // With no stop planned yet, the lightning is seen to come while the reels still turn.
    EXPECT_TRUE(Machine()->reelStopInfos.empty());
    WaitUntilIdle();
    ExpectSettled();
    EXPECT_TRUE(CanTap(kSpinButton));
}

TEST_F(MachineTour, TheLobbyOffersTheQueenTheDragonQueenAndTheChildrenToPlay) {
    LoginAs(Veteran());
    for (const SLOT_GAME_ID game : {EGYPTIAN_BEAUTY, CHILD_OF_SUCCESS, CHILD_OF_FORTUNE, DRAGON_QUEEN,
                                    CHILD_OF_HAPPINESS, GOLDEN_AGENT, LAMP_OF_GINIE, GOLDEN_VEGAS}) {
        const std::string cell = ScrollToMachine(game);
        Wait(0.5);
        // A machine open to play carries no sticker. The path starts from the cell that the scroll
        // returned, so another machine's sticker cannot answer for it.
        EXPECT_FALSE(IsShown(cell + "/StickerComing")) << EnumName(game);
        if (game == CHILD_OF_FORTUNE) Shot("lobby_child_machines");
    }
}

// Keys of Cleopatra: 10 the ten.
TEST_F(MachineTour, TheQueensFavourTeasesAHundredBetsAndTheReelsForgetItAfterwards) {
    constexpr uint8_t kTen = 10;
    // Samples the turning reels 40 times, 0.05 seconds apart, so one call takes about two seconds.
    // With 15 keys on show that is 600 cells, and a share of 0.5 means 300 tens.
    const auto shareOfTens = [&] {
        double tens = 0, cells = 0;
        for (int frame = 0; frame < 40; ++frame) {
            const SymbolKeys keys = ShownKeys();
            tens += std::ranges::count(keys, kTen);
            cells += keys.size();
            Wait(0.05);
        }
        return tens / cells;
    };
    Enter(EGYPTIAN_BEAUTY);
    servers.NextSpin(GivenKeys(standin::Keys(15, kTen)));
    servers.Edit<SpinReelAck>([](SpinReelAck& reply) {
        EXPECT_GE(BigInteger::Parse(reply.m_ResultSlotReel.m_iResultSlotWinMoney), Bet() * 100);
    });
    Spin();
    WaitUntilShown("fx_freespin_Cleopatra", 30);
    // All reels must be set, since a single one left out would hardly change the share measured
    // below.
    for (const Ref<ReelBase>& reel : Machine()->reels) {
        EXPECT_EQ(reel->preAnimationSpinning, PRE_EFFECT_ANIMATION_TYPE::TENSION);
        EXPECT_EQ(reel->preAnimationSymbolKey, kTen);
    }
    Wait(0.8);
    ShotOf("favour");
    EXPECT_TRUE(Machine()->reelStopInfos.empty()) << "the reels turn on behind it";
    EXPECT_FALSE(CanTap(kSpinButton));
    EXPECT_GT(shareOfTens(), 0.5) << "they turn mostly with the tens";
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();

    // The next spin teases nothing, and its reels no longer favour the tens.
    for (const Ref<ReelBase>& reel : Machine()->reels)
        EXPECT_EQ(reel->preAnimationSpinning, PRE_EFFECT_ANIMATION_TYPE::NONE);
    servers.NextSpin(Loss());
    Spin();
    Wait(0.3);
    EXPECT_LT(shareOfTens(), 0.3);
    WaitUntilIdle();
    EXPECT_FALSE(IsShown("fx_freespin_Cleopatra"));
    ExpectSettled();
}

// Keys of Child of Happiness: 1 the child, 12 the wild and 13 the golden wild, which the servers send among
// wilds.
TEST_F(MachineTour, TheGoldenWildFillsTheMiddleReelAndTheBoxShowsItsMultiplier) {
    constexpr std::string_view kBox = "WINDOW_SlotChildOfHappiness/.../ChildOfHappiness_expansion/default";
    Enter(CHILD_OF_HAPPINESS);
    servers.NextSpin(FreeSpins());
    // The child lies once on each of the first two reels, the middle reel counts as three wilds,
    // and the fourth has neither: 1 * 1 * 3 = 3 ways.
    servers.NextSpin(GivenKeys({1, 2, 3, 1, 4, 5, 12, 13, 12, 6, 7, 8, 9, 10, 6}));
    QueueSpins(Rules(CHILD_OF_HAPPINESS).freeSpinCount - 1, Loss());
    Spin();
    WaitUntilShown(kBox, 30);
    WaitForSpins(2);
    EXPECT_EQ(Room()->_resultSlotReel->m_nWinMoney_MultiplierValue, 2);
    // The product is formed before the division so that whole numbers lose nothing early. A bet of
    // 1000 gives 1000 * 2 * 3 * 450 / 250 = 10800.
    EXPECT_EQ(BigInteger::Parse(Room()->_resultSlotReel->m_iResultSlotWinMoney), Bet() * 2 * 3 * 450 / 250)
        << "three ways of the child, doubled";
    WaitUntilShown(std::string(kBox) + "/text", 30);
    EXPECT_EQ(TextOf(std::string(kBox) + "/text"), "x2");
    EXPECT_TRUE(IsShown(std::string(kBox) + "/paybox"));
    const SymbolKeys shown = ShownKeys();
    // Keys 6 to 8 are the third reel. It came as 12 13 12 and must now show the golden wild in all
    // three places.
    EXPECT_EQ(SymbolKeys(shown.begin() + 6, shown.begin() + 9), SymbolKeys(3, 13)) << "the middle reel";
    Wait(0.5);
    ShotOf("golden_wild");
    WaitForWinOfSpin(2);
    ExpectMatchesArePaid();

    WaitForSpins(3);
    // The multiplier belongs to one spin, so it has to go once the next has been sent, though free
    // spins continue.
    WaitFor("the box to put its multiplier away", [&] { return !IsShown(std::string(kBox) + "/text"); });
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();
}

// A free spin left as its reply came: the room is entered as it spins.
TEST_F(MachineTour, TheMiddleReelOfWildsShowsItsDoubleOnReturnInFreeSpins) {
    constexpr std::string_view kBox = "WINDOW_SlotChildOfHappiness/.../ChildOfHappiness_expansion/default";
    EarlierRun([&] {
        Enter(CHILD_OF_HAPPINESS);
        servers.NextSpin(FreeSpins());
        // Three plain wilds, with no golden one among them, must bring the same double.
        servers.NextSpin(GivenKeys({1, 2, 3, 1, 4, 5, 12, 12, 12, 6, 7, 8, 9, 10, 6}));
        Spin();
        WaitForSpins(2);
    });
    QueueSpins(Rules(CHILD_OF_HAPPINESS).freeSpinCount, Loss());
    Launch();
    ReturnToMachine();
    EXPECT_TRUE(Machine()->isFreeSpin());
    WaitUntilShown(std::string(kBox) + "/text", 5);
    EXPECT_EQ(TextOf(std::string(kBox) + "/text"), "x2");
    EXPECT_TRUE(IsShown(std::string(kBox) + "/paybox"));
    Wait(1);
    ShotOf("double_on_return");
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();
}

// Keys of Dragon Queen: 1 the queen and 11 the wild.
TEST_F(MachineTour, TheDragonBurnsAWildReelBeforeTheReelsStop) {
    constexpr std::string_view kDragon = "WINDOW_DuviruRevor/Anchor/Root/Effect/DuviruRevor_dragon";
    Enter(DRAGON_QUEEN);
    servers.NextSpin(FreeSpins());
    // The wilds fill the second reel, between a queen on the first and one on the third.
    // Expansions count from 0, so it is Expansion_1 that must show later.
    servers.NextSpin(GivenKeys({1, 2, 3, 11, 11, 11, 1, 4, 5, 6, 7, 8, 9, 10, 6}));
    QueueSpins(Rules(DRAGON_QUEEN).freeSpinCount - 1, Loss());
    Spin();
    WaitUntilShown("freespin_symbol_change/root/DuviruRevor_Scatter/paybox_fire", 30);
    Wait(0.5);
    ShotOf("scatter_burns");

    WaitUntilShown(kDragon, 30);
    const double shownAt = Clock::time();
    Wait(1.3);
    ShotOf("dragon");
    EXPECT_TRUE(Machine()->reelStopInfos.empty()) << "the reels turn on under the fire";
    WaitUntilGone(kDragon, 10);
    // The fire lasts 0.9 + 0.25 + 0.2 + 2 = 3.35 seconds, give or take two frames.
    EXPECT_NEAR(Clock::time() - shownAt, 0.9 + 0.25 + 0.2 + 2, 2 * Clock::kFrameSeconds);
    EXPECT_TRUE(IsShown("Expansion_1"));
    EXPECT_FALSE(IsShown("Expansion_0"));
    WaitForWinOfSpin(2);
    ShotOf("burnt_reel");
    ExpectMatchesArePaid();
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();
}

// Names the four cards of the pick and reads their counts. Option() takes an index from 0 and
// CountOf() an option from 1, as the request carries it: the ship is Option(2) and CountOf(3).
class ChildOfSuccessTour : public MachineTour {
protected:
    static constexpr std::string_view kPicker = "WINDOW_SlotChildOfSuccess_Freespin";
    static constexpr std::string_view kOptions[] = {"Dragon", "Phoenix", "Ship", "Turtle"};

    static std::string Option(int index) { return Format("{0}/idle/{1}", kPicker, kOptions[index]); }
    static int CountOf(int option) {
        const Ref<SlotFreeSpinCnt> row = Machine()->GetSlotFreeSpinCountList();
        return std::array{row->freespinCnt1, row->freespinCnt2, row->freespinCnt3, row->freespinCnt4}.at(
            option - 1);
    }
};

TEST_F(ChildOfSuccessTour, ThePickedShipGivesItsCountAndTheRequestCarriesIt) {
    constexpr int kShip = 3;
    Enter(CHILD_OF_SUCCESS);
    ASSERT_TRUE(Machine()->GetSlotFreeSpinCountList());
    servers.NextSpin(FreeSpins());
    // Exactly as many results as the ship should give; the total is checked again at the end, with
    // the paid spin added.
    QueueSpins(CountOf(kShip), Loss());
    Spin();
    WaitUntilShown(kPicker, 30);
    for (int option = 1; option <= 4; ++option)
        EXPECT_EQ(TextOf(Option(option - 1) + "/Count"), Format("{0} SPINS", CountOf(option)));
    Wait(1);
    EXPECT_FALSE(CanTap(Option(kShip - 1))) << "not before the start delay";
    ShotOf("pick");
    // Together with the second already waited this makes 3.1, just past the three seconds in which
    // the cards take no tap.
    Wait(2.1);
    Tap(Option(kShip - 1));
    Wait(0.5);
    ShotOf("ship_picked");
    EXPECT_TRUE(IsShown(Format("{0}/click/Ship_click", kPicker)));
    EXPECT_TRUE(IsShown(Option(0) + "/Back_black"));
    EXPECT_FALSE(IsShown(Option(kShip - 1) + "/Back_black"));
    EXPECT_FALSE(CanTap(Option(0))) << "one pick only";

    WaitForSpins(2);
    // The pick travels with the first free spin's request, and the reply must bring the same index
    // back.
    EXPECT_EQ(servers.Received<SpinReelReq>().back().bySelectFreeSpinIndex, kShip);
    EXPECT_FALSE(IsShown(kPicker));
    WaitForWinOfSpin(2);
    EXPECT_EQ(Room()->_resultSlotReel->m_byFreeSpinIndex, kShip);
    ShotOf("free_spin");
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), 1 + CountOf(kShip));
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();
}

// The pick is taken up on return, and the time-out makes it when the player does not.
TEST_F(ChildOfSuccessTour, APickLeftOpenIsOfferedAgainOnReturnAndMadeByTheCountdown) {
    EarlierRun([&] {
        Enter(CHILD_OF_SUCCESS);
        servers.NextSpin(FreeSpins());
        Spin();
        WaitUntilShown(kPicker, 30);
    });
    QueueSpins(12, Loss());
    Launch();
    ReturnToMachine();
    WaitUntilShown(kPicker, 30);
    const double shownAt = Clock::time();
    WaitUntilShown("WINDOW_CountDown", 60);
    // The cards open after 3 seconds and the dial appears 50 seconds later, ten before the 60 run
    // out.
    EXPECT_NEAR(Clock::time() - shownAt, 3 + 50, 1.5);
    Wait(0.5);  // the dial pops in
    ShotOf("countdown");
    EXPECT_TRUE(AreaOf("WINDOW_CountDown/Event/Rim").Intersection(AreaOf(Option(3))).isEmpty())
        << "the countdown covers the last card";
    EXPECT_EQ(SeatsCoveredBy("WINDOW_CountDown/Event/Rim"), 0);
    // The first request of this run already carries the pick made by the time-out.
    WaitForSpins(1);
    const int pick = servers.Received<SpinReelReq>().back().bySelectFreeSpinIndex;
    EXPECT_GE(pick, 1);
    EXPECT_LE(pick, 3) << "the time-out never picks the turtle";
    EXPECT_NEAR(Clock::time() - shownAt, 3 + 60 + 2.5 + 100 * Clock::kFrameSeconds, 2);
    WaitUntilIdle();
    // The paid spin belongs to the first run, so no 1 is added here.
    EXPECT_EQ(SpinCount(), CountOf(pick));
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();
}

// Keys of Blazing Wild: 1 the seven, which pays a thousand bets for five on a line, and 2 to 10 plain
// symbols.
TEST_F(MachineTour, FiveSevensOnALineBuildTensionAndPlayTheJackpotBanner) {
    constexpr std::string_view kLabel = "WINDOW_BlazingWild/.../GuidePanel_pan/Label";
    constexpr std::string_view kBanner = "WINDOW_Slot_BlazingWild_jackpot/Jackpot";
    // A function and not a value, because the bet changes during the test and each comparison
    // needs the current one.
    const auto jackpot = [] { return Utils::Get_LongMoneyString(Bet() * 1000); };
    Enter(BLAZING_WILD);
    Wait(1.2);
    EXPECT_EQ(TextOf(kLabel), jackpot());
    Tap(kBetDown);
    Wait(0.5);
    // Half a second after the tap the label is still on its way; 0.7 seconds later it must have
    // arrived.
    EXPECT_NE(TextOf(kLabel), jackpot()) << "it counts to the new bet";
    Wait(0.7);
    EXPECT_EQ(TextOf(kLabel), jackpot());

    // On the middle line. The later reels turn under tension while the line can still carry the jackpot.
    servers.NextSpin(GivenKeys({2, 1, 3, 4, 1, 5, 6, 1, 7, 8, 1, 9, 10, 1, 2}));
    servers.Edit<SpinReelAck>([](SpinReelAck& reply) {
        EXPECT_EQ(BigInteger::Parse(reply.m_ResultSlotReel.m_iResultSlotWinMoney), Bet() * 1000);
    });
    const BigInteger before = ShownBalance();
    Spin();
    WaitUntilShown("WINDOW_BlazingWild/.../AnimationPanel/BonusTension", 30);
    // Stop infos count from 0, so these are the fourth and fifth reels.
    EXPECT_TRUE(Machine()->reelStopInfos.at(3)->bonusTensionInfo.isTension);
    EXPECT_TRUE(Machine()->reelStopInfos.at(4)->bonusTensionInfo.isTension);
    Shot("slot_49_tension");
    WaitUntilShown(kBanner, 30);
    Wait(2.5);
    ShotOf("jackpot");
    EXPECT_FALSE(CanTap(kSpinButton));
    EXPECT_EQ(Machine()->GetJackpotWin(), JACKPOT_WIN_ANIMATION_TYPE::MINOR);
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();
    // The bet goes out and a thousand come in, 999 bets in sum: a bet of 100 raises the balance by
    // 99900.
    EXPECT_EQ(ShownBalance(), before - Bet() + Bet() * 1000);
    EXPECT_TRUE(SoundController::instance()->isSFXPlaying(Machine()->slotBgm._main));

    // Sevens on every reel, but on rows that no line joins after the fourth: the last reel has no tension.
    servers.NextSpin(GivenKeys({1, 3, 4, 1, 5, 6, 2, 4, 1, 3, 5, 1, 1, 6, 7}));
    Spin();
    // The plan is empty until the stop is worked out, and reading its fifth entry before that
    // would throw.
    WaitFor("the stop to be planned", [] { return !Machine()->reelStopInfos.empty(); }, 30);
    EXPECT_FALSE(Machine()->reelStopInfos.at(4)->bonusTensionInfo.isTension);
    WaitForWinOfSpin(SpinCount());
    EXPECT_EQ(Machine()->GetJackpotWin(), JACKPOT_WIN_ANIMATION_TYPE::NONE);
    EXPECT_FALSE(IsShown(kBanner));
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();
}

// Keys of Buffalo Rush: 1 the buffalo, 11 the wild that doubles each way through it, 12 the one that triples.
TEST_F(MachineTour, TheBigBuffaloChargesOverTurningReelsAndTheWildsPlayOneByOne) {
    constexpr std::string_view kBigBuffalo = "WINDOW_BuffaloRush_buffaloBig";
    Enter(BUFFALO_RUSH);
    // The doubling wild lies in the middle of the second reel and the tripling one at the top of
    // the fourth; buffaloes fill the rest, so both wilds take part in the win.
    servers.NextSpin(GivenKeys({1, 1, 1, 1, 11, 1, 1, 1, 1, 12, 1, 1, 1, 1, 1}));
    servers.Edit<SpinReelAck>([](SpinReelAck& reply) {
        EXPECT_GE(BigInteger::Parse(reply.m_ResultSlotReel.m_iResultSlotWinMoney), Bet() * 50);
    });
    const BigInteger before = ShownBalance();
    Spin();
    WaitUntilShown(kBigBuffalo, 30);
    const double shownAt = Clock::time();
    Wait(1);
    ShotOf("big_buffalo");
    // An empty stop plan shows that the charge comes before the reels begin to stop.
    EXPECT_TRUE(Machine()->reelStopInfos.empty()) << "the reels are still turning";
    WaitUntilGone(kBigBuffalo, 5);
    EXPECT_NEAR(Clock::time() - shownAt, 3.5, 0.1);

    // Each wild of the win plays once, with its sound, while the wins wait for them.
    const auto wildSound = [] { return SoundController::instance()->isSFXPlaying("E_Slot_Buffalo_XWild"); };
    WaitFor("the first wild", wildSound, 30);
    EXPECT_TRUE(Machine()->isWaitPayLineEft);
    ShotOf("dividend_wild");
    WaitFor("the wilds to be over", [] { return !Machine()->isWaitPayLineEft; }, 10);
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();
    // The total is taken from the reply, since the test fixes only its lower limit of fifty bets.
    EXPECT_EQ(ShownBalance(),
              before - Bet() + BigInteger::Parse(Room()->_resultSlotReel->m_iResultSlotWinMoney));
}

// The tunes go round in order, a new one per spin, and each must end with its spin.
TEST_F(MachineTour, EachSpinOfAWheelMachineHasTheNextTune) {
    const struct {
        SLOT_GAME_ID game;
        const char* tunes;
        int count;
    } machines[] = {{NALIAS_WHEEL, "B_Slot_Nalia_spinbgm{0}", 7},
                    {NALIAS_WHEEL_ONE, "B_Slot_NaliaSingle_spinbgm{0}", 8}};
    LoginAs(Veteran());
    for (const auto& [game, tunes, count] : machines) {
        EnterMachine(game);
        // One spin more than there are tunes, to see the list start over: with 7 tunes, spins 0 to
        // 6 play 1 to 7, and spin 7 plays 7 % 7 + 1 = 1 again.
        for (int spin = 0; spin <= count; ++spin) {
            const std::string name = Format(tunes, spin % count + 1);
            servers.NextSpin(Loss());
            Spin();
            Wait(0.5);
            EXPECT_TRUE(SoundController::instance()->isSFXPlaying(name)) << name;
            WaitFor("the end of the spin", IsIdle);
            EXPECT_FALSE(SoundController::instance()->isSFXPlaying(name)) << name;
        }
        LeaveMachine();
    }
}

// Holds the window paths and the sorting of keys by side. Keys 11 to 14 belong to both sides, the
// others to one.
class AngelDemonTour : public MachineTour {
protected:
    static constexpr std::string_view kBalls = "WINDOW_AngelDemon/Anchor/Balls/BallPanel";
    static constexpr std::string_view kDemonHighlight =
        "WINDOW_AngelDemon/Anchor/Root/AnimationPanel/Demon_reel";
    static constexpr std::string_view kAngelWindow = "WINDOW_vs_Angel";
    static constexpr std::string_view kDemonWindow = "WINDOW_vs_demon";

    // The demon's keys, a wing at the top of each of those reels, and nothing that pays.
    static standin::Keys WingsOn(std::initializer_list<int> reels) {
        standin::Keys keys = {2, 4, 6, 8, 10, 11, 12, 13, 14, 2, 4, 6, 8, 10, 11};
        // Reels count from 0 and the top key of each is at reel * 3, so reel 4 puts its wing at
        // index 12.
        for (const int reel : reels) keys.at(reel * 3) = standin::angel_demon::kDemonWing;
        return keys;
    }
    static bool IsShared(uint8_t key) { return key >= 11 && key <= 14; }
    static bool IsAngels(uint8_t key) {
        // Odd keys from 1 to 9 are the angel's; 0 is even and so belongs to neither side.
        return key == 15 || key == 18 || IsShared(key) || (key < 10 && key % 2 == 1);
    }
    static bool IsDemons(uint8_t key) {
        return key == 16 || key == 17 || IsShared(key) || (key > 0 && key <= 10 && key % 2 == 0);
    }
    // Set 1 holds the lit balls.
    static bool LitBall(int reel) { return IsShown(Format("{0}/1/Ball_{1}", kBalls, reel)); }
};

// The wings are collected over two spins, four and then the fifth, so balls must stay lit from one
// spin to the next. The angel then plays free spins across a restart, and the demon takes the
// reels back.
TEST_F(AngelDemonTour, WingsLightTheBallsAndTheAngelPlaysTheFreeSpins) {
    constexpr int kFree = standin::angel_demon::kFreeSpins;
    EarlierRun([&] {
        Enter(ANGEL_DEMON);
        servers.NextSpin(GivenKeys(WingsOn({0, 1, 2, 3})));
        Spin();
        WaitUntilIdle();
        ExpectSettled();
        for (const int reel : {0, 1, 2, 3}) EXPECT_TRUE(LitBall(reel)) << reel;
        EXPECT_FALSE(LitBall(4));
        EXPECT_TRUE(IsShown(kDemonHighlight)) << "the last reel to light";
        ShotOf("four_balls");

        // Only the missing reel gets a wing, so free spins can start only if the first four balls
        // were kept.
        servers.NextSpin(GivenKeys(WingsOn({4})));
        QueueSpins(2, WinOf(1));
        servers.NextSpin(GivenKeys(standin::Keys(15, standin::angel_demon::kAngelBigWild)));
        Spin();
        WaitUntilShown(kAngelWindow, 30);
        Wait(1);
        ShotOf("angel_comes");
        WaitFor("the angel's symbols", [] { return !IsShown(kAngelWindow); }, 10);
        EXPECT_TRUE(std::ranges::all_of(ShownKeys(), IsAngels)) << testing::PrintToString(ShownKeys());
        // Numbers of requests: 1 and 2 were paid, 3 and 4 are the first free spins, 5 brings the
        // big wild and 6 is the one left on the way.
        for (const int spin : {3, 4}) {
            WaitForWinOfSpin(spin);
            EXPECT_TRUE(Machine()->isFreeSpin());
            EXPECT_TRUE(std::ranges::all_of(ShownKeys(), IsAngels));
            ExpectMatchesArePaid();
        }
        ShotOf("free_spin");
        WaitUntilShown("WINDOW_AngelDemon/Anchor/Root/AngelDemon_BigWild", 30);
        ShotOf("big_wild");
        WaitForSpins(6);
        EXPECT_FALSE(IsShown("WINDOW_AngelDemon/Anchor/Root/AngelDemon_BigWild"))
            << "gone with the next spin";
    });

    servers.NextSpin(WinOf(1));
    // With the win queued above this makes kFree - 4 results, since requests 3 to 6 used four free
    // spins in the first run.
    QueueSpins(kFree - 5, NoFeature());
    Launch();
    ReturnToMachine();
    EXPECT_TRUE(Machine()->isFreeSpin());
    EXPECT_TRUE(IsShown("WINDOW_AngelDemon/Anchor/Root/Back_angel")) << "the angel's reels, on return";
    const BigInteger bet = Bet();
    WaitForWinOfSpin(1);
    ExpectReelsShowTheResult();
    WaitUntilShown(kDemonWindow, kCycleLimit);
    Wait(1);  // as it fades in
    ShotOf("demon_returns");
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), kFree - 4);
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_FALSE(IsShown(kDemonWindow));
    // The demon has turned the last free spin's symbols into his own.
    standin::Keys turned = Room()->_resultSlotReel->m_SymbolList;
    // Each side's symbol has its partner next to it: below 17 one up, from 17 one down. So 1
    // becomes 2, 9 becomes 10, 15 becomes 16 and 18 becomes 17, while shared keys stay.
    for (uint8_t& key : turned) key = IsShared(key) ? key : key < 17 ? key + 1 : key - 1;
    EXPECT_EQ(ShownKeys(), turned);
    for (const int reel : {0, 1, 2, 3, 4}) EXPECT_FALSE(LitBall(reel)) << reel;
    EXPECT_EQ(Bet(), bet);
    EXPECT_EQ(ShownBalance(), servers.Balance());

    Play(WinOf(1));
    ExpectSettled();
    ExpectMatchesArePaid();
}

// The run ends as the winning spin is sent, before any free spin. All of them must therefore be
// played in the second run, with none lost and none added.
TEST_F(AngelDemonTour, FreeSpinsWonJustBeforeLeavingArePlayedOnReturn) {
    constexpr int kFree = standin::angel_demon::kFreeSpins;
    EarlierRun([&] {
        Enter(ANGEL_DEMON);
        servers.NextSpin(GivenKeys(WingsOn({0, 1, 2, 3, 4})));
        Spin();
        WaitForSpins(1);
    });

    QueueSpins(kFree, NoFeature());
    Launch();
    ReturnToMachine();
    EXPECT_TRUE(Machine()->isFreeSpin());
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), kFree);
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// The balls sit on the frame's top edge, under the line that names the jackpots' winners and the title.
TEST_F(AngelDemonTour, TheBallsOnTheFrameKeepClearOfTheJackpotWinnersAndTheTitle) {
    Enter(ANGEL_DEMON);
    constexpr std::string_view kWinners = "WINDOW_GAMEUI/.../JackPot/Notice/Panel_JackPot";
    WaitUntilShown(kWinners);
    const Rect winners = AreaOf(kWinners);
    const Rect title = AreaOf("WINDOW_AngelDemon/Anchor/Title");
    const Rect frame = AreaOf("WINDOW_AngelDemon/Anchor/Root/Cabinet");
    int balls = 0;
    // A reel has a ball in both sets, one unlit and one lit, and whichever is on show is measured.
    // The count of five at the end also keeps the loop from passing with nothing found.
    for (int set = 0; set < 2; ++set) {
        for (int reel = 0; reel < 5; ++reel) {
            const std::string path = Format("{0}/{1}/Ball_{2}/Ball", kBalls, set, reel);
            if (!IsShown(path)) continue;
            ++balls;
            const Rect ball = AreaOf(path);
            EXPECT_TRUE(ball.Intersection(winners).isEmpty()) << path;
            EXPECT_TRUE(ball.Intersection(title).isEmpty()) << path;
            // The point on the frame's upper edge below the ball's centre must lie inside the
            // ball, so a ball hanging over or under the edge fails.
            EXPECT_TRUE(ball.Contains({ball.center().x, frame.max.y}))
                << path << " stands on the frame's top";
        }
    }
    EXPECT_EQ(balls, 5);
    ShotOf("balls");
}

TEST_F(AngelDemonTour, AWinOfThirtyBetsIsAnnouncedBeforeTheReelsStop) {
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(ANGEL_DEMON);
    Wait(1);
    Shot("lobby_angel_demon");
    EXPECT_FALSE(IsShown(cell + "/StickerComing")) << "it plays";
    EnterMachine(ANGEL_DEMON);
    servers.NextSpin(WinOf(30));
    Spin();
    WaitUntilShown("WINDOW_AngelDemon_bet30", 30);
    // Not yet ready for a spin means that the announcement came ahead of the stop.
    EXPECT_FALSE(Machine()->isReadyForSpin()) << "the reels still turn";
    Wait(0.5);
    ShotOf("thirty_bets");
    WaitUntilIdle();
    EXPECT_FALSE(IsShown("WINDOW_AngelDemon_bet30"));
    ExpectSettled();
    ExpectMatchesArePaid();
}

class SocialRoomTour : public MachineTour {
protected:
    static constexpr int kGift = 2;

    // The player must already sit in a room when this is called, because the result of RoomOf is
    // used directly. The first bot is the giver.
    void GiveFreeSpins() {
        standin::Room& room = *servers.casino().State<standin::Rooms>().RoomOf(servers.player());
        standin::ShareFreeSpins(room, *standin::Bots(servers.casino()).front(), kGift);
    }
};

TEST_F(SocialRoomTour, GiftsArePlayedInTurnEvenBeforeTheFirstSpin) {
    Enter(GOLDEN_SECRET);
    const BigInteger before = ShownBalance();
    // The orb on the second reel joins three aces; the one on the fifth is beyond them.
    servers.NextSpin(GivenKeys({6, 7, 8, 11, 13, 11, 6, 9, 10, 1, 2, 3, 11, 13, 11}));
    QueueSpins(2 * kGift - 1, WinOf(1));
    // Both gifts come before any spin, 2 + 2 = 4 in all; the second must wait for the first and
    // not replace it.
    GiveFreeSpins();
    GiveFreeSpins();
    WaitUntilShown("WINDOW_SocialFree");
    Wait(1);
    ShotOf("gift");

    WaitForWinOfSpin(1);
    ShotOf("expanded");
    EXPECT_TRUE(IsShown("Expansion_1"));
    EXPECT_FALSE(IsShown("Expansion_4"));
    EXPECT_EQ(ShownKeys().at(13), 13) << "the orb stands where it landed";

    // Set by hand while gifts are being played, to see that it is cleared again by the end.
    Room()->IsMegaSpin = true;
    WaitForSpins(2 * kGift);
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), 2 * kGift);
    EXPECT_FALSE(Room()->IsMegaSpin);
    EXPECT_GT(ShownBalance(), before);
    ExpectSettled();
}

// One press starts a run of spins and the next one ends it. The gift comes after the second paid
// spin: 2 paid, 2 given and 1 more paid make 5.
TEST_F(SocialRoomTour, APressSpinsUntilTheNextAndAGiftWaitsForThePaidSpin) {
    Enter(GOLDEN_SECRET);
    // More results than the run can use, so it is the second press that ends it and not an empty
    // queue.
    QueueSpins(20, Loss());
    Tap(kSpinButton);
    WaitForSpins(2);
    GiveFreeSpins();
    WaitForSpins(2 + kGift + 1);
    Tap(kSpinButton);
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), 2 + kGift + 1);
    // Only the second press may tell the servers to stop; the gift in between must not.
    EXPECT_EQ(servers.Count<CLGSAutoSpinOffReq>(), 1);
    ExpectSettled();
}

TEST_F(SocialRoomTour, AnIdlePlayerLosesTheSeat) {
    Enter(GOLDEN_SECRET);
    // The default given here is 0, so reading 3 shows that the value was really stored.
    EXPECT_EQ(StoredSettings::GetInt(SlotController::SLOT_SPEED_LEVEL, 0), 3) << "a shared room spins fast";
    Wait(25);
    EXPECT_TRUE(IsIdle());
    EXPECT_THAT(BoxText(), testing::HasSubstr("your seat has gone"));
    Tap(kBoxRight);
    WaitForLobby();
}

}  // namespace
