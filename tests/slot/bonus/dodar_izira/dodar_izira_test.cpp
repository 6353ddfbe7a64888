/*
 * Plays a bonus with an inner and an outer wheel, whose two multipliers and total win come from
 * the server. The fixture follows the window by its mode number: 1 while turning, 40 with the
 * wheels at rest, 4 while the money counts up and 5 with the whole win shown. Angles and text are
 * checked at those points, before the window closes itself.
 */
#include "framework/utils/money.h"
#include "platform/core/text.h"
#include "slot/bonus/dodar_izira/window_piggy_bank_wheel.h"
#include "support/bonus_stage.h"

namespace {

constexpr std::string_view kWindow = "WINDOW_PiggyBank_Wheel";

class PiggyWheelTour : public BonusStage {
protected:
    PiggyWheelTour() {
        Enter(SLOT_GAME_ID::PIGGY_MONEY, {"slot/dodarizira/blueprints"}, "resources/sound/slot/dodarizira");
    }

    // The first value is for the inner wheel and the second for the outer. Any number of values is
    // accepted, so damaged results can be built as well.
    static Ref<RESULT_SLOT_BONUS> Result(std::string win, std::vector<int> values) {
        auto result = New<RESULT_SLOT_BONUS>();
        result->m_iResultBonusWinMoney = std::move(win);
        for (const int value : values) result->m_BonusResultList.emplace_back().m_nValue = value;
        return result;
    }

    Handle<WINDOW_PiggyBank_Wheel> Window() {
        return gui->GetWindow<WINDOW_PiggyBank_Wheel>(WINDOW_KEY::slot_piggybank_wheel);
    }

    void WaitForMode(int mode) {
        // The window may not be open yet, so its handle is tested before its mode is read.
        WaitFor(Format("mode {0}", mode), [&] { return Window() && Window()->mode == mode; }, 30);
    }

    static float WorldAngle(std::string_view wheel) {
        // The world angle includes any turn of the parent nodes, so it is the angle seen on
        // screen.
        return FindShown(Format("{0}/WHEEL/{1}", kWindow, wheel))->eulerAngles().z;
    }

    std::string Shown() { return TextOf(Format("{0}/Score_popup/Text_Money", kWindow)); }

    // Untouched, from the start to the window's own close. The angles are where the wheels rest.
    void PlayUntouched(Ref<RESULT_SLOT_BONUS> result, float inner, float outer, std::string_view base,
                       bool isSkip = false, std::string_view shot = {}) {
        Start(result, 0, isSkip);
        WaitForMode(1);
        EXPECT_EQ(Shown(), base);
        if (!shot.empty()) Shot(Format("{0}_turning", shot));
        WaitForMode(40);
        EXPECT_NEAR(WorldAngle("Wheels_spin_02"), inner, 0.01);
        EXPECT_NEAR(WorldAngle("Wheels_spin"), outer, 0.01);
        EXPECT_EQ(Shown(), base);
        WaitForMode(5);
        EXPECT_EQ(Shown(), Utils::GetMoneyCommaString(result->m_iResultBonusWinMoney));
        if (!shot.empty()) Shot(Format("{0}_won", shot));
        WaitUntilGone(kWindow);
        WaitForEnd();
        ExpectSettled();
    }
};

TEST_F(PiggyWheelTour, StopsOnTheServersMultipliersAndCountsUpToItsWin) {
    const auto drawn = Draw();
    const int small = drawn->m_BonusResultList.at(0).m_nValue, big = drawn->m_BonusResultList.at(1).m_nValue;
    // Each value is on two segments; the wheel takes the later.
    const auto angle = [](const std::vector<int>& wheel, int value) {
        float degrees = 0;
        for (size_t i = 0; i < wheel.size(); ++i) {
            // Going on after a match keeps the last one: 3 is at indexes 0 and 5 of the small
            // wheel, which gives 17.5 + 36 * 5 = 197.5. A value not found leaves 0.
            if (wheel[i] == value) degrees = 17.5f + 36 * i;
        }
        return degrees;
    };
    const std::vector<int> smalls{3, 4, 5, 7, 2, 3, 4, 5, 7, 2}, bigs{10, 20, 30, 50, 5, 10, 20, 30, 50, 5};
    PlayUntouched(drawn, angle(smalls, small), angle(bigs, big), Utils::GetMoneyCommaString(bet), false,
                  "piggy_wheel");
    // The count starts from the win divided by both multipliers: 1500000 / (3 * 20) = 25000.
    PlayUntouched(Result("1500000", {3, 20}), 197.5f, 233.5f, "25,000");
    Reenter();
    // 250001 / (2 * 5) is not whole, and the starting amount drops the fraction.
    PlayUntouched(Result("250001", {2, 5}), 341.5f, 341.5f, "25,000", true, "piggy_wheel_resumed");
}

TEST_F(PiggyWheelTour, TheCountStartsAFifthOfTheWayAlong) {
    Start(Result("1500000", {3, 20}));
    WaitForMode(4);
    RunFrames();
    // 0.4 s of the count's 2 had passed before it began.
    const BigInteger shown = *BigInteger::TryParse(Replace(Shown(), ",", ""));
    // A fifth of the way is 320,000 and a quarter 393,750, so the bounds leave 0.1 s of the count
    // for the frames run before reading.
    EXPECT_GT(shown, BigInteger(25'000 + (1'500'000 - 25'000) / 5));
    EXPECT_LT(shown, BigInteger(25'000 + (1'500'000 - 25'000) / 4));
    WaitForEnd();
}

TEST_F(PiggyWheelTour, AZeroMultiplierShowsTheWholeWinAndAMissingSegmentStopsBetweenTwo) {
    // Neither wheel has its value, so both rest at 0 degrees, between the segments at 341.5 and
    // 17.5. With a multiplier of 0 there is nothing to divide by, and the whole win shows from the
    // start.
    PlayUntouched(Result("700000", {0, 6}), 0, 0, "700,000");
    // Two entries are the right number, so these odd values must not be logged as a wrong count.
    EXPECT_EQ(log.Count("Count is"), 0);
}

TEST_F(PiggyWheelTour, ADamagedResultEndsTheRunAtOnce) {
    for (const auto& [result, logged] : {std::pair{Ref<RESULT_SLOT_BONUS>(), "result is null"},
                                         {Result("10", {5}), "Count is 1, not 2"},
                                         {Result("10", {5, 10, 20}), "Count is 3, not 2"}}) {
        Start(result);
        WaitForEnd(1);
        EXPECT_EQ(log.Count(logged), 1) << logged;
        EXPECT_FALSE(IsShown(kWindow));
        ExpectSettled();
    }
}

}  // namespace
