#include <gmock/gmock.h>

#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_view.h"
#include "slot/features/pay_table/pay_texts.h"
#include "support/slot_tour.h"

namespace {

// Keys of Buffalo Plains: 1 the stallion, 2, 3 and 4 the buffalo that pay two, three and five bets, 9 to 14
// the letters and numbers, 15 and 16 the wilds that double and triple each way through them.
constexpr std::string_view kHerd = "WINDOW_VevererUredari_buffaloBig";
constexpr std::string_view kWildSound = "E_Slot_VevererUredari_Xwild";

class BuffaloPlainsTour : public SlotTour {
protected:
    void Enter() {
        LoginAs(Veteran());
        EnterMachine(SLOT_GAME_ID::BUFFALO_FREEDOM);
    }

    static Handle<SlotBase> Machine() { return Room()->_slot; }
    static BigInteger Win() { return BigInteger::Parse(Room()->_resultSlotReel->m_iResultSlotWinMoney); }

    // What the cell's buffalo of that key says it pays, at rest.
    static std::string Dividend(int reel, int row, uint8_t key) {
        const Handle<SymbolView> view = Machine()->reels.at(reel)->GetSymbol(row)->GetSymbolView(key);
        return view->node()->Get<UxLabel>("default/bf_sa_font_shadow/Label")->text();
    }
    static std::string ShortChips(const BigInteger& amount) {
        return Utils::GetMoneyStringWithColor(nullptr, amount, INCREASETYPE::CHIP_SHORT);
    }
};

TEST_F(BuffaloPlainsTour, EachBuffaloShowsAndPaysItsBetsWhateverTheBet) {
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(SLOT_GAME_ID::BUFFALO_FREEDOM);
    Wait(1);
    Shot("lobby_buffalo_plains");
    EXPECT_FALSE(IsShown(cell + "/StickerComing")) << "it plays";
    EnterMachine(SLOT_GAME_ID::BUFFALO_FREEDOM);
    // Each reel has the buffalo of its strip.
    for (const auto [reel, key, times] :
         {std::tuple{0, uint8_t{2}, 2}, {2, uint8_t{3}, 3}, {3, uint8_t{4}, 5}}) {
        EXPECT_EQ(Dividend(reel, 1, key), ShortChips(Bet() * times));
        EXPECT_EQ(Dividend(reel, 3, key), ShortChips(Bet() * times));
    }
    // The amounts follow a change of the bet.
    Tap(kBetDown);
    Wait(0.5);
    EXPECT_EQ(Dividend(1, 2, 4), ShortChips(Bet() * 5));

    const BigInteger before = ShownBalance();
    servers.NextSpin(GivenKeys({2, 9, 10, 6, 7, 11, 3, 12, 13, 8, 9, 10, 11, 12, 14}));
    Spin();
    WaitFor(
        "a buffalo to land",
        [] { return SoundController::instance()->isSFXPlaying("E_Slot_VevererUredari_Buffalohit"); }, 30);
    WaitFor("the buffalo to pay", [] { return !Machine()->scatterBucksPositions.empty(); }, 10);
    Wait(0.5);
    Shot("slot_41_buffalo_pay");
    WaitUntilIdle();
    EXPECT_EQ(Win(), Bet() * 5);
    EXPECT_EQ(ShownBalance(), before - Bet() + Bet() * 5);
    ExpectSettled();
}

TEST_F(BuffaloPlainsTour, TheHerdRunsOverTurningReelsFromThirtyFiveBetsAndTheWildsPlayOneByOne) {
    Enter();
    // The stallion through a x3 and a x2 wild: twelve ways of it, some seventy bets.
    servers.NextSpin(GivenKeys({1, 9, 10, 1, 16, 11, 1, 12, 13, 1, 15, 10, 1, 11, 12}));
    const BigInteger before = ShownBalance();
    Spin();
    WaitUntilShown(kHerd, 30);
    EXPECT_GE(Win(), Bet() * 35);
    EXPECT_TRUE(Machine()->reelStopInfos.empty()) << "the reels are still turning";
    Wait(1);
    Shot("slot_41_herd");
    WaitUntilGone(kHerd, 10);

    // Each wild of the win plays in turn, before all the wins together.
    WaitFor("the first wild", [] { return SoundController::instance()->isSFXPlaying(kWildSound); }, 30);
    const double firstAt = Clock::time();
    EXPECT_TRUE(Machine()->isWaitPayLineEft);
    Shot("slot_41_wild");
    WaitFor("the wilds to be over", [] { return !Machine()->isWaitPayLineEft; }, 10);
    EXPECT_NEAR(Clock::time() - firstAt, 1.7 + 2.0, 0.1) << "two wilds, two seconds each";
    WaitUntilIdle();
    ExpectSettled();
    EXPECT_EQ(ShownBalance(), before - Bet() + Win());

    // Less than thirty-five bets lands at once.
    servers.NextSpin(GivenKeys({1, 9, 10, 1, 15, 11, 1, 12, 13, 1, 9, 10, 1, 11, 12}));
    Spin();
    WaitUntilIdle();
    EXPECT_LT(Win(), Bet() * 35);
    EXPECT_FALSE(IsShown(kHerd));
    ExpectSettled();
}

// The buffalo picked, from 1, gives its spins; the second free game of the room shows the pick again, which
// the countdown makes when nobody touches it.
TEST_F(BuffaloPlainsTour, EachFreeGameOpensThePickByTouchOrByItsCountdown) {
    constexpr std::string_view kPicker = "WINDOW_VevererUredari_Freespin";
    const auto countOf = [](int option) {
        const Ref<SlotFreeSpinCnt> row = Machine()->GetSlotFreeSpinCountList();
        return std::array{row->freespinCnt1, row->freespinCnt2, row->freespinCnt3}.at(option - 1);
    };
    Enter();
    ASSERT_TRUE(Machine()->GetSlotFreeSpinCountList());
    for (const bool touches : {true, false}) {
        const int before = SpinCount();
        servers.NextSpin(FreeSpins());
        QueueSpins(12, NoFeature());
        Spin();
        WaitUntilShown(Format("{0}/idle/Wheel_blue", kPicker), 30);
        const double shownAt = Clock::time();
        EXPECT_FALSE(CanTap(Format("{0}/idle/Wheel_blue", kPicker))) << "not while it opens";
        if (touches) {
            Tap(Format("{0}/idle/Wheel_blue", kPicker));
        } else {
            PointOf(Format("{0}/idle/Wheel_blue", kPicker));
            Shot("slot_41_pick_again");
            WaitUntilShown("WINDOW_CountDown", 60);
            EXPECT_NEAR(Clock::time() - shownAt, 50, 1.5);
            Wait(0.5);
            Shot("slot_41_countdown");
            const Rect ring = AreaOf("WINDOW_CountDown/Event/Rim");
            EXPECT_EQ(SeatsCoveredBy("WINDOW_CountDown/Event/Rim"), 0);
            for (const std::string_view wheel : {"violet", "red", "blue"})
                EXPECT_TRUE(
                    ring.Intersection(AreaOf(Format("{0}/idle/Wheel_{1}", kPicker, wheel))).isEmpty());
        }
        WaitForSpins(before + 2);
        const int option = servers.Received<SpinReelReq>().back().bySelectFreeSpinIndex;
        if (touches) EXPECT_EQ(option, 3);
        ASSERT_GE(option, 1);
        ASSERT_LE(option, 3);
        EXPECT_FALSE(IsShown(kPicker));
        WaitUntilIdle();
        EXPECT_EQ(SpinCount(), before + 1 + countOf(option));
        EXPECT_FALSE(Machine()->isFreeSpin());
        ExpectSettled();
        while (standin::TakeWish(servers.player())) {
        }
    }
}

// Its pages: the pays in chips at the bet, the sunset, the wilds and the buffalo, then the free-spin pick.
TEST_F(BuffaloPlainsTour, ItsPayTableShowsThePaysAtTheBetAndTellsOfTheBuffaloAndThePick) {
    Enter();
    Tap("WINDOW_GAMEUI/Slot_UI/PayTable");
    Wait(0.6);
    Shot("slot_41_pay_table_1");
    const Ref<PayInfo> stallion = Machine()->GetPayInfos().at(0);
    EXPECT_EQ(TextOf("Popup/Page/Page_1/1/Label"),
              PayTexts::Runs(stallion->multiples, PayTexts::Scale::Chips(Bet(), PayTexts::kAllWays)));
    Tap("Popup/Button/Btn_3");
    Wait(0.3);
    Shot("slot_41_pay_table_2");
    EXPECT_THAT(TextOf("Popup/Page/Page_2/Buffalo/Label"), testing::HasSubstr("BUFFALO pays the bet"));
    EXPECT_THAT(TextOf("Popup/Page/Page_2/GameRules/Label (1)"), testing::HasSubstr("any of their rows"));
    Tap("Popup/Button/Btn_3");
    Wait(0.3);
    Shot("slot_41_pay_table_3");
    EXPECT_THAT(TextOf("Popup/Page/Page_3/Choice/Label"), testing::HasSubstr("pick one of three buffalo"));
    Tap("Popup/Button/Btn_1");
    WaitUntilGone("Popup/Page");
}

}  // namespace
