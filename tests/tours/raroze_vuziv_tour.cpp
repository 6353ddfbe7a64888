#include <gmock/gmock.h>

#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "platform/core/clock.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/particles/particle_system.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_scroll_view.h"
#include "platform/widgets/ux_widget.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_view.h"
#include "slot/features/pay_table/pay_table_list_item.h"
#include "slot/machines/raroze_vuziv_hold_data.h"
#include "slot/machines/slot_raroze_vuziv.h"
#include "standin/slot/raroze_vuziv.h"
#include "support/machine_tour.h"

namespace {

using enum SLOT_GAME_ID;
namespace rules = standin::raroze_vuziv;

// Keys on one reel of the tall board. A tall result holds 5 * 8 = 40 of them, reel after reel, so
// reel r owns the places 8r to 8r + 7.
constexpr int kTallRows = 8;
constexpr std::string_view kRising = "WINDOW_RarozeVuziv/Anchor/Root/IntroPanel/RarozeVuziv_Rising";
constexpr std::string_view kPickRandom = "WINDOW_RarozeVuziv_Freespin/idle/Wheel_7";
constexpr std::string_view kPickReels = "WINDOW_RarozeVuziv_Freespin/idle/Wheel_4";
// Tolerance of the timing checks. A wait can only notice a change on a frame, so an exact match
// would fail by a frame or so.
constexpr double kRarozeVuzivSoon = 3 * Clock::kFrameSeconds;

// A result of the tall board with so many wilds at every third place from the top left, wild reels, and
// plain keys elsewhere.
standin::Keys Tall(int wilds, std::initializer_list<int> wildReels = {}) {
    // Nine keys repeat over reels of eight places, so each reel starts one key further on than the
    // reel before it.
    static constexpr uint8_t kPlain[] = {6, 13, 7, 14, 8, 9, 5, 4, 3};
    standin::Keys keys(5 * kTallRows);
    for (size_t place = 0; place < keys.size(); ++place) keys[place] = kPlain[place % std::size(kPlain)];
    // Twelve wilds take the places 0, 3, ... 33. The fourteenth would take 39, the last place, so
    // 14 is the most that a result can hold.
    for (int i = 0; i < wilds; ++i) keys.at(3 * i) = rules::kWild;
    // Wild reels are written last and cover any single wild on them. Reels count from 0: reel 3
    // fills the places 24 to 31.
    for (const int reel : wildReels)
        std::fill_n(keys.begin() + reel * kTallRows, kTallRows, rules::kWildReel);
    return keys;
}

// Fixture of the tests below. Its accessors look the machine up on each call instead of keeping a
// handle, since tests leave the machine or launch the game again; they need a machine that has
// been entered.
class RarozeVuzivTour : public MachineTour {
protected:
    static Handle<SlotRarozeVuziv> Queen() { return Machine().As<SlotRarozeVuziv>(); }
    static const RarozeVuziv_HoldData& Board() { return *Queen()->holdBoard(); }

    // The board's wilds in view.
    static int ShownCount() {
        // Counts the objects visible right now. Board().active() can already give the full number
        // while the objects still come into view, so the two are not interchangeable.
        int shown = 0;
        for (const Handle<Node>& object : Board().objects()) shown += object->activeInHierarchy();
        return shown;
    }

    // The clouds that the gaze laid over wild reels, as far as any of them still draws something.
    static int CloudsInView() {
        // An active cloud node is not enough to count: it may have faded out. A cloud counts once
        // if a widget is visible above an alpha of 0.01 or a particle is still alive.
        int drawing = 0;
        for (const Handle<Node>& cloud : Machine()->node()->FindDescendant("Cloud_Panel")->children()) {
            if (!cloud->activeInHierarchy()) continue;
            bool draws = false;
            for (const Handle<UxWidget>& part : cloud->GetComponentsInChildren<UxWidget>())
                draws |= part->isVisible() && part->finalAlpha() > 0.01f;
            for (const Handle<ParticleSystem>& puffs : cloud->GetComponentsInChildren<ParticleSystem>())
                draws |= puffs->particleCount() > 0;
            // The flag adds at most one, however many widgets and particle systems of the cloud
            // still draw.
            drawing += draws;
        }
        return drawing;
    }

    // The reels of the board in play are those of `isTall`, and the HUD counts its lines.
    void ExpectBoard(bool isTall) {
        // The machine's own flag, the row count used for paylines, the HUD text and the two reel
        // nodes must all agree, so a switch of boards that stops halfway fails here.
        EXPECT_EQ(Queen()->isTallBoard(), isTall);
        EXPECT_EQ(Machine()->PaylineSymbolCount, isTall ? kTallRows : 4);
        EXPECT_EQ(TextOf("WINDOW_GAMEUI/Slot_UI/PayTable/Label"), isTall ? "40 LINES" : "20 LINES");
        EXPECT_EQ(IsShown("WINDOW_RarozeVuziv/Anchor/Root/Reels_Free"), isTall);
        EXPECT_EQ(IsShown("WINDOW_RarozeVuziv/Anchor/Root/Reels"), !isTall);
    }

    // The tall board, its cabinet and its reels, stands clear between the jackpot strip, with the line of
    // other players' jackpots under it, and the bottom bar.
    static void ExpectTheTallBoardStandsClear() {
        // Two parts of the board against three parts of the HUD make six pairs, and each pair must
        // have no area in common.
        for (const std::string_view part :
             {"WINDOW_RarozeVuziv/Anchor/Root/Back_Free", "WINDOW_RarozeVuziv/Anchor/Root/Reels_Free"}) {
            const Rect board = AreaOf(part);
            for (const std::string_view other :
                 {"WINDOW_GAMEUI/Slot_UI/JackPot/Plate", "WINDOW_GAMEUI/Slot_UI/JackPot/Notice/Panel_JackPot",
                  "WINDOW_GAMEUI/Slot_UI/Bar"})
                EXPECT_TRUE(board.Intersection(AreaOf(other)).isEmpty()) << part << " meets " << other;
        }
    }

    // The list of a pay-table page opens at its first line, wholly in view, and the lines do not overlap.
    static void ExpectListFromTheTop(Handle<Node> page, size_t lineCount) {
        const auto items = page->GetComponentsInChildren<PayTableListItem>();
        // The assertion also guards the reads of items[0] and items[1] below, so lineCount must be
        // at least 2. It ends only this helper, not the calling test.
        ASSERT_EQ(items.size(), lineCount);
        const Handle<UxPanel> panel = page->GetComponentInChildren<UxScrollView>()->panel();
        // The panel's rectangle is local, so it is taken to world space before it is compared with
        // the bounds of the items.
        const Rect view = UxMath::Enclose(panel->localRect(), panel->node()->localToWorld());
        const Rect first = UxMath::CalculateAbsoluteWidgetBounds(items[0]->node());
        const Rect second = UxMath::CalculateAbsoluteWidgetBounds(items[1]->node());
        // The y axis points up: max.y is the top edge. A list that opened scrolled down would put
        // its first line above the view.
        EXPECT_LE(first.max.y, view.max.y);
        EXPECT_GE(first.min.y, view.min.y);
        EXPECT_GE(first.min.x, view.min.x);
        // The second item lies to the right of the first, so the overlap is tested along x.
        EXPECT_LE(first.max.x, second.min.x);
    }
};

TEST_F(RarozeVuzivTour, TheLobbyOffersItToPlay) {
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(MEDUSA_QUEEN);
    Wait(0.5);
    EXPECT_FALSE(IsShown(cell + "/StickerComing")) << "it plays";
    Shot("lobby_medusa_queen");
}

// Follows one rising spin through its stages in order: the panel, the tall board, the gaze, the
// win, and the normal board again.
TEST_F(RarozeVuzivTour, ARisingSpinGrowsTheBoardMidSpinStrikesItsWildsAndComesBack) {
    Enter(MEDUSA_QUEEN);
    ExpectBoard(false);
    servers.NextSpin(GivenKeys(Tall(12)));
    Spin();
    WaitUntilShown(kRising, 30);
    // Both timing checks below count from this moment, the first at which the panel is seen.
    const double risenAt = Clock::time();
    EXPECT_TRUE(Queen()->isRisingSpin());
    Wait(0.6);
    ShotOf("rising");
    WaitFor("the tall board", [] { return Queen()->isTallBoard(); }, 5);
    // The board changes 2.2 seconds after the panel appears, give or take three frames.
    EXPECT_NEAR(Clock::time() - risenAt, 1.7 + 0.5, kRarozeVuzivSoon);
    ExpectBoard(true);
    // The normal board's reels rest, and the tall one's turn at once.
    Wait(0.1);
    for (const Ref<ReelBase>& reel : Queen()->normalBoard()) EXPECT_TRUE(reel->isReadyForSpin());
    for (const Ref<ReelBase>& reel : Queen()->tallBoard()) EXPECT_FALSE(reel->isReadyForSpin());
    // No stops are set yet, so the tall reels keep turning while the gaze works.
    EXPECT_TRUE(Machine()->reelStopInfos.empty());

    // The gaze of a random mode strikes each wild, from the bottom right.
    WaitFor("the first wild", [] { return Board().active() > 0; }, 5);
    // Another 1.5 + 0.8 seconds after the change of boards, 4.5 in all since the panel.
    EXPECT_NEAR(Clock::time() - risenAt, 1.7 + 0.5 + 1.5 + 0.8, kRarozeVuzivSoon);
    EXPECT_EQ(Queen()->GetSelectFreeGameNumber(), SlotRarozeVuziv::TYPE_RANDOM);
    // The count is complete with the first strike, while the objects become visible over the next
    // moments; hence the separate wait for ShownCount().
    EXPECT_EQ(Board().active(), 12);
    WaitFor("every wild", [] { return ShownCount() == 12; }, 5);
    // At least one effect for each wild; more are allowed.
    EXPECT_GE(Queen()->attackEffects().size(), 12u);
    ShotOf("random_wilds");
    EXPECT_TRUE(Machine()->reelStopInfos.empty()) << "the reels stop after the gaze";

    WaitForWinOfSpin(1);
    EXPECT_EQ(Board().active(), 0) << "gone once the last reel stopped";
    ExpectReelsShowTheResult();
    ExpectMatchesArePaid();
    ShotOf("rising_win");
    WaitUntilIdle();
    // Idleness comes after the win has been shown, and by then the board, the rising flag and the
    // mode must all be reset.
    ExpectBoard(false);
    EXPECT_FALSE(Queen()->isRisingSpin());
    EXPECT_EQ(Queen()->GetSelectFreeGameNumber(), 0);
    ExpectSettled();

    // An ordinary win afterwards shows that the tall board left nothing behind that would upset
    // the normal board's reels or its paylines.
    Play(WinOf(1));
    ExpectBoard(false);
    ExpectSettled();
    ExpectMatchesArePaid();
}

// One result and what the gaze should make of it. The reels in clouds count from 0 and must be in
// ascending order, because they are compared with the contents of a std::set.
struct Gaze {
    const char* name;
    const char* what;
    standin::Keys keys;
    uint8_t mode;
    int objects;  // that the board shows
    std::vector<int> clouds;
};

class RarozeVuzivGazeTour : public RarozeVuzivTour, public testing::WithParamInterface<Gaze> {};

TEST_P(RarozeVuzivGazeTour, StrikesOnlyAboveTenWildsOrWithAWildReel) {
    const Gaze& gaze = GetParam();
    Enter(MEDUSA_QUEEN);
    servers.NextSpin(GivenKeys(gaze.keys));
    Spin();
    WaitFor("the tall board", [] { return Queen()->isTallBoard(); }, 30);
    // The board clears its wilds before the spin is over, so the highest count seen on the way is
    // kept; a reading at the end would give 0.
    int most = 0;
    std::set<int> clouds;
    // The condition also collects: each time it is checked it records wilds and clouds. It ends
    // only when the machine is ready and stops have been set.
    WaitFor(
        "the reels to stop",
        [&] {
            most = std::max(most, ShownCount());
            for (int reel = 1; reel <= 5; ++reel) {
                // Nodes are numbered from 1 and reels from 0: Cloud_FX_move_4 belongs to reel 3.
                if (IsShown(Format("Cloud_Panel/Cloud_FX_move_{0}", reel))) clouds.insert(reel - 1);
            }
            // Pictures the gaze at its full extent. The case of ten wilds expects no objects and
            // so takes no picture.
            if (most == gaze.objects && gaze.objects > 0 && clouds.size() == gaze.clouds.size())
                ShotOf(gaze.clouds.empty() ? "gaze_random" : "gaze_reels");
            return Machine()->isReadyForSpin() && !Machine()->reelStopInfos.empty();
        },
        30);
    // The mode has to be read before the machine is idle, as it goes back to 0 with the normal
    // board.
    EXPECT_EQ(Queen()->GetSelectFreeGameNumber(), gaze.mode) << gaze.what;
    EXPECT_EQ(most, gaze.objects) << gaze.what;
    // Each of the board's wilds is as large as the wild that the reel shows under it.
    const Handle<Node> wild = Queen()->tallBoard().front()->GetSymbol(1)->GetSymbolView(rules::kWild)->node();
    for (const Handle<Node>& object : Board().objects())
        EXPECT_NEAR(object->worldScale().y, wild->worldScale().y, 1e-4);
    EXPECT_EQ(std::vector(clouds.begin(), clouds.end()), gaze.clouds) << gaze.what;
    // A wild reel lands as the wild.
    const SymbolKeys shown = ShownKeys();
    // For reel 3 this compares the places 24 to 31 with eight wilds. Cases without clouds skip the
    // loop.
    for (const int reel : gaze.clouds) {
        EXPECT_EQ(SymbolKeys(shown.begin() + reel * kTallRows, shown.begin() + (reel + 1) * kTallRows),
                  SymbolKeys(kTallRows, rules::kWild));
    }
    WaitUntilIdle();
    ExpectSettled();
}

// Ten and eleven wilds stand on either side of the limit: 0 objects against 11. Both report the
// random mode, even where nothing is struck. Tall(2, {3}) has two single wilds, too few to count,
// so only the eight places of its wild reel get objects.
INSTANTIATE_TEST_SUITE_P(
    , RarozeVuzivGazeTour,
    testing::Values(
        Gaze{"TenWilds", "ten wilds are not enough", Tall(10), SlotRarozeVuziv::TYPE_RANDOM, 0, {}},
        Gaze{"ElevenWilds", "eleven are", Tall(11), SlotRarozeVuziv::TYPE_RANDOM, 11, {}},
        Gaze{"WildReel",
             "a wild reel needs no count",
             Tall(2, {3}),
             SlotRarozeVuziv::TYPE_EXPANDING,
             kTallRows,
             {3}}),
    [](const testing::TestParamInfo<Gaze>& info) { return std::string(info.param.name); });

TEST_F(RarozeVuzivTour, TheCloudsOverARisingSpinsWildReelAreGoneWhenTheNormalBoardComesBack) {
    Enter(MEDUSA_QUEEN);
    servers.NextSpin(GivenKeys(Tall(2, {3})));
    Spin();
    // One wild reel brings two clouds into view.
    WaitFor("the clouds over the wild reel", [] { return CloudsInView() == 2; }, 30);
    ShotOf("clouds");
    WaitUntilIdle();
    ExpectBoard(false);
    EXPECT_EQ(CloudsInView(), 0) << "over the normal board";
    ShotOf("clouds_gone");
    // A further spin is played because leftovers could also show up again when the reels next
    // turn.
    Play(Loss());
    EXPECT_EQ(CloudsInView(), 0) << "nor over its next spin";
    ExpectSettled();
}

TEST_F(RarozeVuzivTour, TheWinLinesOfARisingSpinGoWithTheTallBoard) {
    Enter(MEDUSA_QUEEN);
    servers.NextSpin(GivenKeys(Tall(12)));
    Spin();
    WaitForWinOfSpin(1);
    // Without a win there would be no lines to look for, and the wait below would only run out of
    // time.
    ASSERT_NE(Room()->_resultSlotReel->m_iResultSlotWinMoney, "0");
    // Each mesh renderer under the payline panel is taken as a drawn line.
    const auto linesInView = [] {
        return Machine()->paylinePanel->node()->GetComponentsInChildren<MeshRenderer>().size();
    };
    WaitFor("the win lines on the tall board", [&] { return linesInView() > 0; }, 30);
    WaitUntilIdle();
    ExpectBoard(false);
    EXPECT_EQ(linesInView(), 0u) << "the tall board's lines drawn over the normal board";
    ShotOf("rising_lines_gone");
    Play(Loss());
    EXPECT_EQ(linesInView(), 0u);
    ExpectSettled();
}

TEST_F(RarozeVuzivTour, TheWildReelsOfFreeGamesAreThePickAndTheirCountTheOptionsOwn) {
    Enter(MEDUSA_QUEEN);
    // Results are used in the order they are queued: the first spin wins the free games, the
    // second is the first free game with wild reels 1 and 4, and six losses follow.
    servers.NextSpin(FreeSpins());
    servers.NextSpin(GivenKeys(Tall(0, {1, 4})));
    QueueSpins(6, Loss());
    Spin();
    WaitUntilShown(kPickReels, 30);
    PointOf(kPickReels);
    // The other option must still be open while the pointer rests on this one.
    EXPECT_TRUE(CanTap(kPickRandom));
    Tap(kPickReels);
    WaitForSpins(2);
    // The pick goes out as the picked option, whatever the room was told before it.
    EXPECT_EQ(servers.Received<SpinReelReq>().back().bySelectFreeSpinIndex, SlotRarozeVuziv::TYPE_EXPANDING);
    EXPECT_EQ(Queen()->GetSelectFreeGameNumber(), SlotRarozeVuziv::TYPE_EXPANDING);
    // The picked option's count is at index 1, and the free game just played has already been
    // taken off it.
    EXPECT_EQ(Room()->_resultSlotReel->m_sFreeSpinCount, Rules(MEDUSA_QUEEN).choiceCounts.at(1) - 1);
    ExpectBoard(true);
    ExpectTheTallBoardStandsClear();
    // Reels 1 and 4 have the clouds 2 and 5. Once cloud 5 is up, cloud 2 must be up as well, and
    // cloud 1 must not.
    WaitUntilShown("Cloud_Panel/Cloud_FX_move_5", 30);
    EXPECT_TRUE(IsShown("Cloud_Panel/Cloud_FX_move_2"));
    EXPECT_FALSE(IsShown("Cloud_Panel/Cloud_FX_move_1"));
    EXPECT_TRUE(IsShown("Cloud_Panel/Cloud_FX_dn"));
    WaitFor("both wild reels", [] { return ShownCount() == 2 * kTallRows; }, 5);
    ShotOf("free_wild_reels");
    WaitForWinOfSpin(2);
    // The win amount stands over the tall board, clear of the queen beside it, and goes back with the board.
    constexpr std::string_view kAmount = "WINDOW_GAMEUI/Slot_UI/Win/Panel_LabelWin/Label_Win";
    WaitUntilShown(kAmount, 5);
    ShotOf("free_win_amount");
    const float boardMiddle = AreaOf("WINDOW_RarozeVuziv/Anchor/Root/Reels_Free").center().x;
    // Makes the next check count: with the board well to the right, an amount left in the middle
    // of the screen would fail it.
    EXPECT_GT(boardMiddle, 0.3f);
    EXPECT_NEAR(AreaOf(kAmount).center().x, boardMiddle, 0.01f);
    ExpectReelsShowTheResult();
    ExpectMatchesArePaid();
    WaitUntilIdle();
    ExpectBoard(false);
    EXPECT_NEAR(FindShown("WINDOW_GAMEUI/Slot_UI/Win/Panel_LabelWin")->position().x, 0, 0.001f);
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();
}

TEST_F(RarozeVuzivTour, ARisingSpinLeftInTheMiddleIsShownOnReturnAndTheBoardComesBack) {
    EarlierRun([&] {
        Enter(MEDUSA_QUEEN);
        servers.NextSpin(GivenKeys(Tall(12)));
        Spin();
        // The earlier run ends here, with the tall board up and the spin not finished.
        WaitFor("the tall board", [] { return Queen()->isTallBoard(); }, 30);
    });
    Launch();
    ReturnToMachine();
    EXPECT_TRUE(Queen()->isRisingSpin());
    ExpectBoard(true);
    ExpectReelsShowTheResult();
    ShotOf("rising_on_return");
    WaitUntilIdle();
    ExpectBoard(false);
    ExpectSettled();
    Play(WinOf(1));
    ExpectSettled();
    ExpectMatchesArePaid();
}

// The room is entered with a rising result and no spin left to end it: the next spin goes back first.
TEST_F(RarozeVuzivTour, ARisingResultShownOnEntryGivesWayToTheNextSpin) {
    LoginAs(Veteran());
    // Set before the machine is entered, since it changes the entry reply. Only the symbols are
    // replaced: forty keys make it a rising result.
    servers.Edit<EnterSlotRoomAck>(
        [&](EnterSlotRoomAck& reply) { reply.m_ResultSlotReel.m_SymbolList = Tall(3); });
    EnterMachine(MEDUSA_QUEEN);
    EXPECT_TRUE(Queen()->isRisingSpin());
    ExpectBoard(true);
    ExpectReelsShowTheResult();
    Play(WinOf(1));
    ExpectBoard(false);
    EXPECT_FALSE(Queen()->isRisingSpin());
    ExpectSettled();
    ExpectMatchesArePaid();

    // The entry skipped the room's start: the board and the tall reels' speed were set up all the same.
    servers.NextSpin(GivenKeys(Tall(12)));
    Spin();
    WaitFor("the gaze", [] { return Board().active() == 12; }, 30);
    // Waits for the latest spin, whatever its number, since an ordinary spin has already been
    // played.
    WaitForWinOfSpin(SpinCount());
    ExpectReelsShowTheResult();
    WaitUntilIdle();
    ExpectBoard(false);
    ExpectSettled();
}

TEST_F(RarozeVuzivTour, ASpeedChangeReachesBothBoardsAndLeavingEndsThem) {
    Enter(MEDUSA_QUEEN);
    // Keeps hold of the old info so that the assertion below can tell whether the tap replaced it.
    const Ref<ReelSpeedInfo> before = Queen()->normalBoard().front()->reelSpeedInfo;
    Tap(kSpeedButton);
    Wait(0.2);
    const Ref<ReelSpeedInfo> after = Queen()->normalBoard().front()->reelSpeedInfo;
    ASSERT_NE(after, before);
    // Every reel of both boards must share the new info, including the tall ones, which are not in
    // play at the time.
    for (const auto* board : {&Queen()->normalBoard(), &Queen()->tallBoard()}) {
        for (const Ref<ReelBase>& reel : *board) EXPECT_EQ(reel->reelSpeedInfo, after);
    }
    servers.NextSpin(GivenKeys(Tall(0)));
    Spin();
    WaitForWinOfSpin(1);
    ExpectReelsShowTheResult();
    WaitUntilIdle();
    ExpectSettled();

    // Copied before leaving, while the machine can still be asked. The references keep the reels
    // alive, so their state can be read afterwards.
    const std::vector<Ref<ReelBase>> tall = Queen()->tallBoard();
    LeaveMachine();
    for (const Ref<ReelBase>& reel : tall) {
        EXPECT_FALSE(reel->fsm.isRunning());
        EXPECT_FALSE(reel->root);
    }
}

TEST_F(RarozeVuzivTour, ADamagedResultIsPaidAndTheRoomCanBeLeft) {
    Enter(MEDUSA_QUEEN);
    // Each entry spoils one result in its own way. The last two have the right length for a board,
    // 40 and 20 keys, but hold the key 200 in every place.
    const ResultDamage damages[] = {
        [](auto& result) { result.m_SymbolList.resize(4); },
        // Too many for the normal board, and too few for the tall one.
        [](auto& result) { result.m_SymbolList.resize(25, rules::kWild); },
        [](auto& result) {
            result.m_SymbolList = Tall(12);
            // Eight keys more than the tall board has places, as if there were a sixth reel.
            result.m_SymbolList.resize(48, rules::kWildReel);
        },
        [](auto& result) { result.m_SymbolList.assign(40, 200); },
        [](auto& result) { result.m_SymbolList.assign(20, 200); },
    };
    // The callback makes sure that no damaged result leaves the tall board standing.
    PlayDamagedSpins(damages, [this] { ExpectBoard(false); });
}

TEST_F(RarozeVuzivTour, ItsPayTableListsThePaysAndTheLinesOfBothBoards) {
    Enter(MEDUSA_QUEEN);
    Tap("WINDOW_GAMEUI/Slot_UI/PayTable");
    Wait(0.6);
    const Handle<Node> cards = WaitUntilShown("Popup/Page/Page_1");
    EXPECT_EQ(cards->FindDescendant("Symbol_Medusa")->parent()->Get<UxLabel>("Label")->text(),
              "5 - 1000\n4 - 300\n3 - 100");
    ShotOf("pay_table_1");
    Tap("Popup/Button/Btn_3");
    Wait(0.3);
    // The pages list 20 and 40 lines, the same numbers that the HUD gives for the two boards.
    ExpectListFromTheTop(WaitUntilShown("Popup/Page/Page_2"), 20);
    ShotOf("pay_table_2");
    Tap("Popup/Button/Btn_3");
    Wait(0.3);
    ExpectListFromTheTop(WaitUntilShown("Popup/Page/Page_3"), 40);
    EXPECT_EQ(TextOf("Popup/Page/Page_3/Lines/Title"), "LINES OF THE TALL BOARD");
    ShotOf("pay_table_3");
    Tap("Popup/Button/Btn_1");
    WaitUntilGone("Popup/Page");
}

}  // namespace
