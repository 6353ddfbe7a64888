/*
 * Plays the honeycomb picker in which combs are opened one by one, by touch or by a timer, and the
 * free spins found are added up and handed to the machine. A stub takes the machine's place: it
 * records what the window passes to it and supplies the multiplier display. The window is hooked
 * to it once, then each round opens the window, gives it a reel result with the picks, and waits
 * for the total. Closing empties the list of picks and restores the board for the next round.
 */
#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "model/game_config.h"
#include "net/records/slot_records.h"
#include "platform/io/zip_archive.h"
#include "platform/scene/blueprint.h"
#include "slot/bonus/free_spin_picks/window_honey_bee_freespin.h"
#include "support/blueprints.h"
#include "support/tables.h"
#include "support/ui_tour.h"

namespace {

constexpr std::string_view kWindow = "WINDOW_HoneyBee_Bonus";

// The machine's part: its multiplier display, and what the picks hand back.
class StubHoneyMachine final : public Component, public HoneyBeeStage {
public:
    // Each call is kept, so a test can look at the last value and also notice that a call has come
    // at all.
    void SetPickedMultiplier(int value) override { multipliers.push_back(value); }
    void SetPickedFreeSpins(int count) override { freeSpins.push_back(count); }
    // The window works on this node's digits, so the fixture's blueprint has to contain Label with
    // Allwins/Num below it.
    Handle<Node> MultiplierLabel() const override { return node()->Get("Label"); }
    bool IsSocialSlot() const override { return false; }

    std::vector<int> multipliers;
    std::vector<int> freeSpins;
};

class HoneycombTour : public UiTour {
protected:
    HoneycombTour() {
        GameConfig::instance().useReporter = true;
        LoadRealTables();
        MainScene::LoadLocalize(ZipArchive::Open(RealTableArchive()).ReadText("LocalizeTable.json"));
        // Packs come first: the sounds are preloaded from them, and the window's blueprint is
        // taken from one.
        for (const std::string& pack :
             {"tables", "resources/common", "ui/windows/window_countdown", "ui/windows/window_slot_win",
              "resources/sound/slot/honeybee", "resources/sound/slot/common", "slot/honeybee/blueprints"})
            LoadPacks({pack});
        for (const std::string& sounds : {"resources/sound/slot/honeybee", "resources/sound/slot/common"})
            SoundController::instance()->PreLoadAllAudioClipFromContentPack(sounds);
        // Digits 0 to 9 all start inactive, as on a display without a value. The machine must
        // exist before LateInit hooks the window to it.
        machine = FixtureBlueprint(R"(<Node name="Machine"><Node name="Label"><Node name="Allwins">
                                          <Node name="Num"><Node name="{i}" repeat="0..9" active="false"/></Node>
                                        </Node></Node></Node>)")
                      ->Instantiate()
                      ->AddComponent<StubHoneyMachine>();
        window = gui->RegistWindow<WINDOW_HoneyBee_Freespin>("slot/honeybee/blueprints", kWindow,
                                                             WINDOW_KEY::slot_selectFreespin);
        window->LateInit(MachineHook<HoneyBeeStage>(machine));
    }

    // As the machine opens it with the spin's picks.
    Ref<RESULT_SLOT_REEL> Open(std::vector<int32_t> picks, bool isSkip = false) {
        auto reel = New<RESULT_SLOT_REEL>();
        // The picks are moved into the reel, and the reel is returned so that the test can later
        // see its list emptied.
        reel->m_SymbolMultiplyList = std::move(picks);
        gui->OpenWindow(WINDOW_KEY::slot_selectFreespin);
        // Follows the opening: the window is opened empty and then receives its picks.
        window->SetResult(reel, isSkip);
        return reel;
    }

    // Comb(4) gives "WINDOW_HoneyBee_Bonus/Pick/Comb4/Closed"; the look names the child that shows
    // the comb's state.
    static std::string Comb(int n, std::string_view look = "Closed") {
        return Format("{0}/Pick/Comb{1}/{2}", kWindow, n, look);
    }
    // Reads a number from the digit nodes that are visible, tens before units. Digit 1 in Numx10
    // and digit 2 in Num give 12, a lone 3 in Num gives 3, and no visible digit gives -1.
    static int Shown(std::string_view display) {
        int value = -1;
        for (const std::string_view group : {"Numx10", "Num"}) {
            for (int digit = 0; digit <= 9; ++digit) {
                if (!IsShown(Format("{0}/{1}/{2}/{3}", kWindow, display, group, digit))) continue;
                value = value < 0 ? digit : value * 10 + digit;
            }
        }
        return value;
    }

    // The machine hears the total; then it closes the window, which empties the list.
    void ExpectHandedBack(int freeSpins, int multiplier, const Ref<RESULT_SLOT_REEL>& reel) {
        WaitFor("the free spins", [&] { return !machine->freeSpins.empty(); }, 15);
        EXPECT_EQ(machine->freeSpins.back(), freeSpins);
        EXPECT_EQ(window->multiplier, multiplier);
        gui->CloseWindow(WINDOW_KEY::slot_selectFreespin);
        gui->CloseWindowAll();
        RunFrames();
        EXPECT_TRUE(reel->m_SymbolMultiplyList.empty());
        // Cleared so that the wait in the next round cannot be satisfied by this round's total.
        machine->freeSpins.clear();
    }

    Handle<StubHoneyMachine> machine;
    Handle<WINDOW_HoneyBee_Freespin> window;
};

TEST_F(HoneycombTour, UntouchedTheCombsOpenThemselvesAndATouchRestartsTheWait) {
    // Twice in one room: the window comes back closed.
    for (int round = 0; round < 2; ++round) {
        // Three picks worth 3 + 1 + 4 = 8 free spins. None of them changes the multiplier, which
        // stays at 1.
        const auto reel = Open({3, 1, 4});
        // Half a second before the countdown is due, which shows for the last ten of the twenty
        // seconds.
        Wait(9.5);
        EXPECT_FALSE(IsShown("WINDOW_CountDown/Event"));
        if (round == 0) {
            EXPECT_EQ(Shown("Honey"), 3);
            // Opening a comb by hand uses up one pick, so the counter drops from 3 to 2 at once.
            Tap(Comb(4));
            EXPECT_EQ(Shown("Honey"), 2);
            // This is 29 s after the opening but 19.5 s after the touch. Without the restart the
            // remaining combs would be open by now.
            Wait(19.5);
            EXPECT_TRUE(IsShown("WINDOW_CountDown/Event"));
            EXPECT_EQ(Shown("Honey"), 2) << "a touch gives twenty seconds again";
        } else {
            Wait(1);
            EXPECT_TRUE(IsShown("WINDOW_CountDown/Event"));
            // 9.5 + 1 + 9.3 = 19.8 s untouched, so all three picks must still be there.
            Wait(9.3);
            EXPECT_EQ(Shown("Honey"), 3);
        }
        // Passes the twenty seconds and leaves room for the combs to open: three of them at 0.2 s
        // apart fit into the rest of this second.
        Wait(1);
        EXPECT_FALSE(IsShown("WINDOW_CountDown/Event"));
        EXPECT_EQ(Shown("Honey"), 0) << "every pick at twenty seconds, one each 0.2 s";
        ExpectHandedBack(8, 1, reel);
        // The closed comb must be active again and its prize hidden, or the second round would
        // start on a used board.
        EXPECT_TRUE(window->node()->Get("Pick/Comb1/Closed")->activeSelf()) << "a fresh board";
        EXPECT_FALSE(window->node()->Get("Pick/Comb1/Free3")->activeSelf());
    }
}

}  // namespace
