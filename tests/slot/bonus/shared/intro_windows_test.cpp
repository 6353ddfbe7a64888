/*
 * Plays the intro windows of several bonus machines, with one run of both window tests for each
 * row of kMembers. The fixture loads the row's packs and registers its window, which the tests
 * then drive in two ways: by key through the GUI controller, and through PlayIntroWindow, the
 * routine a machine waits on. The length of the clip that Clip() finds sets the times they expect.
 * A last test runs the same routine with no window registered.
 */
#include <gmock/gmock.h>

#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "platform/io/zip_archive.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/shared/window_intro_animation.h"
#include "support/incidents.h"
#include "support/shell.h"
#include "support/tables.h"
#include "support/ui_tour.h"

namespace {

using enum WINDOW_KEY;

// A member, in the pack of its machine.
struct Member {
    std::string pack;
    std::string asset;
    WINDOW_KEY key;
    std::string layer;
    std::string openState;  // empty where the default state plays
    std::string sound;
    Handle<IntroAnimationWindow> (*regist)(GUIController&, const Member&);
};

// Each instance has the same signature whatever T is, so a row of kMembers can carry its window
// class as a plain function pointer and the tests see only the shared base handle.
template <class T>
Handle<IntroAnimationWindow> Regist(GUIController& gui, const Member& member) {
    return gui.RegistWindow<T>(member.pack + "/blueprints", member.asset, member.key);
}

// Two rows share the key slot_lot_pay, which works because a test registers only its own row's
// window. An empty openState or sound skips that check.
const Member kMembers[] = {
    {"slot/angeldemon", "WINDOW_AngelDemon_bet30", slot_lot_pay, "BONUSGAME", "WINDOW_AngelDemon_bet30_ani",
     "E_Slot_DoziveZazor_coinadd", Regist<WINDOW_AngelDemon_bet30>},
    {"slot/angeldemon", "WINDOW_vs_demon", angel_demon_effect_demon, "UI", "", "",
     Regist<WINDOW_AngelDemon_Effect>},
    {"slot/angeldemon", "WINDOW_vs_Angel", angel_demon_effect_angel, "UI", "", "",
     Regist<WINDOW_AngelDemon_Effect>},
    {"slot/vevereruredari", "WINDOW_VevererUredari_buffaloBig", buffalo_freedom_bet50, "BONUSGAME",
     "goldenvagas_bet30", "E_Slot_VevererUredari_Buffalo30", Regist<WINDOW_VevererUredari_bet50>},
    {"slot/ridodiradir", "WINDOW_RidodirAdir_bet30", slot_lot_pay, "BONUSGAME", "Nomal",
     "E_Slot_DoziveZazor_coinadd", Regist<WINDOW_RidodirAdir_bet30>},
    {"slot/goldenvagas", "WINDOW_GoldenVagas_Bet30", golden_vegae_bet30, "BONUSGAME", "goldenvagas_bet30",
     "E_Slot_DoziveZazor_coinadd", Regist<WINDOW_GoldenVagas_bet30>},
    {"slot/lampofginie", "WINDOW_LampofGenie_bet50", slot_log_lgb50, "BONUSGAME", "bet50_ani_open",
     "E_Slot_Genie_Carpet", Regist<WINDOW_LampofGenie_bet50>},
    {"slot/dodarizira", "WINDOW_PiggyBank_Freespin", slot_dodarizira_freespin, "BONUSGAME",
     "pigbig_free_move", "E_Slot_DodarIzira_Freejump", Regist<WINDOW_PiggyBank_Freespin>},
};

// GoogleTest needs names that are unique and made of letters, digits and underscores, so two rows
// must not share an asset.
std::string NameOf(const testing::TestParamInfo<Member>& info) {
    return info.param.asset;
}

// As a machine sets them up: registered with the registry, from the machine's own packs.
class IntroWindowTour : public UiTour, public testing::WithParamInterface<Member> {
protected:
    // The packs come before the two steps that read them: preloading the clips from the sound
    // pack, and regist, which looks the asset up in the machine's blueprints.
    IntroWindowTour() {
        MakeBareShell();
        const std::string sounds = "resources/sound/" + GetParam().pack;
        if (GetParam().pack == "slot/angeldemon") LoadPacks({"slot/angeldemon/atlas"});
        LoadPacks({sounds, GetParam().pack + "/blueprints"});
        SoundController::instance()->PreLoadAllAudioClipFromContentPack(sounds);
        window = GetParam().regist(*gui, GetParam());
    }

    // The piggy bank's animator sits on its child move_pig, the others' on the window's own node.
    Handle<Animator> Clip() const {
        return GetParam().asset == "WINDOW_PiggyBank_Freespin" ? window->node()->Get<Animator>("move_pig")
                                                               : window->node()->GetComponent<Animator>();
    }

    // Runs the machine's wait, and says how long it took.
    double PlayThrough() {
        const Ref<Job> job = Job::Make(PlayIntroWindow(GetParam().key));
        double waited = 0;
        // The limit of 10 seconds makes a routine that never ends fail the check below instead of
        // hanging the run.
        for (; job->isRunning() && waited < 10; waited += Clock::kFrameSeconds) RunFrames();
        EXPECT_FALSE(job->isRunning());
        return waited;
    }

    Handle<IntroAnimationWindow> window;
};

TEST_P(IntroWindowTour, PlaysItsClipToTheEndAndStaysThroughCloseAllAndBack) {
    const Member& member = GetParam();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isClose);
    EXPECT_FALSE(window->isActive()) << "hidden once registered";

    gui->OpenWindow(member.key);
    RunFrames();
    EXPECT_EQ(window->node()->GetComponent<UxPanel>()->sortingLayerName(), member.layer);
    if (!member.openState.empty()) EXPECT_EQ(Clip()->stateName(), member.openState);
    if (!member.sound.empty()) EXPECT_TRUE(SoundController::instance()->isSFXPlaying(member.sound));
    EXPECT_FALSE(window->IsEndAnimation());

    gui->CloseWindowAll();
    // What the room does with the back key; a bare shell has no room to hand the key on.
    gui->CallEscape();
    RunFrames();
    EXPECT_TRUE(window->isActive()) << "neither closes it";

    // It counts as played a little before the end.
    const float length = Clip()->stateLength();
    ASSERT_GT(length, 0);
    // The two waits bracket the point where the clip counts as played. With a clip of 2 seconds
    // now at 0.1, the first wait is 1.74 seconds and reaches 0.97, and the second adds 0.05
    // seconds and reaches 0.995.
    Wait(length * (0.97f - Clip()->normalizedTime()));
    EXPECT_FALSE(window->IsEndAnimation());
    Wait(length * 0.025);
    EXPECT_TRUE(window->IsEndAnimation());
    EXPECT_NEAR(window->GetNormalizedTime(nullptr, length / 2), 0.5f, 1e-4);
    // Closing by its own key does hide the window, unlike CloseWindowAll and the back key above.
    gui->CloseWindow(member.key);
    RunFrames();
    EXPECT_FALSE(window->isActive());
}

TEST_P(IntroWindowTour, AMachineWaitsForOnePlayThenItCloses) {
    const float length = [&] {
        gui->OpenWindow(GetParam().key);
        return Clip()->stateLength();
    }();
    // Open from an earlier spin: it starts again from the beginning.
    Wait(length / 2);
    // A clip that merely went on from its middle would take about half its length here, so a wait
    // near the full length proves the restart.
    const double waited = PlayThrough();
    EXPECT_NEAR(waited, length, 0.1);
    EXPECT_FALSE(window->isActive());
}

INSTANTIATE_TEST_SUITE_P(, IntroWindowTour, testing::ValuesIn(kMembers), NameOf);

// A machine whose window failed to load.
class IntroWindowMissing : public UiTour {};

TEST_F(IntroWindowMissing, IsNotWaitedFor) {
    // With nothing registered under the key, the routine has to finish inside Job::Make, as no
    // frame is run before the check.
    const Ref<Job> job = Job::Make(PlayIntroWindow(WINDOW_KEY::slot_lot_pay));
    EXPECT_FALSE(job->isRunning()) << "it goes on at once";
}

}  // namespace
