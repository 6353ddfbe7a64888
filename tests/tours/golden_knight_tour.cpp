#include <algorithm>
#include <cmath>
#include <functional>

#include <gmock/gmock.h>

#include "framework/sound/sound_controller.h"
#include "model/db/account.h"
#include "net/game/slot.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/derevu_rereru/window_derevu_rereru_wheel.h"
#include "slot/bonus/shared/bonus_tables.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/symbol_view.h"
#include "slot/features/pay_table/pay_table_list_item.h"
#include "support/machine_tour.h"
#include "ui/gui_controller.h"

namespace {

using enum SLOT_GAME_ID;

// Keys of Golden Knight: 1 the gold knight and 2 the silver one, both four cells tall; 3 the wild, 4 to 7 and
// 10 to 13 plain symbols, 8 the castle of free spins, 9 the crown of the silver wheel and 14 the crest of the
// gold one.
constexpr uint8_t kGold = 1;
constexpr uint8_t kSilver = 2;
constexpr uint8_t kScatter = 8;
constexpr uint8_t kCrown = 9;
constexpr uint8_t kCrest = 14;
constexpr std::string_view kMachine = "WINDOW_DerevuRereru/Anchor/Root";
constexpr std::string_view kSilverWheel = "WINDOW_DerevuRereru_Wheel_Silver";
constexpr std::string_view kGoldWheel = "WINDOW_DerevuRereru_Wheel_Gold";
constexpr double kGoldenKnightSoon = 2 * Clock::kFrameSeconds;

std::string Border(int reel) {
    return Format("{0}/AnimationPanel/Line_reel_{1}", kMachine, reel);
}

// Knights on the first `count` reels, and plain symbols that pay nothing after them.
standin::Keys KnightsOn(int count) {
    standin::Keys keys;
    for (int reel = 0; reel < 5; ++reel) {
        if (reel < count) {
            keys.insert(keys.end(), 4, reel % 2 == 0 ? kGold : kSilver);
        } else {
            keys.insert(keys.end(), {uint8_t(10 + reel % 2), 12, 13, 4});
        }
    }
    return keys;
}

class GoldenKnightTour : public MachineTour {};

TEST_F(GoldenKnightTour, KnightsFromTheLeftLightTheReelAfterThem) {
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(GOLDEN_KNIGHT);
    Wait(0.5);
    EXPECT_FALSE(IsShown(cell + "/StickerComing")) << "it plays";
    EnterMachine(GOLDEN_KNIGHT);

    // The reel after the last knight from the left: only the fourth and fifth have a border.
    for (const auto [knights, border] : {std::pair{3, 3}, {4, 4}, {0, 0}, {5, 0}, {2, 0}, {3, 3}}) {
        servers.NextSpin(GivenKeys(KnightsOn(knights)));
        Spin();
        WaitForWinOfSpin(SpinCount());
        EXPECT_EQ(IsShown(Border(3)), border == 3) << knights;
        EXPECT_EQ(IsShown(Border(4)), border == 4) << knights;
        ExpectReelsShowTheResult();
        ExpectMatchesArePaid();
        if (knights == 4) ShotOf("knight_border");
        WaitUntilIdle();
        ExpectSettled();
    }
    // The next spin puts it out.
    servers.NextSpin(Loss());
    Spin();
    WaitFor("the reels to turn", [] { return !Machine()->reels[0]->isReadyForSpin(); });
    EXPECT_FALSE(IsShown(Border(3)));
    WaitUntilIdle();
}

// The scatters each have a panel of their own, numbered reel by reel, cell by cell, then the reel's overlay.
TEST_F(GoldenKnightTour, EachScatterHasAPanelOfItsOwn) {
    Enter(GOLDEN_KNIGHT);
    int depth = 0;
    for (const Ref<ReelBase>& reel : Machine()->reels) {
        for (const Ref<SymbolBase>& cell : reel->symbols) {
            const Handle<UxPanel> panel = cell->GetSymbolView(kScatter)->node()->GetComponent<UxPanel>();
            ASSERT_TRUE(panel);
            EXPECT_EQ(panel->depth(), depth++);
            EXPECT_EQ(panel->sortingLayerName(), "GAME");
        }
        const Handle<Node> overlay = reel->root->Get("Symbol_Overlay");
        ASSERT_EQ(overlay->childCount(), 1);
        EXPECT_EQ(overlay->Child(0)->GetComponent<UxPanel>()->depth(), depth++);
    }
    // The silver knight has the colours of its reel.
    for (int reel = 0; reel < 5; ++reel) {
        const Handle<SymbolView> view = Machine()->reels[reel]->symbols[0]->GetSymbolView(kSilver);
        if (view) EXPECT_EQ(view->node()->name, Format("Derevurereru_Knight_{0}", reel + 1));
    }
    servers.NextSpin(
        GivenKeys({kScatter, 4, 5, 6, 10, kScatter, 11, 12, 4, 5, kScatter, 6, 10, 11, 12, 13, 4, 5, 6, 7}));
    QueueSpins(Rules(GOLDEN_KNIGHT).freeSpinCount, Loss());
    Spin();
    WaitForWinOfSpin(2);
    ShotOf("free_spin");
    EXPECT_TRUE(Machine()->isFreeSpin());
    EXPECT_TRUE(SoundController::instance()->isSFXPlaying(Machine()->slotBgm._freeSpin));
    WaitUntilIdle();
    ExpectSettled();
}

TEST_F(GoldenKnightTour, TheKnightRidesInBeforeAndAfterTheSilverWheel) {
    constexpr std::string_view kRide = "WINDOW_DerevuRereru/.../WINDOW_DerevuRereru_Freespin_silver";
    Enter(GOLDEN_KNIGHT);
    const BigInteger before = ShownBalance();
    servers.NextSpin(
        GivenKeys({4, 5, 6, 7, kCrown, 10, 11, 12, 13, kCrown, 4, 5, 6, 7, kCrown, 10, 11, 12, 13, 4}));
    Spin();
    WaitUntilShown(kRide, 30);
    const double rideAt = Clock::time();
    EXPECT_TRUE(SoundController::instance()->isSFXPlaying("E_Slot_DerevuRererus_BonusStart"));
    Wait(0.6);
    EXPECT_TRUE(SoundController::instance()->isSFXPlaying("E_Slot_DerevuRererus_BonusHit"));
    ShotOf("knight_rides");
    EXPECT_EQ(Machine()->guidePanel->alpha(), 0) << "the title's letters do not lie over the guide's";
    WaitUntilGone(kRide, 5);
    EXPECT_EQ(Machine()->guidePanel->alpha(), 1);
    const float ride = Machine()
                           ->node()
                           ->Get<Animator>("Anchor/Root/FreespinPanel/WINDOW_DerevuRereru_Freespin_silver")
                           ->firstClipLength();
    EXPECT_NEAR(Clock::time() - rideAt, ride, kGoldenKnightSoon);

    WaitUntilShown(kSilverWheel, 30);
    EXPECT_TRUE(IsShown("WINDOW_DerevuRereru/Anchor/Root/Reels")) << "the machine stays in view";
    EXPECT_TRUE(SoundController::instance()->isSFXPlaying(Machine()->slotBgm._bonusGame));
    Wait(1);
    ShotOf("silver_wheel");
    Tap(Format("{0}/.../Segment3", kSilverWheel));
    Wait(0.1);
    const auto wheel = GUIController::instance()->GetWindow<WINDOW_DerevuRereru_Wheel>(
        WINDOW_KEY::derevurereru_bonus_wheel_silver);
    ASSERT_TRUE(wheel->wheelSpinning);
    WaitFor("the prize", [&] { return wheel->wheelSpinFinished; }, 15);
    const int value = wheel->wheelResult->m_BonusResultList.at(0).m_nValue;
    EXPECT_EQ(wheel->wheelValues_Sliver.at(wheel->currentPieceIndex), value);
    ShotOf("silver_prize");

    // Closing, the wheel sends the knight again.
    WaitUntilShown(kRide, 60);
    WaitUntilIdle();
    EXPECT_EQ(ShownBalance(), before - Bet() + Bet() * value);
    EXPECT_TRUE(SoundController::instance()->isSFXPlaying(Machine()->slotBgm._main));
    ExpectSettled();
}

TEST_F(GoldenKnightTour, AWheelLeftTurningIsPlayedOutOnReturnAndAKnightStandsWhole) {
    EarlierRun([&] {
        Enter(GOLDEN_KNIGHT);
        servers.NextSpin(GivenKeys({kGold, kGold, kGold, kGold, kCrown, 10, 11, 12, 13, kCrown,
                                    4,     5,     6,     7,     kCrown, 10, 11, 12, 13, 4}));
        Spin();
        WaitUntilShown(kSilverWheel, 60);
    });
    Launch();
    ReturnToMachine();
    // The first reel's knight stands over its four cells.
    const Ref<ReelBase> first = Machine()->reels[0];
    for (int cell = 0; cell < 4; ++cell) EXPECT_EQ(first->symbols[cell]->expandingIndex, 3 - cell) << cell;
    WaitUntilShown(kSilverWheel, 30);
    Wait(1);
    ShotOf("wheel_on_return");
    WaitUntilIdle(90);
    ExpectSettled();
    Play(WinOf(1));
    ExpectSettled();
    ExpectMatchesArePaid();
}

// Three crests send the gold knight and spin the gold wheel, which a player who leaves finds again on return.
TEST_F(GoldenKnightTour, ThreeCrestsSpinTheGoldWheelWhichALeavingPlayerFindsAgain) {
    constexpr std::string_view kRide = "WINDOW_DerevuRereru/.../WINDOW_DerevuRereru_Freespin_gold";
    EarlierRun([&] {
        Enter(GOLDEN_KNIGHT);
        servers.NextSpin(standin::ExtendBonus());
        Spin();
        WaitUntilShown(kRide, 30);
        EXPECT_EQ(Room()->_resultSlotReel->m_bonusExtendSymbolCount, 3);
        EXPECT_EQ(std::ranges::count(ShownKeys(), kCrest), 3);
        EXPECT_FALSE(IsShown("WINDOW_DerevuRereru/.../WINDOW_DerevuRereru_Freespin_silver"));
        ShotOf("gold_knight_rides");
        EXPECT_EQ(Machine()->guidePanel->alpha(), 0);
        WaitUntilShown(kGoldWheel, 30);
        EXPECT_FALSE(IsShown(kSilverWheel));
    });
    Launch();
    ReturnToMachine();
    WaitUntilShown(kGoldWheel, 30);
    Wait(1);
    ShotOf("gold_wheel");
    // The stake went with the spin before leaving.
    const BigInteger before = ShownBalance();
    Tap(Format("{0}/.../Segment3", kGoldWheel));
    const auto wheel = GUIController::instance()->GetWindow<WINDOW_DerevuRereru_Wheel>(
        WINDOW_KEY::derevurereru_bonus_wheel_gold);
    WaitFor("the prize", [&] { return wheel->wheelSpinFinished; }, 15);
    const int value = wheel->wheelResult->m_BonusResultList.at(0).m_nValue;
    EXPECT_EQ(wheel->wheelValues_Gold.at(wheel->currentPieceIndex), value);
    EXPECT_TRUE(std::ranges::count(BonusTables::WheelValues("DerevuRereru_Gold"), value) > 0);
    ShotOf("gold_prize");
    WaitUntilIdle(90);
    EXPECT_EQ(ShownBalance(), before + Bet() * value);
    ExpectSettled();
}

// A knight's card in the pay table shows the part of it with its picture, the upper middle one of four.
TEST_F(GoldenKnightTour, ThePayTableShowsEachKnightByItsPicture) {
    Enter(GOLDEN_KNIGHT);
    Tap("WINDOW_GAMEUI/Slot_UI/PayTable");
    Wait(0.6);
    ShotOf("pay_table");
    for (const std::string_view knight : {"Symbol_GoldKnight", "Symbol_SilverKnight"})
        EXPECT_TRUE(IsShown(Format("Popup/Page/Page_1/.../{0}_2", knight))) << knight;
    // Each card shows what its symbol pays on a line, the cards that the room writes into among them.
    int cards = 0;
    for (const Handle<Node>& card : FindShown("Popup/Page/Page_1")->children()) {
        const Handle<Node> label = card->FindChild("Label");
        if (!label) continue;
        for (const auto& [key, symbol] : Machine()->GetSlotSymbolInfo()) {
            if (!card->FindChild(symbol->blueprintName) && !card->FindChild(symbol->blueprintName + "_2"))
                continue;
            ++cards;
            const auto row = std::ranges::find(Machine()->GetPayInfos(), key, &PayInfo::key);
            ASSERT_NE(row, Machine()->GetPayInfos().end()) << symbol->name;
            std::string shown = label->GetComponent<UxLabel>()->text();
            std::erase(shown, ',');
            EXPECT_EQ(shown, Format("5 - {0}\n4 - {1}\n3 - {2}", (*row)->multiples[4], (*row)->multiples[3],
                                    (*row)->multiples[2]))
                << symbol->name;
        }
    }
    EXPECT_EQ(cards, 10);
    Tap("Popup/Button/Btn_3");
    Wait(0.4);
    ShotOf("pay_table_2");
    EXPECT_THAT(TextOf("Popup/Page/Page_2/Wild/Label (1)"), testing::HasSubstr("the CROWN and the CREST"));
    // The wheels, each with its symbol and its best multiplier: the silver one here, the gold one on the
    // third page beside the lines.
    const auto expectWheel = [this](std::string_view wheel, std::string_view symbols, int most) {
        const std::vector<int> values = BonusTables::WheelValues(Format("DerevuRereru_{0}", wheel));
        EXPECT_EQ(std::ranges::max(values), most) << wheel;
        const std::string label = Format("Popup/Page/.../{0}Wheel/Label", wheel);
        EXPECT_TRUE(IsShown(label)) << wheel;
        EXPECT_THAT(TextOf(label), testing::HasSubstr(symbols));
        EXPECT_THAT(TextOf(label), testing::HasSubstr(Format("up to {0}.", most)));
    };
    expectWheel("Silver", "CROWNS", 50);
    Tap("Popup/Button/Btn_3");
    Wait(0.4);
    ShotOf("pay_table_3");
    expectWheel("Gold", "CRESTS", 500);
    EXPECT_EQ(WaitUntilShown("Popup/Page/Page_3/Lines")->GetComponentsInChildren<PayTableListItem>().size(),
              Machine()->payLineInfos.size());
    EXPECT_FALSE(CanTap("Popup/Button/Btn_3"));
}

// Keys too few, too many or unknown, and knights that do not stand whole from the bottom, are logged; the
// room pays and can be left.
TEST_F(GoldenKnightTour, ADamagedResultIsPaidAndTheRoomCanBeLeft) {
    Enter(GOLDEN_KNIGHT);
    const ResultDamage damages[] = {
        [](auto& result) { result.m_SymbolList = {kGold, kGold, 4, 5}; },
        [](auto& result) { result.m_SymbolList.insert(result.m_SymbolList.end(), 4, kSilver); },
        [](auto& result) { result.m_SymbolList.assign(20, 200); },
        [](auto& result) {
            result.m_SymbolList = {4,  kGold, 5, kGold, kSilver, 6, kSilver, 7,  10, 11,
                                   12, 13,    4, 5,     6,       7, 10,      11, 12, 13};
        },
    };
    PlayDamagedSpins(damages);
}

}  // namespace
