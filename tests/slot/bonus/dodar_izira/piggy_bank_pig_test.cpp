/*
 * Drives the pig window through its hops, jumps, bursts and coin bonus, and checks the modes it
 * passes through. A stub machine stands in for the slot and reports when its gold has landed,
 * which is what the coin bonus waits for. Text and content packs are loaded before the window is
 * registered and opened. The later checks of the coin bonus build on the state left by the earlier
 * ones, so their order matters.
 */
#include <gmock/gmock.h>

#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "platform/io/zip_archive.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/blueprint.h"
#include "slot/bonus/dodar_izira/window_piggy_bank_pig.h"
#include "support/blueprints.h"
#include "support/tables.h"
#include "support/ui_tour.h"

namespace {

using Pig = WINDOW_PiggyBank_Pig;

// The machine's part: gold that it has sent flying.
class StubPiggyMachine final : public Component, public PiggyBankStage {
public:
    bool GoldMoveComplete() const override { return hasArrived; }
    bool hasArrived = false;
};

class PigTour : public UiTour {
protected:
    PigTour() {
        MainScene::LoadLocalize(ZipArchive::Open(RealTableArchive()).ReadText("LocalizeTable.json"));
        LoadPacks({"resources/sound/slot/dodarizira", "slot/dodarizira/blueprints"});
        SoundController::instance()->PreLoadAllAudioClipFromContentPack("resources/sound/slot/dodarizira");
        pig = gui->RegistWindow<Pig>("slot/dodarizira/blueprints", "WINDOW_PiggyBank_Pig",
                                     WINDOW_KEY::slot_dodarizira_pig);
        gui->OpenWindow(WINDOW_KEY::slot_dodarizira_pig);
        RunFrames();
    }

    // The modes that the pig goes through, until it is back to normal.
    std::vector<int> Modes(double limit = 6) {
        std::vector<int> modes{pig->mode_pig};
        for (double waited = 0; waited < limit; waited += Clock::kFrameSeconds) {
            RunFrames();
            if (pig->mode_pig != modes.back()) modes.push_back(pig->mode_pig);
            if (pig->mode_pig == Pig::MODE_PIG_NORMAL) break;
        }
        return modes;
    }

    std::string Counter() { return TextOf("WINDOW_PiggyBank_Pig/Text_panel/Text_Money"); }

    Handle<Pig> pig;
};

TEST_F(PigTour, HopsJumpsAndBursts) {
    using testing::ElementsAre;
    pig->PigUp();
    EXPECT_THAT(Modes(), ElementsAre(Pig::MODE_PIG_EYE_UP, Pig::MODE_PIG_EYE_DOWN, Pig::MODE_PIG_NORMAL));

    // A jump calls off a burst that was due.
    pig->PigBomb();
    // No burst mode may appear in the list that follows.
    pig->PigUpHigh();
    EXPECT_THAT(Modes(),
                ElementsAre(Pig::MODE_PIG_CENTER_UP, Pig::MODE_PIG_CENTER_DOWN, Pig::MODE_PIG_NORMAL));
    Shot("piggy_pig");
}

TEST_F(PigTour, TheCoinBonusCountsTheMultipliersAndEndsInABurst) {
    const auto machine =
        FixtureBlueprint(R"(<Node name="Machine"/>)")->Instantiate()->AddComponent<StubPiggyMachine>();
    pig->StartCoinBonus(machine);
    // However long the wait, the popup must stay hidden until the machine reports its gold.
    Wait(2);
    EXPECT_FALSE(IsShown("WINDOW_PiggyBank_Pig/counbonus_pop"));
    machine->hasArrived = true;
    Wait(0.5);
    Shot("piggy_pig_coin_bonus");
    EXPECT_TRUE(IsShown("WINDOW_PiggyBank_Pig/counbonus_pop"));
    WaitFor("the pig to wait for its gold", [&] { return pig->mode_pig == Pig::MODE_PIG_EYE_UP_WAIT; });
    EXPECT_FALSE(pig->is_coin_bonus);
    EXPECT_FALSE(IsShown("WINDOW_PiggyBank_Pig/counbonus_pop"));
    EXPECT_EQ(Counter(), "0");

    // Scales are added, not multiplied: 2, then 2 + 5 = 7, then 7 + 3 = 10.
    for (const auto& [scale, shown] : {std::pair{2, "2"}, {5, "7"}, {3, "10"}}) {
        pig->Insert();
        pig->AddScale(scale);
        EXPECT_EQ(Counter(), shown);
    }
    Shot("piggy_pig_counted");

    // Bursting from its wait: the break is heard 1.1 s on, and the pig is back 1.5 s after the burst ends.
    pig->PigBomb();
    // Hiding the counter straight after the burst begins must not disturb the burst's mode.
    pig->HideScale();
    EXPECT_EQ(pig->mode_pig, Pig::MODE_PIG_CENTER_BOMB_WAIT_2);
    // Checks at 1.05 s and 1.15 s enclose the moment of the break at 1.1 s.
    Wait(1.05);
    EXPECT_EQ(pig->mode_pig, Pig::MODE_PIG_CENTER_BOMB_WAIT_2);
    Wait(0.1);
    EXPECT_EQ(pig->mode_pig, Pig::MODE_PIG_CENTER_BOMB);
    WaitFor("the burst to end", [&] { return pig->mode_pig == Pig::MODE_PIG_CENTER_BOMB_WAIT; });
    // In the same way, 1.45 s and 1.55 s enclose the return at 1.5 s.
    Wait(1.45);
    EXPECT_EQ(pig->mode_pig, Pig::MODE_PIG_CENTER_BOMB_WAIT);
    Wait(0.1);
    EXPECT_EQ(pig->mode_pig, Pig::MODE_PIG_NORMAL);
    EXPECT_FALSE(IsShown("WINDOW_PiggyBank_Pig/Text_panel"));

    gui->CloseWindow(WINDOW_KEY::slot_dodarizira_pig);
    RunFrames(30);
    // The old handle is used again after reopening, so the window must be the same object, with
    // its count, mode and popup reset.
    gui->OpenWindow(WINDOW_KEY::slot_dodarizira_pig);
    EXPECT_EQ(pig->disp_scale, 0);
    EXPECT_EQ(pig->mode_pig, Pig::MODE_PIG_NORMAL);
    EXPECT_FALSE(IsShown("WINDOW_PiggyBank_Pig/counbonus_pop"));
}

}  // namespace
