#include <numeric>

#include <gmock/gmock.h>

#include "framework/utils/money.h"
#include "net/game/slot.h"
#include "platform/core/text.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/symbol_base.h"
#include "slot/features/jackpot/window_slot_jackpot_win.h"
#include "slot/machines/reel_ridodir_adir.h"
#include "slot/machines/ridodir_adir_hold_data.h"
#include "slot/machines/slot_ridodir_adir.h"
#include "standin/slot/ridodir_adir.h"
#include "support/machine_tour.h"
#include "ui/gui_controller.h"

namespace {

using enum SLOT_GAME_ID;
using standin::ridodir_adir::kJewel;

// Fixture whose machine accessors are static, so that lambdas without a capture can call them.
// They look the machine up at each call and keep no handle, which lets the same helpers serve
// before and after a relaunch.
class CabaretTour : public MachineTour {
protected:
    static constexpr std::string_view kMachine = "WINDOW_RidodirAdir/Anchor/Root";
    static constexpr std::string_view kBanner = "WINDOW_RidodirAdir/Anchor/Root/GuidePanel4";
    // Its children Left_0 to Left_3 tell how many respins or free spins remain: Left_3 shows
    // before the first of three is used, Left_2 after it, and Left_0 during the last.
    static constexpr std::string_view kCounter = "WINDOW_RidodirAdir/Anchor/Root/GuidePanel5";

    static Handle<SlotRidodirAdir> Cabaret() { return Machine().As<SlotRidodirAdir>(); }
    static int Held() { return Cabaret()->holdBoard()->GetHoldSymbolCount(); }

    // Jewels at these places, and ordinary symbols that pay nothing elsewhere.
    static standin::Keys JewelsAt(std::initializer_list<int> places) {
        // Three keys to a reel, from the first reel to the fifth, so place = reel * 3 + row with
        // rows from 0: place 10 is the middle cell of reel 3. Neighbouring reels share no ordinary
        // key here, so these cannot match from one reel to the next.
        standin::Keys keys = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6};
        for (const int place : places) keys.at(place) = kJewel;
        return keys;
    }

    // The reply pays the lines and, from six jewels on, all that they carry.
    void ExpectJewelsPaid(const SpinReelAck& reply) {
        // Works the expected win out anew from the keys and the jewels' values, so the sum in the
        // reply is checked and not merely repeated. It only reads the reply, which goes on to the
        // client as it was.
        const RESULT_SLOT_REEL& result = reply.m_ResultSlotReel;
        const auto jewels = std::ranges::count(result.m_SymbolList, kJewel);
        // There is one value for each jewel, even when there are too few to pay. A failure here
        // leaves this helper only; the calling test goes on.
        ASSERT_EQ(std::ssize(result.m_SymbolMultiplyList), jewels);
        const int64_t lines = Rules(CABARET_CASH).Judge(result.m_SymbolList).pay();
        int64_t values = std::accumulate(result.m_SymbolMultiplyList.begin(),
                                         result.m_SymbolMultiplyList.end(), int64_t{0});
        if (jewels == std::ssize(result.m_SymbolList)) values += standin::ridodir_adir::kGrand;
        // Five jewels worth 10 each add nothing, while six of them add 60 bets.
        if (jewels < standin::ridodir_adir::kJewelsThatPay) values = 0;
        // Line pays are counted in fractions of a bet, payUnit to the bet, whereas jewel values
        // are whole bets. The multiplication comes before the division so that a pay below one bet
        // is not rounded away.
        EXPECT_EQ(BigInteger::Parse(result.m_iResultSlotWinMoney),
                  Bet() * lines / Rules(CABARET_CASH).payUnit + Bet() * values);
    }
};

// Seven of the fifteen cells hold jewels, so the series has to end by running out of respins and
// not by a full window.
TEST_F(CabaretTour, SixJewelsAndMoreAreHeldAndRespunToTheServersKeys) {
    Enter(CABARET_CASH);
    // The amounts count up to their value, so reading them at once could catch a number on the
    // way. The last test allows the same 1.2 seconds after a change of bet.
    Wait(1.2);
    EXPECT_EQ(TextOf(std::string(kMachine) + "/GuidePanel2/Score_box/Label_box/Amount_0"),
              Utils::Get_LongMoneyString(Bet() * 500));
    servers.NextSpin(GivenKeys(JewelsAt({0, 2, 4, 6, 10, 12, 14})));
    servers.Edit<SpinReelAck>([this](SpinReelAck& reply) { ExpectJewelsPaid(reply); });
    // Read before the press, because the spin takes the bet; the sums at the end start from here.
    const BigInteger before = ShownBalance();
    Spin();
    WaitUntilShown(kBanner, 30);
    EXPECT_TRUE(Cabaret()->isSlotRespin());
    // Six and not seven: the last jewel may be left for a respin to reveal.
    EXPECT_GE(std::ranges::count_if(ShownKeys(), RidodirAdirRules::IsBucks), 6)
        << "the first stop shows six jewels or more";
    Wait(1);
    ShotOf("respin_banner");
    WaitUntilGone(kBanner, 5);

    // Until the end the reels show ordinary symbols under the held jewels, and never a scatter.
    bool hasShownTheBoard = false;
    WaitFor(
        "the series to end",
        [&] {
            // Limits the look at the keys to the series itself. Once the machine is ready again
            // the reels rest on the server's keys, which ExpectReelsShowTheResult compares
            // afterwards.
            if (!Cabaret()->isReadyForSpin() && Held() >= 6) {
                EXPECT_FALSE(std::ranges::count(ShownKeys(), RidodirAdirRules::KEY_SCATTER));
                if (!hasShownTheBoard && IsShown(kCounter)) {
                    Shot("slot_44_hold_board");
                    hasShownTheBoard = true;
                }
            }
            // Both are needed: the machine must take a spin again and no reel may have a stop
            // outstanding.
            return Cabaret()->isReadyForSpin() && Machine()->reelStopInfos.empty();
        },
        60);
    // Also proves that the check for scatters ran at all; had the branch been skipped, it would
    // have passed without looking at a key.
    EXPECT_TRUE(hasShownTheBoard);
    EXPECT_EQ(Held(), 7) << "every jewel was held";
    EXPECT_EQ(Cabaret()->respinsUsed(), Cabaret()->respinsAllowed());
    ExpectReelsShowTheResult();
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();
    EXPECT_FALSE(IsShown(kCounter));
    // One bet is taken for the whole series, so the respins must not show in the balance.
    EXPECT_EQ(ShownBalance(),
              before - Bet() + BigInteger::Parse(Room()->_resultSlotReel->m_iResultSlotWinMoney));

    // Five jewels are an ordinary spin.
    servers.NextSpin(GivenKeys(JewelsAt({0, 4, 6, 10, 14})));
    Spin();
    WaitForWinOfSpin(SpinCount());
    EXPECT_FALSE(Cabaret()->isSlotRespin());
    WaitUntilIdle();
    ExpectSettled();
}

// The last respin of a series lands the server's jewels where their held copies stand: none comes into view
// beside its copy, so no jewel is seen twice, and the reels rest on the server's keys.
TEST_F(CabaretTour, TheLastRespinLandsEachJewelUnseenUnderItsHeldCopy) {
    // A value that a filler never shows tells the server's jewels from those that pass by as the reels turn.
    static constexpr int32_t kServersValue = 100;
    // About 0.0028 in units of position. The comparison below allows three of these, about 0.0083,
    // between a jewel and its copy.
    static constexpr float kPixel = 2.f / 720;
    Enter(CABARET_CASH);
    // Six jewels are all held at the first stop, and the three respins after it reveal nothing more.
    servers.NextSpin(GivenKeys(JewelsAt({0, 2, 4, 6, 10, 12})));
    // The list needs as many values as there are jewels, here six.
    servers.Edit<SpinReelAck>(
        [](SpinReelAck& reply) { reply.m_ResultSlotReel.m_SymbolMultiplyList.assign(6, kServersValue); });
    Spin();
    WaitFor("the series", [] { return Cabaret()->isSlotRespin(); }, 30);
    // The reels also carry symbols beyond the visible rows. A jewel waiting there is not in view,
    // and this area is what rules it out.
    const Rect window = AreaOf(std::string(kMachine) + "/Reels");
    int framesSeenTwice = 0;
    WaitFor(
        "the series to end",
        [&] {
            // Only the last respin is watched, as it is the one that brings the server's own
            // jewels onto the reels.
            if (IsShown(std::string(kCounter) + "/Left_0")) {
                std::vector<Vector3> held;
                // The board keeps its copies by look, red or gold, and has objects for cells that
                // hold nothing too; the active ones of both looks are the jewels now held.
                for (const std::string_view look :
                     {RidodirAdir_HoldData::kBucksRed, RidodirAdir_HoldData::kBucksGold}) {
                    for (const Handle<Node>& jewel : Cabaret()->holdBoard()->Objects(look))
                        if (jewel->activeInHierarchy()) held.push_back(jewel->position());
                }
                // Gathered over all the reels, so that a frame counts once however many jewels
                // stand loose in it.
                bool isSeenTwice = false;
                for (const Ref<ReelBase>& reel : Machine()->reels) {
                    for (int row = 0; row < reel->symbolCount(); ++row) {
                        const auto view = reel->GetSymbol(row)->currentView().As<SymbolViewRidodirAdir>();
                        // The test for a null view has to come first, since the others read from
                        // it. What remains is a jewel with the server's value, active and inside
                        // the window.
                        if (!view || !view->isBucks() || view->Bucks_Multi() != kServersValue ||
                            !view->node()->activeInHierarchy() ||
                            !window.Contains(view->node()->position().xy()))
                            continue;
                        // Depth is left out, because the copy may lie in front of the jewel. With
                        // nothing held, none_of is true and a jewel in view counts as loose.
                        isSeenTwice |= std::ranges::none_of(held, [&](Vector3 copy) {
                            return (copy - view->node()->position()).xy().length() < 3 * kPixel;
                        });
                    }
                }
                framesSeenTwice += isSeenTwice;
            }
            return Cabaret()->isReadyForSpin() && Machine()->reelStopInfos.empty();
        },
        60);
    EXPECT_EQ(framesSeenTwice, 0);
    EXPECT_EQ(Held(), 6);
    ExpectReelsShowTheResult();
    WaitUntilIdle();
    ExpectSettled();
}

// Below 8 bets a held jewel is gold, from 8 red; 10, 25 and 50 show their jackpot's face and any other value
// its money. Each of 10 bets and more plays its jackpot's banner, one after another.
TEST_F(CabaretTour, HeldJewelsShowTheirValuesAndPlayTheJackpotsOfTenBetsAndMore) {
    Enter(CABARET_CASH);
    // The two lists run side by side: values go to the jewels in the order of their places, so the
    // 7 belongs to place 0 and the 10 to place 6. Places out of ascending order would break that
    // pairing.
    const std::vector<int> places = {0, 2, 4, 6, 10, 12, 14};
    const std::vector<int32_t> values = {7, 8, 9, 10, 25, 50, 100};
    servers.NextSpin(GivenKeys(JewelsAt({0, 2, 4, 6, 10, 12, 14})));
    servers.Edit<SpinReelAck>(
        [&](SpinReelAck& reply) { reply.m_ResultSlotReel.m_SymbolMultiplyList = values; });
    Spin();
    WaitFor("the series", [] { return Cabaret()->isSlotRespin(); }, 30);

    const Handle<WINDOW_Slot_Jackpot_Win> banner = Room()->_windowSlotJackpotWin;
    std::vector<int> banners;
    bool wasPlaying = false;
    bool hasChecked = false;
    WaitFor(
        "the series to end",
        [&] {
            const Handle<RidodirAdir_HoldData> board = Cabaret()->holdBoard();
            // Notes a banner only at the change from not playing to playing, so one that stays for
            // many frames is entered once. The children 0, 1 and 2 are the kinds of banner, of
            // which the active one is taken.
            if (banner->isPlaying && !wasPlaying) {
                for (int type = 0; type < 3; ++type) {
                    if (banner->node()->Child(type)->activeSelf()) banners.push_back(type);
                }
            }
            // The machine waits for the board, which waits for each banner in turn.
            if (banner->isPlaying) EXPECT_TRUE(board->Is_Jackpot_Win_Playing);
            // Must follow the check above: set earlier, it would hide each start of a banner.
            wasPlaying = banner->isPlaying;
            // The faces are read once, after the seventh jewel is held and the banners are over.
            if (!hasChecked && Held() == 7 && !board->Is_Jackpot_Win_Playing) {
                hasChecked = true;
                for (int k = 0; k < std::ssize(places); ++k) {
                    const int32_t value = values[k];
                    const std::string_view look =
                        value < 8 ? RidodirAdir_HoldData::kBucksGold : RidodirAdir_HoldData::kBucksRed;
                    // Objects are indexed by place, in the same count as JewelsAt uses.
                    const Handle<Node> jewel = board->Objects(look).at(places[k]);
                    EXPECT_TRUE(jewel->activeInHierarchy()) << value;
                    // Child 0 is the money label and 1 to 3 are the jackpots' faces. For 25 child
                    // 2 must be active and the other three off; for 100 it is child 0, although
                    // that value still plays a banner.
                    const int face = value == 10 ? 1 : value == 25 ? 2 : value == 50 ? 3 : 0;
                    const Handle<Node> box = jewel->Get("hold/box/cb_font_box");
                    for (int child = 0; child < 4; ++child)
                        EXPECT_EQ(box->Child(child)->activeSelf(), child == face) << value << " " << child;
                    if (face == 0) {
                        EXPECT_TRUE(box->Get("Label/Plate")->activeInHierarchy()) << value;
                        // Markup is stripped from both sides, so the characters are compared and
                        // not their styling.
                        EXPECT_EQ(UxText::StripMarkup(box->Get<UxLabel>("Label")->text()),
                                  UxText::StripMarkup(Utils::GetMoneyString(Bet() * value)))
                            << value;
                    }
                }
                Shot("slot_44_held_values");
            }
            return Cabaret()->isReadyForSpin() && Machine()->reelStopInfos.empty();
        },
        120);
    EXPECT_TRUE(hasChecked);
    // The seventh jewel may come with a later respin, so the order of the banners is not fixed
    // here; sorted, the list tells which played and how often. The next test checks the order.
    std::ranges::sort(banners);
    EXPECT_THAT(banners, testing::ElementsAre(0, 1, 2, 2)) << "10, 25, and 50 and 100 as the major";
    WaitUntilIdle();
    ExpectSettled();
}

// Six jewels are all shown by the first stop, so one reveal holds both jackpots; their banners follow one
// another, in the order of the places, and the board reports its relay the whole time.
TEST_F(CabaretTour, TwoJackpotsOfOneRevealPlayOneAfterTheOther) {
    Enter(CABARET_CASH);
    servers.NextSpin(GivenKeys(JewelsAt({0, 3, 6, 9, 12, 14})));
    // The values 10 and 25 fall to places 0 and 3, so banner 0 has to come before banner 1.
    servers.Edit<SpinReelAck>(
        [](SpinReelAck& reply) { reply.m_ResultSlotReel.m_SymbolMultiplyList = {10, 25, 1, 2, 3, 4}; });
    Spin();
    WaitFor("the series", [] { return Cabaret()->isSlotRespin(); }, 30);
    const Handle<WINDOW_Slot_Jackpot_Win> banner = Room()->_windowSlotJackpotWin;
    std::vector<int> banners;
    bool wasPlaying = false;
    WaitFor(
        "both banners",
        [&] {
            const bool isRelaying = Cabaret()->holdBoard()->Is_Jackpot_Win_Playing;
            if (banner->isPlaying && !wasPlaying) {
                for (int type = 0; type < 3; ++type) {
                    if (banner->node()->Child(type)->activeSelf()) banners.push_back(type);
                }
            }
            wasPlaying = banner->isPlaying;
            // Covers the time from the first banner's start to the second one's end, with the gap
            // between them: while just one is listed the relay must be reported even if no banner
            // plays. After the second has closed the relay gets up to two seconds to end.
            if (!banners.empty() && (banners.size() < 2 || banner->isPlaying)) EXPECT_TRUE(isRelaying);
            return banners.size() == 2 && !banner->isPlaying;
        },
        60);
    EXPECT_THAT(banners, testing::ElementsAre(0, 1));
    EXPECT_EQ(Held(), 6);
    WaitFor("the relay's end", [] { return !Cabaret()->holdBoard()->Is_Jackpot_Win_Playing; }, 2);
    WaitUntilIdle();
    ExpectSettled();
}

// Two matched wilds that stand together on a reel are drawn as one over both their cells.
TEST_F(CabaretTour, AMatchedRunOfWildsIsDrawnWholeOverItsCells) {
    Enter(CABARET_CASH);
    // The dancers of the top row pay through the wild above, those of the zigzag through the one below it.
    servers.NextSpin(GivenKeys({1, 5, 6, 10, 10, 7, 1, 8, 9, 1, 2, 3, 4, 5, 6}));
    Spin();
    const Handle<RidodirAdir_HoldData> board = Cabaret()->holdBoard();
    WaitFor("the win on the board", [&] { return !board->winData().empty(); }, 30);
    // Two lines match through these wilds, yet they make one run. Stopping here also keeps front()
    // from being called on an empty list.
    ASSERT_EQ(board->winData().size(), 1u);
    const HoldBoard::WinData& run = board->winData().front();
    EXPECT_EQ(run.tf, board->Objects("RidodirAdir_wildex_p2").at(1));
    // Keys 3 and 4 are the first two of reel 1. The reels count their visible rows from 1 to 3, so
    // these cells are rows 1 and 2.
    EXPECT_THAT(run.posList, testing::ElementsAre(IntPosition{1, 1}, IntPosition{1, 2}));
    EXPECT_TRUE(run.tf->activeInHierarchy());
    // The single wild of the upper cell has to stay hidden, or it would be drawn together with the
    // long one.
    EXPECT_FALSE(board->Objects("RidodirAdir_wild").at(3)->activeSelf());
    const Handle<Node> drawn = run.tf->Child(run.tf->childCount() - 1);
    const auto rowY = [](int row) { return Cabaret()->reels.at(1)->GetSymbol(row)->root->position().y; };
    EXPECT_NEAR(drawn->position().y, (rowY(1) + rowY(2)) / 2, 0.01f) << "between its two cells";
    EXPECT_NEAR(drawn->position().x, Cabaret()->reels.at(1)->GetSymbol(1)->root->position().x, 0.01f);
    Wait(0.3);
    ShotOf("wild_run");
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();
}

// With all fifteen cells held nothing is left to reveal, and ExpectJewelsPaid adds the grand to
// the jewels' values because their count equals that of the keys.
TEST_F(CabaretTour, AWindowFullOfJewelsEndsTheSeriesAndWinsTheGrand) {
    Enter(CABARET_CASH);
    servers.NextSpin(GivenKeys(standin::Keys(15, kJewel)));
    servers.Edit<SpinReelAck>([this](SpinReelAck& reply) { ExpectJewelsPaid(reply); });
    const BigInteger before = ShownBalance();
    Spin();
    WaitFor("the window to fill", [] { return Held() == 15; }, 120);
    WaitFor("the end of the series", [] { return Cabaret()->isReadyForSpin(); }, 60);
    EXPECT_TRUE(std::ranges::all_of(ShownKeys(), RidodirAdirRules::IsBucks)) << "every cell a valued jewel";
    for (int reel = 0; reel < 5; ++reel) {
        // Rows of the reels start at 1 in the window, but GetMultiBucks counts them from 0, hence
        // row - 1.
        for (int row = 1; row <= 3; ++row) {
            const auto view = Cabaret()->GetCurrentSymbolView({reel, row}).As<SymbolViewRidodirAdir>();
            ASSERT_TRUE(view);
            EXPECT_EQ(view->Bucks_Multi(), Cabaret()->GetMultiBucks(reel, row - 1)) << reel << " " << row;
        }
    }
    EXPECT_EQ(Cabaret()->GetJackpotWin(), JACKPOT_WIN_ANIMATION_TYPE::GRAND);
    Wait(2.5);
    ShotOf("full_board");
    WaitUntilIdle();
    ExpectSettled();
    EXPECT_EQ(ShownBalance(),
              before - Bet() + BigInteger::Parse(Room()->_resultSlotReel->m_iResultSlotWinMoney));
}

// The earlier run stops once the board holds six jewels or more, before its series is over. The
// new run must settle that spin without playing the respins again, and the next spin must be an
// ordinary one.
TEST_F(CabaretTour, ARunThatEndsOnTheBoardIsPaidOnReturn) {
    EarlierRun([&] {
        Enter(CABARET_CASH);
        servers.NextSpin(GivenKeys(JewelsAt({0, 1, 2, 6, 7, 8, 12, 13})));
        Spin();
        WaitFor("the board", [] { return Held() >= 6; }, 60);
    });

    Launch();
    ReturnToMachine();
    WaitUntilIdle();
    EXPECT_FALSE(Cabaret()->isSlotRespin()) << "the keys of an entry are shown as they are";
    ExpectSettled();
    ShotOf("board_on_return");

    Play(WinOf(1));
    ExpectSettled();
    ExpectMatchesArePaid();
}

// The pick gives three spins of the respin game, each with six jewels or more, or eight with added wilds.
TEST_F(CabaretTour, TheFreeGameIsPlayedOutAndTakenUpOnReturn) {
    EarlierRun([&] {
        Enter(CABARET_CASH);
        servers.NextSpin(FreeSpins());
        Spin();
        // Either box shows the game drawn as the pick opened.
        Tap("WINDOW_RidodirAdir_Freespin/panel_touch/touch_2");
        WaitFor("the pick", [] { return Cabaret()->freeGameType() != 0; }, kCycleLimit);
        // The test does not choose which game is drawn, so it has to be ready for both.
        if (Cabaret()->freeGameType() == RidodirAdirRules::FREE_TYPE_RESPIN) {
            WaitUntilShown(kBanner, 10);
            EXPECT_TRUE(IsShown(std::string(kCounter) + "/Left_3"));
            // The paid spin is number 1, so number 2 is the first free one.
            WaitForSpins(2);
            WaitFor("the first free spin's series", [] { return Cabaret()->isSlotRespin(); }, 30);
            EXPECT_TRUE(IsShown(std::string(kCounter) + "/Left_2")) << "one of the three is used";
        } else {
            WaitUntilShown(std::string(kMachine) + "/Bonus_added", 10);
            WaitForSpins(2);
            Wait(1);
            ShotOf("wilds_added");
            EXPECT_TRUE(IsShown(std::string(kMachine) + "/Bonus_added"));
            EXPECT_FALSE(Machine()->isReadyForSpin()) << "the reels turn until the banner has gone";
        }
        WaitForWinOfSpin(2);
        ShotOf("free_spin");
        ExpectReelsShowTheResult();
        ExpectMatchesArePaid();
        // The earlier run ends at the second free spin, with the game still open, so there is
        // something left to take up.
        WaitForSpins(3);
    });

    Launch();
    ReturnToMachine();
    EXPECT_TRUE(Machine()->isFreeSpin());
    // The limit is long because each remaining free spin can bring a whole series of respins.
    WaitUntilIdle(600);
    EXPECT_GE(SpinCount(), 1);
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();
    ExpectMatchesArePaid();
}

// The pay table's feature card draws the jewel as it is: with no value to carry, it shows no empty plate.
TEST_F(CabaretTour, ThePayTablesJewelShowsNoEmptyValuePlate) {
    Enter(CABARET_CASH);
    const std::string name = OpenPayTableAtItsSecondPage();
    ASSERT_FALSE(name.empty());
    const Handle<Node> card = FindShown(name + "/.../Bonus_Symbol_e1");
    ASSERT_TRUE(card) << "the jewel feature card shows";
    // Makes sure that the jewel's box is there; without it the loop below could pass for want of a
    // label to look at.
    ASSERT_TRUE(card->FindDescendant("cb_font_box")) << "the card holds the jewel";
    ShotOf("cabaret_pay_table_jewel");
    for (const Handle<UxLabel>& label : card->GetComponentsInChildren<UxLabel>()) {
        if (label->node()->activeInHierarchy())
            EXPECT_NE(UxText::StripMarkup(label->text()), "") << label->node()->name << " shows a blank box";
    }
}

TEST_F(CabaretTour, AWinOfThirtyBetsIsAnnouncedAndTheJackpotsFollowTheBet) {
    // Logs in and enters by separate steps, since the machine's cell in the lobby is checked in
    // between.
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(CABARET_CASH);
    Wait(1);
    Shot("lobby_cabaret_cash");
    EXPECT_FALSE(IsShown(cell + "/StickerComing")) << "it plays";
    EnterMachine(CABARET_CASH);

    const std::string mini = std::string(kMachine) + "/GuidePanel2/Score_box/Label_box/Amount_3";
    Tap(kBetDown);
    Wait(0.5);
    // Half a second after the tap the amount is still on its way; 0.7 seconds later it must have
    // arrived. The two reads together show that it counts and does not jump.
    EXPECT_NE(TextOf(mini), Utils::Get_LongMoneyString(Bet() * 10)) << "it counts to the new bet";
    Wait(0.7);
    EXPECT_EQ(TextOf(mini), Utils::Get_LongMoneyString(Bet() * 10));

    servers.NextSpin(WinOf(30));
    Spin();
    WaitUntilShown("WINDOW_RidodirAdir_bet30", 30);
    EXPECT_FALSE(Machine()->isReadyForSpin()) << "the reels still turn";
    Wait(0.5);
    ShotOf("thirty_bets");
    WaitUntilIdle();
    EXPECT_FALSE(IsShown("WINDOW_RidodirAdir_bet30"));
    ExpectSettled();
    ExpectMatchesArePaid();
}

}  // namespace
