/*
 * Plays a wheel bonus with a silver face, variant 0, and a gold one, variant 1. The fixture starts
 * a result, follows the spin by fixed waits and checks that the segment at rest carries the
 * server's value. Both faces share one window class but have their own window, key and list of
 * values, so helpers take the variant to pick the right set. Damaged results must end the run
 * without showing the wheel.
 */
#include <cmath>

#include "platform/scene/tweens/ux_tweens.h"
#include "slot/bonus/derevu_rereru/window_derevu_rereru_wheel.h"
#include "support/bonus_stage.h"

namespace {

constexpr std::string_view kSilver = "WINDOW_DerevuRereru_Wheel_Silver";
constexpr std::string_view kGold = "WINDOW_DerevuRereru_Wheel_Gold";
// From the spin's start to the prize.
constexpr double kSpin = 0.5 + 7.5;

class KnightWheelTour : public BonusStage {
protected:
    KnightWheelTour() {
        Enter(SLOT_GAME_ID::GOLDEN_KNIGHT, {"slot/derevurereru/blueprints"},
              "resources/sound/slot/derevurereru");
    }

    Handle<WINDOW_DerevuRereru_Wheel> Wheel(int variant) const {
        // Registered already, so this only finds it.
        return gui->RegistWindow<WINDOW_DerevuRereru_Wheel>(
            "slot/derevurereru/blueprints", variant == 1 ? kGold : kSilver,
            variant == 1 ? WINDOW_KEY::derevurereru_bonus_wheel_gold
                         : WINDOW_KEY::derevurereru_bonus_wheel_silver);
    }

    // The wheel rests with a segment of the server's value under the pointer.
    void ExpectStoppedOn(int variant, int value) {
        const auto wheel = Wheel(variant);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(wheel && wheel->wheelSpinning);
        const int index = wheel->currentPieceIndex;
        const std::vector<int>& values = variant == 1 ? wheel->wheelValues_Gold : wheel->wheelValues_Sliver;
        // Values are compared, not indexes, so any segment with the right value will do.
        EXPECT_EQ(values.at(static_cast<size_t>(index)), value);
        const float z = wheel->node()->Get("WHEEL/Wheels_spin")->localEulerAngles().z;
        // A wheel at rest has turned back by its index times the segment's angle, so the sum must
        // be a whole number of turns. The remainder lies between -180 and 180, which makes 359.995
        // count as -0.005, close to 0.
        EXPECT_NEAR(std::remainder(z + WINDOW_DerevuRereru_Wheel::kSegmentDegrees * index, 360.f), 0, 0.01);
        EXPECT_TRUE(IsShown(Format("{0}/.../PRIZE_Big", variant == 1 ? kGold : kSilver)));
    }

    // Untouched, until the prize shows.
    void PlayUntouched(int variant, bool isSkip, std::string_view shot) {
        const auto result = Draw(variant);
        Start(result, variant, isSkip);
        Wait(1);
        Shot(Format("{0}_open", shot));
        // One second in, the wheel still waits for a tap.
        EXPECT_FALSE(Wheel(variant)->wheelSpinning);
        // Allows 0.4 s for the wheel to start by itself, then looks 4 s into the spin.
        Wait(0.4 + 4);
        Shot(Format("{0}_turning", shot));
        // The rest of the spin and 0.2 s to spare, 9.6 s from the start in all.
        Wait(kSpin - 4 + 0.2);
        Shot(Format("{0}_prize", shot));
        ExpectStoppedOn(variant, result->m_BonusResultList.at(0).m_nValue);
        WaitForEnd();
        ExpectSettled();
        WaitUntilGone(variant == 1 ? kGold : kSilver);
    }
};

// The silver wheel is played by its machine (golden_knight_tour.cpp); the gold one, which extend-bonus
// symbols open, is played here.
TEST_F(KnightWheelTour, TheGoldWheelLandsOnTheServersMultiplierAlsoAfterAReturn) {
    PlayUntouched(1, false, "knight_gold");
    Reenter();
    PlayUntouched(1, true, "knight_gold_resumed");
}

TEST_F(KnightWheelTour, ATapSpinsAtOnceAndLaterTapsDoNothing) {
    const auto result = Draw();
    Start(result);
    // Shorter than the second for which an untouched wheel is known to wait, so the tap is what
    // starts it.
    Wait(0.6);
    Tap(Format("{0}/.../Segment3", kSilver));
    Wait(0.1);
    ASSERT_TRUE(Wheel(0)->wheelSpinning);
    // This tap falls during the spin and must not change where the wheel stops.
    Tap(Format("{0}/.../Segment5", kSilver));
    Wait(kSpin);
    ExpectStoppedOn(0, result->m_BonusResultList.at(0).m_nValue);
    WaitForEnd();
    ExpectSettled();
}

TEST_F(KnightWheelTour, EveryValueOfBothFacesCanBeLandedOn) {
    for (const int variant : {0, 1}) {
        const auto wheel = Wheel(variant);
        // Set by hand because no game is started here; the lookup is called directly for each
        // face.
        wheel->wheelType = variant;
        const std::vector<int>& values = variant == 1 ? wheel->wheelValues_Gold : wheel->wheelValues_Sliver;
        ASSERT_EQ(values.size(), 16u);
        // A value may stand on several segments, so the check goes from value to index and back
        // instead of expecting one index.
        for (const int value : values) EXPECT_EQ(values.at(wheel->GetWheelIndex(value)), value);
    }
}

TEST_F(KnightWheelTour, ADamagedResultEndsTheRunAtOnce) {
    const auto entry = [](int value) {
        SLOT_BONUSGAME_RESULT_INFO info;
        info.m_nValue = value;
        return info;
    };
    struct Case {
        Ref<RESULT_SLOT_BONUS> result;
        std::string_view logged;
    };
    const auto withEntries = [](std::vector<SLOT_BONUSGAME_RESULT_INFO> entries) {
        auto result = New<RESULT_SLOT_BONUS>();
        result->m_iResultBonusWinMoney = "250000";
        result->m_BonusResultList = std::move(entries);
        return result;
    };
    // Exactly one entry is required: null, none and two are each logged once, and the wheel never
    // shows.
    for (const Case& damaged : {Case{nullptr, "result is null"}, Case{withEntries({}), "Count is 0, not 1"},
                                Case{withEntries({entry(7), entry(10)}), "Count is 2, not 1"}}) {
        Start(damaged.result);
        Wait(0.2);
        WaitForEnd(1);
        EXPECT_EQ(log.Count(damaged.logged), 1) << damaged.logged;
        EXPECT_FALSE(IsShown(kSilver));
        ExpectSettled();
    }

    // A value that no segment has stops on the first, and the run goes on.
    Play(withEntries({entry(999)}));
    EXPECT_EQ(log.Count("Can't find the value : 999 in array"), 1);
    ExpectSettled();
}

}  // namespace
