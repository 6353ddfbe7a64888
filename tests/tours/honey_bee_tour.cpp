#include <functional>

#include <gmock/gmock.h>

#include "model/db/account.h"
#include "net/game/slot.h"
#include "platform/render/camera.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "slot/engine/reel_stop_info.h"
#include "standin/slot/honey_bee.h"
#include "support/machine_tour.h"
#include "support/pictures.h"
#include "ui/gui_controller.h"

namespace {

using enum SLOT_GAME_ID;

constexpr std::string_view kPick = "WINDOW_HoneyBee_Bonus";
constexpr std::string_view kHoneyBeeRoot = "WINDOW_HoneyBee/Anchor/Root";
constexpr uint8_t kPlain = 1;
constexpr uint8_t kHoney = 14;

class HoneyBeeTour : public MachineTour {
protected:
    static std::string Comb(int n, std::string_view look = "Closed") {
        return Format("{0}/Pick/Comb{1}/{2}", kPick, n, look);
    }
    // A number of the pick's.
    static int Shown(std::string_view display) {
        int value = -1;
        for (const std::string_view group : {"Numx10", "Num"}) {
            for (int digit = 0; digit <= 9; ++digit) {
                if (!IsShown(Format("{0}/{1}/{2}/{3}", kPick, display, group, digit))) continue;
                value = value < 0 ? digit : value * 10 + digit;
            }
        }
        return value;
    }
    static bool IsGreyed(int n, std::string_view look) {
        const Handle<Node> node = FindShown(Comb(n, look));
        return node && node->GetComponent<Ux2DSprite>()->color() == Color::Bytes(103, 103, 103);
    }
    // Where a node is drawn, in screen pixels from the bottom left.
    static Rect ScreenAreaOf(std::string_view path) {
        const auto corners = FindShown(path)->GetComponent<UxRect>()->worldCorners();
        const Handle<Camera>& camera = GUIController::instance()->camera;
        Rect area{camera->WorldToScreenPoint(corners[0]).xy(), camera->WorldToScreenPoint(corners[0]).xy()};
        for (const Vector3& corner : corners) area = area.Including(camera->WorldToScreenPoint(corner).xy());
        return area;
    }
    // The caption over the multiplier beside the reels shows its two words apart: across the band of its
    // letters, inside the plate's rim, the dark violet outline of the letters leaves a few columns between
    // the words without it.
    void ExpectTheMultiplierCaptionInTwoWords() {
        StartRenderer();
        Wait(Clock::kFrameSeconds);
        const Image picture = TakePicture();
        const Rect plate = ScreenAreaOf(Format("{0}/Allwins/Plate", kHoneyBeeRoot));
        // The letters lie between a tenth and two fifths of the way down the plate; no other colour there is
        // bluish.
        const auto rowOf = [&](float down) {
            return static_cast<int>(Screen::kSize.y - 1 - (plate.max.y - down * plate.height()));
        };
        constexpr int kWordGap = 4;  // pixels, as a space shows at this size
        int words = 0, clear = kWordGap;
        for (int x = static_cast<int>(plate.min.x + plate.width() / 10);
             x < static_cast<int>(plate.max.x - plate.width() / 10); ++x) {
            bool ink = false;
            for (int y = rowOf(0.1f); y <= rowOf(0.4f); ++y) {
                const Color pixel = picture.GetPixel(x, y);
                ink = ink || pixel.b > pixel.r;
            }
            words += ink && clear >= kWordGap;
            clear = ink ? 0 : clear + 1;
        }
        EXPECT_EQ(words, 2);
    }
    // The all-wins multiplier beside the reels, or -1 while it is hidden.
    static int ShownMultiplier() {
        if (!IsShown(Format("{0}/Allwins", kHoneyBeeRoot))) return -1;
        int value = -1;
        for (const std::string_view group : {"Numx10", "Num"}) {
            for (int digit = 0; digit <= 9; ++digit) {
                if (!IsShown(Format("{0}/Allwins/Allwins/{1}/{2}", kHoneyBeeRoot, group, digit))) continue;
                value = value < 0 ? digit : value * 10 + digit;
            }
        }
        return value;
    }
    void QueuePicks(std::vector<int> picks) {
        standin::honey_bee::QueuePicks(servers.player(), std::move(picks));
    }
    // Reels from the left, each full of honey or of plain symbols.
    static standin::Keys Screen(std::initializer_list<bool> honey) {
        standin::Keys keys;
        uint8_t plain = kPlain;
        for (const bool isHoney : honey) {
            for (int row = 0; row < 4; ++row) keys.push_back(isHoney ? kHoney + row : plain++);
        }
        return keys;
    }

    // Each free spin pays the servers' lines times the multiplier, which the machine shows.
    void PlaySeries(int spins, int multiplier, int firstSpin) {
        for (int spin = firstSpin; spin < firstSpin + spins; ++spin) {
            WaitForWinOfSpin(spin);
            EXPECT_TRUE(Machine()->isFreeSpin());
            EXPECT_EQ(ShownMultiplier(), multiplier) << spin;
            const Ref<RESULT_SLOT_REEL> result = Room()->_resultSlotReel;
            EXPECT_EQ(result->m_nWinMoney_MultiplierValue, multiplier);
            const standin::Machine& rules = Rules(HONEY_BEE);
            EXPECT_EQ(BigInteger::Parse(result->m_iResultSlotWinMoney),
                      rules.Win(standin::honey_bee::Paid(rules, rules.Judge(result->m_SymbolList)), Bet()) *
                          multiplier);
            ExpectMatchesArePaid();
        }
    }
};

TEST_F(HoneyBeeTour, TouchedHoneycombsGiveTheSpinsAndAMultiplierOfAllTheirWins) {
    LoginAs(Veteran());
    QueuePicks({2, 10, 5, 11});
    EnterMachine(HONEY_BEE);
    servers.NextSpin(FreeSpins());
    QueueSpins(7, WinOf(1));
    Spin();
    WaitUntilShown(Comb(1), 30);
    Wait(1);
    ShotOf("pick");
    Tap(Comb(5));
    EXPECT_TRUE(IsShown(Comb(5, "Free2")));
    Tap(Comb(1));
    EXPECT_TRUE(IsShown(Comb(1, "X2")));
    EXPECT_EQ(ShownMultiplier(), -1) << "the machine's own shows once the spins begin";
    Tap(Comb(9));
    Tap(Comb(3));
    EXPECT_EQ(Shown("Allwins"), 6);
    EXPECT_EQ(Shown("Freespins"), 7);
    EXPECT_EQ(Shown("Honey"), 0);
    Wait(0.8 + 5 * 0.15 + 0.5);
    ShotOf("pick_revealed");
    // Both multipliers were found: the combs left show greyed free spins, those not found first.
    for (const int n : {2, 4, 6, 7, 8}) {
        bool greyed = false;
        for (const std::string_view look : {"Free1", "Free2", "Free3", "Free4", "Free5", "X2", "X3"})
            greyed = greyed || IsGreyed(n, look);
        EXPECT_TRUE(greyed) << n;
        EXPECT_FALSE(IsGreyed(n, "X2") || IsGreyed(n, "X3")) << n;
    }
    Wait(2.3 + 0.5);
    ShotOf("pick_banner");
    EXPECT_TRUE(IsShown(Format("{0}/WINDOW_HoneyBee_Allwins", kPick)));
    WaitForSpins(2);
    EXPECT_FALSE(IsShown(kPick));
    EXPECT_EQ(Room()->_resultSlotReel->m_bIsFreeSpin, true);
    PlaySeries(7, 6, 2);
    ShotOf("free_spin");
    ExpectTheMultiplierCaptionInTwoWords();
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), 8);
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_EQ(ShownMultiplier(), -1);
    ExpectSettled();
}

// The bees of the scenery fly clear of the jackpot strip and of the line of other players' jackpots under it:
// the scenery alone, with the room and its HUD put away, has none of a bee's black stripes there.
TEST_F(HoneyBeeTour, TheSceneryBeesKeepClearOfTheJackpotAndItsWinners) {
    Enter(HONEY_BEE);
    constexpr std::string_view kWinners = "WINDOW_GAMEUI/.../JackPot/Notice/Panel_JackPot";
    WaitUntilShown(kWinners);
    const std::array covered = {ScreenAreaOf("WINDOW_GAMEUI/Slot_UI/JackPot/Plate"), ScreenAreaOf(kWinners)};
    StartRenderer();
    for (const std::string_view window : {"WINDOW_GAMEUI", "WINDOW_HoneyBee"})
        FindShown(window)->SetActive(false);
    Wait(Clock::kFrameSeconds);
    const Image scenery = TakePicture();
    for (const Rect& area : covered) {
        int black = 0;
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x) {
            for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y) {
                const Color pixel = scenery.GetPixel(x, static_cast<int>(Screen::kSize.y) - 1 - y);
                black += pixel.r + pixel.g + pixel.b < 0.6f;
            }
        }
        EXPECT_EQ(black, 0) << "under " << area.min.x << " " << area.min.y << " " << area.max.x << " "
                            << area.max.y;
    }
}

// Left untouched, the pick shows the room's countdown dial after ten seconds, where it hides neither counter
// nor comb, and then opens the combs itself.
TEST_F(HoneyBeeTour, TheCountdownsDialLeavesTheCountersAndCombsInSight) {
    Enter(HONEY_BEE);
    QueuePicks({2});
    servers.NextSpin(FreeSpins());
    QueueSpins(2, WinOf(1));
    Spin();
    WaitUntilShown(Comb(1), 30);
    WaitUntilShown("WINDOW_CountDown/Event", 11);
    Wait(0.5);  // as it has grown to its size
    ShotOf("pick_countdown");
    const Rect dial = AreaOf("WINDOW_CountDown/Event/Rim");
    for (const std::string_view counter : {"Honey", "Freespins", "Allwins"}) {
        for (const std::string_view part : {"Plate", "Caption"})
            EXPECT_TRUE(dial.Intersection(AreaOf(Format("{0}/{1}/{2}", kPick, counter, part))).isEmpty())
                << counter << "/" << part;
    }
    for (int n = 1; n <= 9; ++n) EXPECT_TRUE(dial.Intersection(AreaOf(Comb(n))).isEmpty()) << n;
    WaitUntilShown(Comb(1, "Free2"), 11);
    WaitForSpins(2);
    PlaySeries(2, 1, 2);
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), 3);
    ExpectSettled();
}

// The multiplier that the room was entered with belongs to that series, and the next has its own picks.
TEST_F(HoneyBeeTour, ALaterSeriesAfterAnEntryInFreeSpinsPlaysItsOwnPicksAndMultiplier) {
    EarlierRun([&] {
        LoginAs(Veteran());
        QueuePicks({2, 10});
        EnterMachine(HONEY_BEE);
        servers.NextSpin(FreeSpins());
        Spin();
        WaitUntilShown(Comb(1), 30);
        Tap(Comb(1));
        Tap(Comb(2));
        WaitForSpins(2);
    });
    // The second spin of the two waits for the return.
    QueueSpins(1, WinOf(1));
    Launch();
    ReturnToMachine();
    EXPECT_TRUE(Machine()->isFreeSpin());
    PlaySeries(1, 2, 1);
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();

    QueuePicks({3});
    servers.NextSpin(FreeSpins());
    QueueSpins(3, WinOf(1));
    const int picked = SpinCount() + 1;
    Spin();
    WaitUntilShown(Comb(1), 30);
    Wait(1.5);
    for (int comb = 1; comb <= 9; ++comb)
        EXPECT_TRUE(IsShown(Comb(comb))) << "none opens by itself: " << comb;
    Tap(Comb(7));
    EXPECT_TRUE(IsShown(Comb(7, "Free3")));
    PlaySeries(3, 1, picked + 1);
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), picked + 3);
    ExpectSettled();
}

TEST_F(HoneyBeeTour, APickLeftOpenIsMadeByTheHoneycombsThemselvesOnReturn) {
    EarlierRun([&] {
        LoginAs(Veteran());
        QueuePicks({1, 11});
        EnterMachine(HONEY_BEE);
        servers.NextSpin(FreeSpins());
        Spin();
        WaitUntilShown(Comb(1), 30);
    });
    QueueSpins(2, WinOf(1));
    Launch();
    ReturnToMachine();
    WaitUntilShown(Comb(1), 30);
    Wait(0.9);
    EXPECT_TRUE(IsShown(Comb(1)));
    Wait(0.2);
    EXPECT_TRUE(IsShown(Comb(1, "Free1"))) << "opened without a touch";
    Wait(0.2);
    EXPECT_TRUE(IsShown(Comb(2, "X3")));
    PlaySeries(1, 3, 1);
    WaitUntilIdle();
    EXPECT_EQ(SpinCount(), 1);
    ExpectSettled();
}

// A series whose result holds no honeycombs to pick opens no pick: its spins start at once, and the all-wins
// multiplier beside the reels shows 1.
TEST_F(HoneyBeeTour, FreeSpinsWithoutHoneycombsStartAtOnceAtTimesOne) {
    Enter(HONEY_BEE);
    QueuePicks({3});
    servers.NextSpin(FreeSpins());
    servers.Edit<SpinReelAck>(
        [](SpinReelAck& reply) { reply.m_ResultSlotReel.m_SymbolMultiplyList.clear(); });
    QueueSpins(3, WinOf(1));
    Spin();
    bool isPickShown = false;
    WaitFor(
        "the first free spin",
        [&] {
            isPickShown |= IsShown(kPick);
            return SpinCount() >= 2;
        },
        30);
    EXPECT_FALSE(isPickShown);
    WaitForWinOfSpin(2);
    EXPECT_TRUE(Machine()->isFreeSpin());
    EXPECT_EQ(ShownMultiplier(), 1);
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_EQ(ShownMultiplier(), -1);
    EXPECT_EQ(SpinCount(), 4);
    ExpectSettled();
}

TEST_F(HoneyBeeTour, ReelsFullOfHoneyStopUnderTensionAndTheirRunIsFramed) {
    Enter(HONEY_BEE);
    const auto shown = [](std::string_view frame) {
        return IsShown(Format("{0}/AnimationPanel/{1}", kHoneyBeeRoot, frame));
    };

    // Two full reels put the third under tension, inside the frame of three; it fails, and the rest turn on.
    servers.NextSpin(GivenKeys(Screen({true, true, false, true, false})));
    Spin();
    WaitFor("the stop to be planned", [] { return !Machine()->reelStopInfos.empty(); }, 30);
    const Handle<Node> tension = WaitUntilShown(Format("{0}/AnimationPanel/Line_reel_3", kHoneyBeeRoot), 30);
    EXPECT_EQ(tension->localPosition().x, -166) << "round the first three reels";
    Shot("slot_48_tension");
    WaitFor("the third reel", [&] { return !shown("Line_reel_3"); }, 10);
    EXPECT_FALSE(shown("Line_reel_4")) << "the fourth reel could no longer make a run";
    WaitForWinOfSpin(1);
    EXPECT_FALSE(shown("Line_win_3"));
    WaitUntilIdle();
    ExpectSettled();

    // Three in the middle: the last two under tension, and the run framed round its own middle reel.
    servers.NextSpin(GivenKeys(Screen({false, true, true, true, false})));
    Spin();
    WaitFor("the stop to be planned", [] { return !Machine()->reelStopInfos.empty(); }, 30);
    const Handle<Node> three = WaitUntilShown(Format("{0}/AnimationPanel/Line_reel_3", kHoneyBeeRoot), 30);
    EXPECT_EQ(three->localPosition().x, 0) << "round the middle three reels";
    const Handle<Node> four = WaitUntilShown(Format("{0}/AnimationPanel/Line_reel_4", kHoneyBeeRoot), 30);
    EXPECT_EQ(four->localPosition().x, 83);
    const Handle<Node> middleRun = WaitUntilShown(Format("{0}/AnimationPanel/Line_win_3", kHoneyBeeRoot), 40);
    EXPECT_EQ(middleRun->localPosition().x, 0);
    EXPECT_TRUE(shown("Line_reel_3")) << "with the tension frame of its width";
    EXPECT_FALSE(shown("Line_reel_4"));
    WaitUntilIdle();
    ExpectSettled();

    // Five: tension on the last three, and the widest frame round the run, which wins five hundred bets.
    servers.NextSpin(GivenKeys(Screen({true, true, true, true, true})));
    const BigInteger before = ShownBalance();
    Spin();
    // The frames of three, four and five reels in turn, as the reels in tension stop.
    for (const int width : {3, 4, 5}) {
        const Handle<Node> frame =
            WaitUntilShown(Format("{0}/AnimationPanel/Line_reel_{1}", kHoneyBeeRoot, width), 30);
        EXPECT_EQ(frame->localPosition().x, (std::array{-166.f, -83.f, 0.f}.at(width - 3))) << width;
    }
    const Handle<Node> run = WaitUntilShown(Format("{0}/AnimationPanel/Line_win_5", kHoneyBeeRoot), 40);
    EXPECT_EQ(run->localPosition().x, 0);
    ShotOf("jackpot_run");
    // Its title keeps below the line over the reels where the jackpots that others hit are told.
    const Rect news = AreaOf("WINDOW_GAMEUI/Slot_UI/JackPot/Notice/Panel_JackPot");
    const Rect title = AreaOf(Format("{0}/AnimationPanel/Line_win_5/Title", kHoneyBeeRoot));
    EXPECT_TRUE(title.Intersection(news).isEmpty())
        << title.min.y << ".." << title.max.y << " " << news.min.y;
    WaitUntilIdle();
    ExpectSettled();
    EXPECT_EQ(ShownBalance(), before - Bet() + Bet() * 500);
}

// Its own pages: what each symbol pays for three, the wild, the daisies and the rules.
TEST_F(HoneyBeeTour, ThePayTableSaysWhatTheServersPay) {
    Enter(HONEY_BEE);
    Tap("WINDOW_GAMEUI/Slot_UI/PayTable");
    Wait(0.6);
    ShotOf("pay_table_1");
    const Handle<Node> cards = WaitUntilShown("Popup/Page/Page_1");
    const standin::Machine& rules = Rules(HONEY_BEE);
    for (const auto& [key, symbol] : Machine()->GetSlotSymbolInfo()) {
        if (symbol->type != SYMBOL_VIEW_TYPE::NORMAL) continue;
        standin::Keys keys(20);
        for (int reel = 0; reel < 3; ++reel) keys[reel * 4] = key;
        const int64_t pay = rules.Judge(keys).pay();
        const Handle<Node> card = cards->FindDescendant(symbol->blueprintName);
        if (pay == 0) {
            EXPECT_FALSE(card) << "no card for the honey, which no line pays for";
            continue;
        }
        ASSERT_TRUE(card) << symbol->blueprintName;
        EXPECT_THAT(card->parent()->Get<UxLabel>("Label")->text(),
                    testing::HasSubstr(Format("3 - {0}", pay)));
    }
    Tap("Popup/Button/Btn_3");
    Wait(0.3);
    ShotOf("pay_table_2");
    EXPECT_THAT(TextOf("Popup/Page/Page_2/WildScatter/Scatter/Label"), testing::HasSubstr("free spins"));
    PressBack();
    WaitUntilGone("Popup/Page");
}

// Keys too few, too many or unknown are logged; no run is framed for reels that the result leaves out, and
// the room pays and can be left.
TEST_F(HoneyBeeTour, ADamagedResultIsPaidAndTheRoomCanBeLeft) {
    Enter(HONEY_BEE);
    const ResultDamage damages[] = {
        [](auto& result) { result.m_SymbolList = {kHoney, kHoney + 1, kHoney + 2, kHoney + 3}; },
        [](auto& result) { result.m_SymbolList.resize(30, kHoney); },
        [](auto& result) {
            result.m_SymbolList = Screen({true, true, true, false, false});
            result.m_SymbolList[5] = 200;
        },
    };
    PlayDamagedSpins(damages, [] {
        for (const int width : {3, 4, 5})
            EXPECT_FALSE(IsShown(Format("{0}/AnimationPanel/Line_win_{1}", kHoneyBeeRoot, width))) << width;
    });
}

}  // namespace
