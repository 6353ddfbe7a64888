/*
 * Runs the cash wheel bonus from its trigger to the settled end, and checks the multiplier rule
 * and the handling of bad results apart from that. A test first stores the triggering reel with
 * Triggered, as the wheel takes its multiplier from there, and then starts the bonus with a drawn
 * or hand-made result. PlayUntouched follows the run and compares the wheel's state, texts and
 * covers with that result while the window is still up.
 */
#include <cmath>
#include <set>

#include "framework/utils/money.h"
#include "model/db/packet.h"
#include "net/game/slot.h"
#include "slot/bonus/window_zazoduve_zuru_wheel.h"
#include "support/bonus_stage.h"

namespace {

constexpr std::string_view kWindow = "WINDOW_ZazoduveZuru_Bonus";

class CashWheelTour : public BonusStage {
protected:
    CashWheelTour() {
        Enter(SLOT_GAME_ID::ZAZODUVE_ZURU,
              {"ui/windows/window_slot_win", "ui/windows/window_slot_jacpot_win",
               "slot/zazoduvezuru/blueprints"},
              "resources/sound/slot/zazoduvezuru");
    }

    // The spin that won the bonus, as the room was entered with it.
    static void Triggered(standin::Keys keys) {
        // Clearing the spin ack leaves the room entry as the only one of the two that holds a
        // reel, so no earlier spin can supply the trigger.
        auto entry = New<EnterSlotRoomAck>();
        entry->m_ResultSlotReel.m_SymbolList = std::move(keys);
        DB::Packet().enterSlotRoomAck.set_value(entry);
        DB::Packet().spin_reel_ack.set_value(nullptr);
    }

    // Each entry is a pair of type and value: type 1 is a jackpot, and type 0 a cash prize counted
    // in bets. The win is passed separately and is not worked out from the entries.
    static Ref<RESULT_SLOT_BONUS> Result(BigInteger win, std::vector<std::pair<int, int>> entries) {
        auto result = New<RESULT_SLOT_BONUS>();
        result->m_iResultBonusWinMoney = win.ToString();
        for (const auto& [type, value] : entries) {
            auto& entry = result->m_BonusResultList.emplace_back();
            entry.m_byType = static_cast<uint8_t>(type);
            entry.m_nValue = value;
        }
        return result;
    }

    Handle<WINDOW_ZazoduveZuru_Wheel> Wheel() {
        return gui->GetWindow<WINDOW_ZazoduveZuru_Wheel>(WINDOW_KEY::zazoduve_zuru_wheel);
    }

    // Untouched to the end of the closing spin: the total is the server's win, every won value is covered,
    // and the wheel rests on a covered segment.
    void PlayUntouched(Ref<RESULT_SLOT_BONUS> result, int pin, bool isSkip = false,
                       std::string_view shot = {}) {
        Start(result, 0, isSkip);
        WaitUntilShown(kWindow);
        if (!shot.empty()) {
            Wait(8);
            Shot(Format("{0}_turning", shot));
        }
        // The handle is tested first because the wheel may not be found yet. The checks below need
        // this moment, after the last spin and before WaitForEnd lets the window go.
        WaitFor("the closing spin", [&] { return Wheel() && !Wheel()->isPlaying; }, kRunLimit);
        if (!shot.empty()) Shot(Format("{0}_covered", shot));
        EXPECT_TRUE(IsShown(Format("{0}/CenterPins/Pin{1}", kWindow, pin)));
        const auto wheel = Wheel();
        EXPECT_EQ(wheel->totalWin, BonusRules::WinOf(*result));
        EXPECT_EQ(TextOf(Format("{0}/totalwin/Money", kWindow)),
                  Utils::Get_LongMoneyString(wheel->totalWin, false, false));

        std::set<int> won, covered;
        // The segments hold a jackpot by its type and not by its value, so a jackpot of 50 has to
        // be translated before it can be compared. Cash values are compared as they are.
        for (const auto& entry : result->m_BonusResultList)
            won.insert(entry.m_byType == 1 ? wheel->valueToJackpotType.at(entry.m_nValue) : entry.m_nValue);
        // Every segment with a won value is covered, so one prize can cover several segments.
        for (size_t i = 0; i < wheel->wheelValues.size(); ++i) {
            const bool isCovered = IsShown(Format("{0}/.../FailCovers/Cover{1}", kWindow, i));
            EXPECT_EQ(isCovered, won.contains(wheel->wheelValues[i])) << "segment " << i;
            if (isCovered) covered.insert(static_cast<int>(i));
        }
        const float z = wheel->node()->Get("ZazoduveZuru_BONUS_wheel/Wheel")->localEulerAngles().z;
        EXPECT_TRUE(covered.contains(wheel->currentPieceIndex));
        // Each piece takes 15 degrees, turned the negative way. Piece 3 rests at -45, which may
        // read as 315; 315 + 45 is 360, and the remainder folds that to 0.
        EXPECT_NEAR(std::remainder(z + 15.f * wheel->currentPieceIndex, 360.f), 0, 0.01);

        WaitForEnd();
        ExpectSettled();
        WaitUntilGone(kWindow);
    }
};

TEST_F(CashWheelTour, CountsEachPrizeAndEndsOnACoveredSegment) {
    // 7 and 9 make every prize ten times as large, and bring up the pin of 10.
    const standin::Keys trigger{1, 7, 2, 3, 9, 4};
    Triggered(trigger);
    PlayUntouched(Draw(0, trigger), 10, false, "cash_wheel");

    // A major jackpot on the second spin plays its banner, which the wheel waits for. 9 has no pin of its
    // own.
    Triggered({});
    PlayUntouched(Result(bet * 2 + bet * 50, {{0, 2}, {1, 50}}), 1, false, "cash_wheel_jackpot");

    Reenter();
    Triggered({1, 8, 1, 1, 8, 1});
    // The two 8s multiply by 9, so a prize of 25 pays 225 bets. The pin shown is still that of 1,
    // and this run is the one with isSkip set.
    PlayUntouched(Result(bet * 25 * 9, {{0, 25}}), 1, true);
}

TEST_F(CashWheelTour, TheTriggersMiddleSymbolsMultiply) {
    using Keys = std::vector<uint8_t>;
    // The symbols at index 1 and 4 each give a factor, and the two are multiplied: 7 gives 2, 8
    // gives 3, 9 gives 5 and others here give 1. So 7 and 9 make 10, and a reel too short for the
    // second symbol, like {1, 7}, keeps the first factor alone.
    for (const auto& [keys, multiplier] : {std::pair{Keys{1, 7, 1, 1, 9, 1}, 10},
                                           {Keys{1, 8, 1, 1, 8, 1}, 9},
                                           {Keys{1, 9, 1, 1, 9}, 25},
                                           {Keys{1, 2, 1, 1, 3, 1}, 1},
                                           {Keys{1, 7}, 2},
                                           {Keys{}, 1}})
        EXPECT_EQ(WINDOW_ZazoduveZuru_Wheel::MultiplierOf(keys), multiplier);
}

TEST_F(CashWheelTour, ADamagedResultEndsTheRunAtOnceAndAnUnknownPrizeStopsOnTheFirstSegment) {
    // One more than the ten entries a result may hold; the empty result below is one fewer than
    // the least.
    std::vector<std::pair<int, int>> tooMany(11, {0, 2});
    for (const auto& [result, logged] : {std::pair{Ref<RESULT_SLOT_BONUS>(), "result is null"},
                                         {Result(100, {}), "Count is 0, not 1 to 10"},
                                         {Result(100, tooMany), "Count is 11, not 1 to 10"}}) {
        Start(result);
        WaitForEnd(1);
        EXPECT_EQ(log.Count(logged), 1) << logged;
        EXPECT_FALSE(IsShown(kWindow));
        ExpectSettled();
    }

    Triggered({});
    // Neither prize is on the wheel, yet the run must still reach its end and settle. Each miss is
    // logged once, and the jackpot is looked up as 0 instead of 42.
    Start(Result(bet * 7, {{0, 7}, {1, 42}}));
    WaitFor("the end", [&] { return Wheel() && !Wheel()->isPlaying; }, kRunLimit);
    EXPECT_EQ(log.Count("Can't find the value : 7 in array"), 1);
    EXPECT_EQ(log.Count("Can't find the value : 0 in array"), 1);  // the jackpot of 42
    WaitForEnd();
    ExpectSettled();
}

}  // namespace
