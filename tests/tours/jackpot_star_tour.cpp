#include <gmock/gmock.h>

#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/db/account.h"
#include "model/game_config.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "slot/engine/pay_line_view.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/reel_stop_info.h"
#include "slot/engine/symbol_base.h"
#include "slot/features/jackpot/jackpot_grade.h"
#include "slot/room/bonus_rules.h"
#include "standin/slot/jackpot.h"
#include "support/incidents.h"
#include "support/machine_tour.h"
#include "ui/gui_controller.h"

namespace {

using enum SLOT_GAME_ID;

constexpr std::string_view kBoxes = "WINDOW_JackpotStar_BonusGame/Anchor/Root/JackpotStarPanel";
constexpr std::string_view kWin = "WINDOW_JackpotStar_BonusGame/Anchor/Root/JackpotPanel";
constexpr std::string_view kIntro = "WINDOW_JackpotStar_BonusGame/Anchor/Root/RisingJackPotstar";
// The 0 before {0} is literal: with 1 to 3 put in, the names run from line_fx_01 to line_fx_03.
constexpr std::string_view kTopJackpot = "WINDOW_JackpotStar/Anchor/Root/GuidePanel/line_fx_0{0}";
constexpr uint8_t kStar = 8;

class JackpotStarTour : public MachineTour {
protected:
    // How far, in screen pixels, the worst placed box on show is from the centre of the cell that its line
    // lights; none while no box is shown.
    static std::optional<float> WorstBoxOffset() {
        const Handle<Camera> camera = GUIController::instance()->camera;
        std::optional<float> worst;
        for (const Ref<PayLineInfo>& line : Machine()->payLineInfos) {
            for (int reel = 0; reel < std::ssize(line->rects); ++reel) {
                const Ref<PayLineRectView>& rect = line->rects[reel];
                // Hidden boxes are passed over, so the result stays empty until a box can be seen,
                // and callers can tell "nothing shown" from "no offset".
                if (!rect->lineMesh || !rect->lineMesh->node->activeInHierarchy()) continue;
                const Handle<Node> node = rect->lineMesh->node;
                // The limits start inside out, so that the first vertex sets both corners.
                Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
                for (const Vertex& vertex : rect->lineMesh->renderer->mesh->vertices) {
                    // Vertices are local to the mesh's node, so they go to world space first and
                    // then through the GUI camera.
                    const Vector2 point =
                        camera->WorldToScreenPoint(node->TransformPoint(vertex.position)).xy();
                    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
                }
                // The line's index for this reel picks the cell; `at` throws if the line and the
                // reels disagree in length.
                const Vector2 lit = Machine()->reels.at(reel)->GetSymbol(line->indice.at(reel))->GetPoint();
                // Distance from the middle of the box to the cell. With corners (100, 200) and
                // (180, 260) the middle is (140, 230), and a cell at (143, 234) is 5 away, which
                // is over the limit of 4 used below.
                worst = std::max(worst.value_or(0), (lit - (low + high) * 0.5f).length());
            }
        }
        return worst;
    }

    // Plays a line win and watches its boxes while they are shown.
    void ExpectTheBoxesOfALineWinOnItsCells(std::string_view shot) {
        servers.NextSpin(WinOf(3));
        Spin();
        // Stays empty until a box is seen. The loop takes at most 300 looks and stops early after
        // 20 that found a box, so looks that find none use up time but not the 20.
        std::optional<float> worst;
        // The lines come first, one by one, and then the boxes.
        for (int look = 0, seen = 0; look < 300 && seen < 20; ++look) {
            if (const std::optional<float> now = WorstBoxOffset()) {
                // The old value of `seen` is compared, so the picture is taken on the sixth look
                // that finds a box.
                if (seen++ == 5) ShotOf(shot);
                worst = std::max(worst.value_or(0), *now);
            }
            Wait(0.1);
        }
        // Guards the dereference below. ASSERT leaves only this helper, so on failure
        // WaitUntilIdle is skipped and the calling test runs on.
        ASSERT_TRUE(worst) << "no box was shown";
        EXPECT_LT(*worst, 4) << "a box stands apart from its cell";
        WaitUntilIdle();
    }

    // The lit box, if one is.
    static std::optional<int> Lit() {
        for (int k = 1; k <= 3; ++k) {
            // Node names count from 1, while boxes count from 0 here and in BoxOfTheResult.
            if (IsShown(Format("{0}/Select_Back/sel_back{1}", kBoxes, k))) return k - 1;
        }
        return std::nullopt;
    }
    static std::optional<int> LitTopJackpot() {
        for (int k = 1; k <= 3; ++k) {
            if (IsShown(Format(kTopJackpot, k))) return k - 1;
        }
        return std::nullopt;
    }

    // The server's types 1, 2 and 3 are the boxes 2, 1 and 0.
    int BoxOfTheResult() const { return 3 - drawn.m_BonusResultList.at(0).m_byType; }

    // Three stars, and the run of the boxes to its win.
    void PlayBoxes(std::string_view shot = {}) {
        servers.NextSpin(Bonus());
        // Has to precede Spin, as the checks below read the result from `drawn`.
        KeepTheDraw();
        const BigInteger before = ShownBalance();
        Spin();
        WaitUntilShown(kBoxes, 40);
        // Without a shot name the pause is skipped along with the picture.
        if (!shot.empty()) {
            Wait(2.2);
            Shot(Format("slot_43_{0}_running", shot));
        }
        // The highlight runs over the boxes first, so which one is lit means something only once
        // the win panel is up.
        WaitUntilShown(kWin, 40);
        const int box = BoxOfTheResult();
        EXPECT_EQ(Lit(), box);
        // One star stays bright. For type 1 the box is 2, so star03 is bright while star01 and
        // star02 are dark.
        for (int k = 0; k < 3; ++k) {
            const bool isDark =
                IsShown(Format("{0}/JackptStar_Selectbox/JackpotStar_star0{1}/black", kBoxes, k + 1));
            EXPECT_EQ(isDark, k != box) << k;
        }
        EXPECT_EQ(LitTopJackpot(), box) << "the machine's banner of that jackpot";
        Wait(3.2);
        if (!shot.empty()) Shot(Format("slot_43_{0}_won", shot));
        EXPECT_EQ(TextOf(Format("{0}/.../Money", kWin)),
                  Utils::Get_LongMoneyString(BonusRules::WinOf(drawn), false, false));
        WaitUntilIdle();
        ExpectSettled();
        EXPECT_FALSE(IsShown(kBoxes));
        EXPECT_EQ(ShownBalance(), servers.Balance());
        // A spin that won nothing would leave exactly `before - Bet()`. With 1,000 before, a bet
        // of 100 and a win of 250, the balance is 1,150, above 900.
        EXPECT_GT(ShownBalance(), before - Bet());
    }
};

TEST_F(JackpotStarTour, ThreeStarsOpenTheBoxesAndTheHighlightStopsOnTheServersJackpot) {
    Enter(JACKPOT_STAR);
    ShotOf("entered");
    for (int run = 0; run < 3; ++run) PlayBoxes(run == 0 ? "star_boxes" : "");
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 3);
    ASSERT_TRUE(LitTopJackpot()) << "until the next spin";
    ShotOf("top_jackpot");

    // The banner has outlasted the end of the run; an ordinary line win is the spin that must
    // clear it.
    Play(WinOf(1));
    EXPECT_FALSE(LitTopJackpot());
    ExpectMatchesArePaid();
}

TEST_F(JackpotStarTour, BoxesLeftInTheMiddleArePlayedOutOnReturnWithoutTheRisingStar) {
    EarlierRun([&] {
        Enter(JACKPOT_STAR);
        servers.NextSpin(Bonus());
        Spin();
        WaitUntilShown(kBoxes, 40);
    });

    // Set before Launch so that it is in place when the room is entered. The entry's reply brings
    // the unfinished bonus, and BoxOfTheResult needs it here just as after a fresh spin.
    servers.Edit<EnterSlotRoomAck>([this](EnterSlotRoomAck& reply) { drawn = reply.m_ResultSlotBonus; });
    Launch();
    ReturnToMachine();
    WaitUntilShown(kBoxes, 40);
    EXPECT_FALSE(IsShown(kIntro));
    WaitUntilShown(kWin, 40);
    EXPECT_EQ(Lit(), BoxOfTheResult());
    WaitUntilIdle();
    ExpectSettled();
    // The entry already brought the result, so no start request is sent; the end request still is.
    EXPECT_EQ(servers.Count<SlotBonusGameStartReq>(), 0);
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 1);
    Play(WinOf(1));
    ExpectSettled();
}

TEST_F(JackpotStarTour, ADamagedResultEndsTheRunAtOnceAndPays) {
    Enter(JACKPOT_STAR);
    GameConfig::instance().useReporter = true;
    // One capture spans all the cases, so its counts add up. Expecting exactly 1 works because
    // each case logs a different text.
    LogCapture log;
    // An empty list, one entry too many, and a type outside 1 to 3: for 7 the formula in
    // BoxOfTheResult would give -4.
    const std::pair<std::function<void(RESULT_SLOT_BONUS&)>, std::string_view> damages[] = {
        {[](auto& result) { result.m_BonusResultList.clear(); }, "Count is 0, not 1"},
        {[](auto& result) { result.m_BonusResultList.resize(2); }, "Count is 2, not 1"},
        {[](auto& result) { result.m_BonusResultList.at(0).m_byType = 7; },
         "The jackpot of type 7 has no box"},
    };
    for (const auto& [damage, logged] : damages) {
        servers.Edit<SlotBonusGameStartAck>(
            [&](SlotBonusGameStartAck& reply) { damage(reply.m_ResultSlotBonus); });
        Play(Bonus());
        EXPECT_EQ(log.Count(logged), 1) << logged;
        EXPECT_FALSE(IsShown(kBoxes));
        EXPECT_FALSE(LitTopJackpot());
        ExpectSettled();
    }
    // Each damaged result still sends its end request, one for each of the three cases.
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 3);
}

// Keys too few, too many or unknown, stars among them or not, are logged; the room pays and can be left.
TEST_F(JackpotStarTour, DamagedKeysArePaidAndTheRoomCanBeLeft) {
    Enter(JACKPOT_STAR);
    // Three reels of three take nine keys: 2 are too few, 16 too many, and the last case has the
    // right count of an unknown key.
    const ResultDamage damages[] = {
        [](auto& result) { result.m_SymbolList = {kStar, kStar}; },
        [](auto& result) { result.m_SymbolList.assign(16, kStar); },
        [](auto& result) { result.m_SymbolList.assign(9, 200); },
    };
    PlayDamagedSpins(damages);
}

// Keys reel by reel, each from the top. Tension follows the lines, whatever the engine's count would say, and
// each reel that keeps stars on a line rings one note higher as it lands; the third only with three stars.
TEST_F(JackpotStarTour, StarsAlongALinePutTheNextReelUnderTension) {
    Enter(JACKPOT_STAR);
    // Keys 0 to 2 are the first reel, 3 to 5 the second, 6 to 8 the third. `second` and `third`
    // say whether that reel turns under tension, and `rung` lists the notes heard. In the last
    // case the stars at 0 and 5 are the top of one reel and the bottom of the next, so the third
    // reel has no tension and only note 1 rings.
    const struct {
        standin::Keys keys;
        bool second;
        bool third;
        std::set<int> rung;
    } cases[] = {
        {{1, 2, 3, 4, 5, 6, 1, 2, 3}, false, false, {}},
        {{kStar, 2, 3, 4, 5, 6, 1, 2, 3}, true, false, {1}},  // the first reel only
        {{kStar, 2, 3, kStar, 5, 6, 1, 2, 3}, true, true, {1, 2}},
        {{kStar, 2, 3, kStar, 5, 6, kStar, 2, 3}, true, true, {1, 2, 3}},
        {{4, kStar, 3, 5, 5, 6, 1, 2, 3}, true, false, {1}},      // the middle line
        {{kStar, 2, 3, 4, 5, kStar, 1, 2, 3}, true, false, {1}},  // on no line together
    };
    for (const auto& [keys, second, third, rung] : cases) {
        servers.NextSpin(GivenKeys(keys));
        Spin();
        // The list is empty until the stop is known, so indexing it earlier would be out of range.
        WaitFor("the stop", [] { return !Machine()->reelStopInfos.empty(); }, 30);
        EXPECT_EQ(Machine()->reelStopInfos[1]->bonusTensionInfo.isTension, second)
            << testing::PrintToString(keys);
        EXPECT_EQ(Machine()->reelStopInfos[2]->bonusTensionInfo.isTension, third)
            << testing::PrintToString(keys);
        EXPECT_FALSE(Machine()->reelStopInfos[0]->bonusTensionInfo.isTension);
        std::set<int> heard;
        WaitFor(
            "the reels to stop",
            [&] {
                // Sampled on each poll, because a note may have faded by the time the reels stand
                // still. The set keeps one entry however often a note is heard.
                for (int note = 1; note <= 3; ++note) {
                    if (SoundController::instance()->isSFXPlaying(
                            Format("E_Slot_Jackpotstar_Bonushit{0}", note)))
                        heard.insert(note);
                }
                return Machine()->isReadyForSpin();
            },
            30);
        EXPECT_EQ(heard, rung) << testing::PrintToString(keys);
        WaitUntilIdle();
        ExpectSettled();
    }
}

TEST_F(JackpotStarTour, EachSpinPlaysTheNextOfFiveTunes) {
    Enter(JACKPOT_STAR);
    // This spin uses up the first tune, so the list below begins at 2 and wraps from 5 to 1.
    Play(Loss());
    std::vector<bool> heard;
    for (const int tune : {2, 3, 4, 5, 1, 2}) {
        servers.NextSpin(Loss());
        Spin();
        // Asked straight after Spin, while the tune is playing, and collected so that a failure
        // can tell which spin missed.
        heard.push_back(
            SoundController::instance()->isSFXPlaying(Format("B_Slot_Jackpotstar_spin{0}", tune)));
        WaitUntilIdle();
    }
    EXPECT_THAT(heard, testing::Each(true));
}

TEST_F(JackpotStarTour, TheBoxesOfALineWinFrameItsCellsBeforeAndAfterAJackpot) {
    Enter(JACKPOT_STAR);
    ExpectTheBoxesOfALineWinOnItsCells("line_win");

    // The jackpot is queued for a losing spin, so no line win mixes with it.
    servers.player().State<standin::JackpotLuck>().queued = {
        static_cast<int>(eJackPotGrade::eJackPotGrade_Mini)};
    servers.NextSpin(Loss());
    Spin();
    WaitUntilShown("JackPotCoin_14", 30);
    Wait(0.6);
    // Enough for any draw: two coins of each of the five grades make ten, so the eleventh must
    // complete a three.
    for (int number = 0; number < 11; ++number) Tap(Format("JackPotCoin_{0}/Button", number));
    PressBack();
    WaitUntilGone("WINDOW_JACKPOT_2d", 40);
    WaitUntilIdle();

    // Measured again after the jackpot window has come and gone, so that any shift it leaves
    // behind shows up.
    ExpectTheBoxesOfALineWinOnItsCells("line_win_after_a_jackpot");
}

}  // namespace
