/*
 * Covers two things that work with the lamp machine: the bonus played on its board, and the window
 * in which the player picks one of three boxes. A stub takes the board's place; it turns ready
 * after a second, plays for three, and keeps what it is told. The bonus tests read back the type,
 * scale and money that the run wrote to the board. The choice tests put a free-spin index into the
 * packets, open the window and compare the picked box and the set reported to the stub.
 */
#include "model/db/packet.h"
#include "net/game/slot.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "slot/bonus/lampof_ginie/window_lampof_genie_multigame.h"
#include "support/blueprints.h"
#include "support/bonus_stage.h"

namespace {

constexpr std::string_view kPack = "slot/lampofginie/blueprints";
constexpr std::string_view kChoice = "WINDOW_LampofGenie_multigame";

// The machine's lamp board: it is set up a second in, and a bonus on it plays for three seconds.
class StubLampMachine final : public Component, public LampofGinieBoard {
public:
    void StartBonusGame() override { ++starts; }
    void BonusGameSpinFirst() override { endsAt = Clock::time() + 3; }
    // With endsAt still 0 this is true before the first spin, so a run has to call
    // BonusGameSpinFirst before it asks, or the bonus would be over at once.
    bool IsBonusGameEnd() const override { return Clock::time() >= endsAt; }
    void SetFreeBonus(int set) override { sets.push_back(set); }
    void SpinValue(int /*value*/) override {}
    Handle<Node> FreeBonusPanel() const override { return node(); }
    // Once the board is set up it stays so, and later runs of the same test need not wait for it.
    void OnFrame() override { is_setup = is_setup || Clock::time() >= readyAt; }

    double readyAt = Clock::time() + 1;
    double endsAt = 0;
    int starts = 0;
    // The arguments of SetFreeBonus in order: 1 for the major set, 0 for the other.
    std::vector<int> sets;
};

class LampTour : public BonusStage {
protected:
    LampTour() {
        machine =
            FixtureBlueprint(R"(<Node name="Machine"/>)")->Instantiate()->AddComponent<StubLampMachine>();
        Enter(SLOT_GAME_ID::LAMP_OF_GINIE, {std::string(kPack)}, "resources/sound/slot/lampofginie");
    }

    // Fills in the values and leaves the entry types at their default; for the lamp, the first
    // value already tells the kind of bonus.
    static Ref<RESULT_SLOT_BONUS> Result(BigInteger win, std::vector<int> values) {
        auto result = New<RESULT_SLOT_BONUS>();
        result->m_iResultBonusWinMoney = win.ToString();
        for (const int value : values) result->m_BonusResultList.emplace_back().m_nValue = value;
        return result;
    }

    Handle<StubLampMachine> machine;
};

TEST_F(LampTour, TheBoardPlaysTheServersBonusAndPaysItsWin) {
    // The values of a result with the type and the scale that the board must be given for them. A
    // first value of 7 is itself the scale and stands alone, while 98 and 99 need a second entry.
    struct Case {
        std::vector<int> values;
        int type;
        int scale;
    };
    bool isSkip = false;
    for (const Case& run : {Case{{7}, 0, 7}, Case{{99, 50}, 2, 10}, Case{{98, 10}, 1, 3}}) {
        // None of the scales is 123, so the board's own sum, bet * scale, and the amount really
        // paid cannot be mistaken for each other in the checks below.
        const BigInteger win = bet * 123;  // whatever the board would make of it
        const int before = machine->starts;
        Start(Result(win, run.values), 0, isSkip);
        Wait(0.5);
        // Holds for the first run alone: the stub is ready a second after it was made, and half a
        // second has passed since the start.
        if (before == 0) EXPECT_EQ(machine->starts, 0) << "the board is not set up yet";
        WaitForEnd(10);
        EXPECT_EQ(machine->type_bonus_game, run.type);
        EXPECT_EQ(machine->result_win_scale, run.scale);
        EXPECT_EQ(machine->money_bet, bet);
        EXPECT_EQ(machine->money_win, bet * run.scale);
        EXPECT_EQ(machine->money_real_win, win);
        ExpectSettled();
        if (run.type == 2) {
            // After the second case the room is entered again and the last one runs with skip. It
            // still counts as a start, which makes three in all.
            Reenter();
            isSkip = true;
        }
    }
    EXPECT_EQ(machine->starts, 3);
    // Each step must have been logged at least once over the three runs; neither the order nor the
    // number is checked.
    for (const std::string_view step :
         {"go is null!!", "InitAsync", "StartAsync", "BonusGameInit", "BonusGameStart", "start bonus",
          "BonusGamePlaying", "loop false", "BonusGameResult", "BonusGameOver", "end bonus", "Reset",
          "Terminate"})
        EXPECT_GT(log.Count(Format("[BonusGame] {0}", step)), 0) << step;
}

TEST_F(LampTour, ADamagedResultEndsTheRunAtOnce) {
    for (const auto& [result, logged] : {std::pair{Ref<RESULT_SLOT_BONUS>(), "result is null"},
                                         {Result(100, {}), "Count is 0, not 1"},
                                         {Result(100, {99}), "Count is 1, not 2"},
                                         {Result(100, {7, 3}), "Count is 2, not 1"},
                                         {Result(100, {98, 2}), "The lamp's scale is 0"}}) {
        Start(result);
        WaitForEnd(1);
        EXPECT_EQ(log.Count(logged), 1) << logged;
        ExpectSettled();
    }
    // The result is judged before the board is touched, so no damaged case may have started it.
    EXPECT_EQ(machine->starts, 0);
}

class LampChoiceTour : public LampTour {
protected:
    LampChoiceTour() {
        choice =
            gui->RegistWindow<WINDOW_LampofGenie_multigame>(kPack, kChoice, WINDOW_KEY::slot_log_multigame);
        // Connects the window to the stub, so that the set it decides on arrives in `sets`.
        choice->ginie = MachineHook<LampofGinieBoard>(machine);
    }

    // Both packets are cleared first, so nothing of an earlier round remains. An empty optional
    // leaves its packet out, while 0 is a real index and puts one in.
    static void Decided(std::optional<int> spinIndex, std::optional<int> entryIndex = {}) {
        DB::Packet().spin_reel_ack.set_value(nullptr);
        DB::Packet().enterSlotRoomAck.set_value(nullptr);
        if (spinIndex) {
            auto spin = New<SpinReelAck>();
            spin->m_ResultSlotReel.m_byFreeSpinIndex = static_cast<uint8_t>(*spinIndex);
            DB::Packet().spin_reel_ack.set_value(spin);
        }
        if (entryIndex) {
            auto entry = New<EnterSlotRoomAck>();
            entry->m_ResultSlotReel.m_byFreeSpinIndex = static_cast<uint8_t>(*entryIndex);
            DB::Packet().enterSlotRoomAck.set_value(entry);
        }
    }

    // Which box shows the big multipliers.
    int BigBox() const {
        const auto big = choice->spr_scales.at(2)->GetComponent<Ux2DSprite>()->sprite2D();
        const auto bigOff = choice->spr_scales.at(3)->GetComponent<Ux2DSprite>()->sprite2D();
        int found = -1;
        for (int box = 0; box < 3; ++box) {
            const auto shown = (box == choice->select ? choice->spr_box_ok : choice->spr_box_off).at(box);
            const auto sprite = shown->GetComponent<Ux2DSprite>()->sprite2D();
            if (sprite == big || sprite == bigOff) {
                EXPECT_EQ(found, -1) << "two boxes show the big multipliers";
                found = box;
            }
        }
        return found;
    }

    void Open() {
        gui->CloseWindowAll();
        gui->OpenWindow(WINDOW_KEY::slot_log_multigame);
    }

    void WaitUntilClosed() {
        WaitFor("the choice to close", [&] { return !choice->isActive(); }, 15);
    }

    Handle<WINDOW_LampofGenie_multigame> choice;
};

TEST_F(LampChoiceTour, TheServersSetDecidesWhatThePickedBoxShows) {
    struct Case {
        std::optional<int> spin, entry;
        bool isMajor;
    };
    // Index 2 means the major set. The spin's index goes before the one from entering the room: 0
    // with 2 is not major, and the second packet decides where the first is missing.
    for (const Case& round : {Case{2, {}, true}, Case{0, 2, false}, Case{{}, 2, true}, Case{{}, 1, false}}) {
        Decided(round.spin, round.entry);
        Open();
        Wait(1);
        Tap(Format("{0}/.../Box1/Anim/Closed", kChoice));  // while they appear, which counts for nothing
        Wait(1.5);
        Shot("lamp_choice_open");
        Tap(Format("{0}/.../Box3/Anim/Closed", kChoice));
        Wait(1);
        Shot("lamp_choice_shown");
        EXPECT_EQ(choice->select, 2);
        const int big = BigBox();
        // The picked box shows the big multipliers exactly in a major round; otherwise they must
        // appear on one of the other two.
        EXPECT_EQ(big == 2, round.isMajor);
        EXPECT_NE(big, -1);
        WaitUntilClosed();
        EXPECT_EQ(machine->sets.back(), round.isMajor ? 1 : 0);
    }
    // One report for each of the four openings: the early tap on Box1 added none.
    EXPECT_EQ(machine->sets.size(), 4u);
}

TEST_F(LampChoiceTour, WithoutATouchTheCountdownComesAndABoxIsPicked) {
    Decided(0);
    Open();
    // Two seconds for the boxes to appear and thirty of patience: nothing at 31.5 seconds, the
    // count-down at 32.5. It runs for ten, so no box is picked at 41.5 and one is at 42.5.
    Wait(2 + 29.5);
    EXPECT_FALSE(IsShown("WINDOW_CountDown/Event"));
    Wait(1);
    EXPECT_TRUE(IsShown("WINDOW_CountDown/Event"));
    Shot("lamp_choice_count_down");
    Wait(9);
    EXPECT_EQ(choice->select, -1);
    Wait(1);
    // The automatic pick falls on one of the first two boxes, so either is accepted.
    EXPECT_TRUE(choice->select == 0 || choice->select == 1);
    EXPECT_FALSE(IsShown("WINDOW_CountDown/Event"));
    WaitUntilClosed();
    EXPECT_EQ(machine->sets, std::vector<int>{0});
}

}  // namespace
