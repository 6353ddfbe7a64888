/*
 * Runs the bonus in which a highlight wanders over three boxes and stops on the jackpot that was
 * won. The window gets its pace from the machine and tells it which box is lit, so a small stub
 * takes the machine's place and records the calls. The tests compare the box on screen, the dark
 * boxes, the last recorded call and the counted money with the result.
 */
#include "framework/utils/money.h"
#include "platform/scene/blueprint.h"
#include "slot/bonus/jackpot_star_stage.h"
#include "support/blueprints.h"
#include "support/bonus_stage.h"

namespace {

constexpr std::string_view kBoxes = "WINDOW_JackpotStar_BonusGame/Anchor/Root/JackpotStarPanel";
constexpr std::string_view kWin = "WINDOW_JackpotStar_BonusGame/Anchor/Root/JackpotPanel";

// The machine's part: its banners and the pace of the highlight.
class StubStarMachine final : public Component, public JackpotStarStage {
public:
    void ShowTopJackpotEffect(int box) override { lit.push_back(box); }
    // Rises from 3 at a share of 0 to 27 at a share of 1, slowly at first: halfway it is 3 + 24 *
    // 0.25 = 9.
    float StepCurve(float share) const override { return 3 + 24 * share * share; }

    // The boxes in the order they were lit, counted from 0. It is not emptied between runs of one
    // test, so its last element belongs to the latest run.
    std::vector<int> lit;
};

class StarBoxTour : public BonusStage {
protected:
    StarBoxTour() {
        machine =
            FixtureBlueprint(R"(<Node name="Machine"/>)")->Instantiate()->AddComponent<StubStarMachine>();
        Enter(SLOT_GAME_ID::JACKPOT_STAR, {"slot/jackpotstar/blueprints"},
              "resources/sound/slot/jackpotstar");
    }

    static Ref<RESULT_SLOT_BONUS> Result(BigInteger win, int type) {
        auto result = New<RESULT_SLOT_BONUS>();
        result->m_iResultBonusWinMoney = win.ToString();
        result->m_BonusResultList.emplace_back().m_byType = static_cast<uint8_t>(type);
        return result;
    }

    // The lit box, if one is.
    static std::optional<int> Lit() {
        // The nodes are numbered from 1 and boxes from 0, hence k - 1. The lowest lit box is
        // returned.
        for (int k = 1; k <= 3; ++k) {
            if (IsShown(Format("{0}/Select_Back/sel_back{1}", kBoxes, k))) return k - 1;
        }
        return std::nullopt;
    }

    // Untouched: the highlight ends on the jackpot's box, the others are dark, and the count ends on the win.
    void PlayUntouched(Ref<RESULT_SLOT_BONUS> result, int box, bool isSkip, std::string_view shot = {}) {
        Start(result, 0, isSkip);
        RunFrames();
        // The opening with the rising star belongs to a run without skip, and has to be looked for
        // in the first frames.
        EXPECT_EQ(IsShown("WINDOW_JackpotStar_BonusGame/.../RisingJackPotstar"), !isSkip);
        WaitUntilShown(kBoxes);
        if (!shot.empty()) {
            Wait(2.2);
            Shot(Format("{0}_running", shot));
        }
        WaitUntilShown(kWin, 30);
        // By the time the win panel shows, the highlight has come to rest, so the box can be read
        // without a race.
        EXPECT_EQ(Lit(), box);
        for (int k = 0; k < 3; ++k) {
            const bool isDark =
                IsShown(Format("{0}/JackptStar_Selectbox/JackpotStar_star0{1}/black", kBoxes, k + 1));
            EXPECT_EQ(isDark, k != box) << k;
        }
        EXPECT_EQ(machine->lit.back(), box);
        // Gives the money time to count up; the text is compared before WaitForEnd because the
        // window closes with the run.
        Wait(3.2);
        if (!shot.empty()) Shot(Format("{0}_won", shot));
        EXPECT_EQ(TextOf(Format("{0}/.../Money", kWin)),
                  Utils::Get_LongMoneyString(BonusRules::WinOf(*result), false, false));
        WaitForEnd();
        ExpectSettled();
        EXPECT_FALSE(IsShown(kBoxes));
    }

    Handle<StubStarMachine> machine;
};

TEST_F(StarBoxTour, TheHighlightStopsOnTheServersJackpot) {
    // The stand-in's types 1, 2 and 3 are the boxes 2, 1 and 0, however the run ends.
    for (int run = 0; run < 6; ++run) {
        const auto result = Draw();
        const int type = result->m_BonusResultList.at(0).m_byType;
        // The box follows from the type: 3 - 1 = 2, 3 - 2 = 1 and 3 - 3 = 0.
        PlayUntouched(result, 3 - type, false, run == 0 ? "star_boxes" : "");
    }
    Reenter();
    PlayUntouched(Result(bet * 5, 3), 0, true);
}

TEST_F(StarBoxTour, ADamagedResultEndsTheRunAtOnce) {
    // Makes as many entries as there are types, including none, for the counts that Result cannot
    // build.
    const auto withTypes = [](std::vector<int> types) {
        auto result = New<RESULT_SLOT_BONUS>();
        result->m_iResultBonusWinMoney = "5000";
        for (const int type : types)
            result->m_BonusResultList.emplace_back().m_byType = static_cast<uint8_t>(type);
        return result;
    };
    for (const auto& [result, logged] : {std::pair{Ref<RESULT_SLOT_BONUS>(), "result is null"},
                                         {withTypes({}), "Count is 0, not 1"},
                                         {withTypes({1, 2}), "Count is 2, not 1"},
                                         {withTypes({7}), "The jackpot of type 7 has no box"}}) {
        Start(result);
        WaitForEnd(1);
        EXPECT_EQ(log.Count(logged), 1) << logged;
        EXPECT_FALSE(IsShown(kBoxes));
        ExpectSettled();
    }
    // A refused result must be noticed before the highlight sets off, so in none of the cases was
    // the machine told to light a box.
    EXPECT_TRUE(machine->lit.empty());
}

}  // namespace
