/*
 * Opens five overlay windows through the registry and plays each one's effect while checking what
 * is visible, how long it lasts and how it closes. Four are registered from their machine's packs
 * by a shared helper; the burning sevens window is built from an inline blueprint instead. A test
 * opens a window by its key first and then calls the window's own methods, since registration
 * leaves it hidden. The pack-built windows end in a common closing check, which expects to receive
 * an open window and leaves it closed.
 */
#include <gmock/gmock.h>

#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "model/tables/slot_records.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/particles/particle_system.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/christmas_gifts/window_christmas_gifts_santa.h"
#include "slot/bonus/effects/window_buffalo_rush_freespin.h"
#include "slot/bonus/effects/window_burning_seven_freespin.h"
#include "slot/bonus/effects/window_rio_carnival_effect.h"
#include "slot/bonus/effects/window_zuzuvi_virev_bigwhale.h"
#include "slot/engine/content_pack_names.h"
#include "slot/features/pay_table/pay_tables.h"
#include "slot/features/pay_table/window_slot_nine_jackpot_pay_table.h"
#include "support/blueprints.h"
#include "support/shell.h"
#include "support/ui_tour.h"

// The small windows that machines open over themselves, each as its machine sets it up: from the machine's
// own packs, registered with the registry under the machine's key.
namespace {

using enum WINDOW_KEY;

class EffectWindowTour : public UiTour {
protected:
    // The shell's canvas draws over everything, and is kept out of the pictures.
    EffectWindowTour() { MakeBareShell()->canvas->Get("MainSceneCamera")->SetActive(false); }

    // Derives both pack names from the machine's name: "christmasgifts" gives
    // "slot/christmasgifts/blueprints" and "resources/sound/slot/christmasgifts". The packs have
    // to be loaded before the window is registered from them. Pass false for hasSounds when the
    // test loads no sound pack for the machine.
    template <class T>
    Handle<T> Regist(std::string_view machine, std::string_view asset, WINDOW_KEY key,
                     bool hasSounds = true) {
        const std::string sounds = Format("resources/sound/slot/{0}", machine);
        const std::string blueprints = Format("slot/{0}/blueprints", machine);
        LoadPacks({blueprints});
        if (hasSounds) {
            LoadPacks({sounds});
            SoundController::instance()->PreLoadAllAudioClipFromContentPack(sounds);
        }
        const Handle<T> window = gui->RegistWindow<T>(blueprints, asset, key);
        EXPECT_TRUE(window);
        EXPECT_FALSE(window->isActive()) << "hidden once registered";
        return window;
    }

    static bool Plays(std::string_view sound) { return SoundController::instance()->isSFXPlaying(sound); }

    // Closing all windows and the back key (as the scenes hand it to the registry) leave it.
    void ExpectOnlyItsMachineClosesIt(Handle<WINDOWBase> window) {
        // isClose decides whether CloseWindowAll takes the window along. It is false for the
        // windows checked here and true for the burning sevens window, which CloseWindowAll does
        // hide.
        EXPECT_FALSE(window->isClose);
        gui->CloseWindowAll();
        gui->CallEscape();
        // Closing shows in the window's state after frames have run, so without this a wrongly
        // accepted close could go unnoticed.
        RunFrames();
        EXPECT_TRUE(window->isActive()) << "neither closes it";
        // Closing by key ignores isClose; this is the way a machine removes its window.
        gui->CloseWindow(window->key());
        RunFrames();
        EXPECT_FALSE(window->isActive());
    }
};

// The two waits bracket the end: at 1.45 s it must not have come, at 1.55 s it must have. The
// second round proves that opening resets IsEnd and starts the time again.
TEST_F(EffectWindowTour, BurningSevensIntroEndsOneAndAHalfSecondsAfterEachOpen) {
    // RegistWindow2 takes a node that is already instantiated under the registry's node, so this
    // test needs no pack.
    const auto window = gui->RegistWindow2<WINDOW_BurningSeven_Freespin>(
        FixtureBlueprint(R"(<Window name="WINDOW_BurningSeven_Freespin" sortingLayer="BONUSGAME">
                              <Sprite name="Seven" sprite="glow"/></Window>)")
            ->Instantiate(gui->node()),
        slot_burning7_freespin);
    EXPECT_TRUE(window->isClose);
    for (int open = 0; open < 2; ++open) {
        gui->OpenWindow(slot_burning7_freespin);
        Wait(1.45);
        EXPECT_FALSE(window->IsEnd());
        Wait(0.1);
        EXPECT_TRUE(window->IsEnd());
        // Closed after the first round only, so that the window is still open for the
        // CloseWindowAll check at the end.
        if (open == 0) gui->CloseWindow(slot_burning7_freespin);
    }
    EXPECT_EQ(window->node()->GetComponent<UxPanel>()->sortingLayerName(), "BONUSGAME") << "its own layer";
    gui->CloseWindowAll();
    RunFrames();
    EXPECT_FALSE(window->isActive()) << "closing all closes it";
}

TEST_F(EffectWindowTour, TheReindeerRunWithOrWithoutSantaAndSantaFliesAlone) {
    // The window starts with both animated nodes inactive, and opening it plays nothing by itself;
    // OpenType and SantaOpen each switch on the node they need.
    const auto window = Regist<WINDOW_SlotChristmasGifts_santa>(
        "christmasgifts", "WINDOW_SlotChristmasGifts_santa", slot_gold_santa);
    const Handle<Node> reindeer = window->_aniRudolf->node();
    const Handle<Node> santa = window->_aniSanta->node();
    EXPECT_FALSE(reindeer->activeSelf());
    EXPECT_FALSE(santa->activeSelf());
    gui->OpenWindow(slot_gold_santa);

    // OpenType is called twice without closing in between, so the second call also shows that a
    // running reindeer animation gives way to the other state.
    for (const auto [isSanta, state] : {std::pair{true, "santa_blur"}, {false, "santa_blur_02"}}) {
        const float length = window->OpenType(isSanta);
        EXPECT_TRUE(reindeer->activeSelf());
        EXPECT_FALSE(santa->activeSelf());
        EXPECT_EQ(window->_aniRudolf->stateName(), state);
        // The returned length must belong to the state just started, because the machine times its
        // next step from it.
        EXPECT_FLOAT_EQ(length, window->_aniRudolf->stateLength());
        EXPECT_GT(length, 0.7f) << "its machine waits the length less 0.7 s";
        Wait(0.8);
        if (isSanta) Shot("effect_reindeer");
    }
    // SantaOpen swaps the nodes: it hides the reindeer that the loop left active and shows santa.
    const float flight = window->SantaOpen();
    EXPECT_FALSE(reindeer->activeSelf());
    EXPECT_TRUE(santa->activeSelf());
    EXPECT_EQ(window->_aniSanta->stateName(), "santa_fly_a01");
    // No frame has run since SantaOpen, so the normalized time is still about 0; a state resumed
    // midway would show a larger value.
    EXPECT_NEAR(window->_aniSanta->normalizedTime(), 0, 1e-3) << "from its start";
    EXPECT_GT(flight, 1.8f) << "its machine waits 1.8 s for it";
    ExpectOnlyItsMachineClosesIt(window);
}

TEST_F(EffectWindowTour, TheScreenTakesNoTouchWhileTheWhaleSwims) {
    const auto window =
        Regist<WINDOW_SlotZuzuviVirev_Bigwhale>("zuzuvivirev", "WINDOW_EVENT_BIGWHALE", slot_bigwhale);
    // Opening shows the window without the whale. EnableWhale brings it out and blocks the screen,
    // and DisableWhale undoes both.
    gui->OpenWindow(slot_bigwhale);
    EXPECT_FALSE(IsShown("WINDOW_EVENT_BIGWHALE/Big_whale"));
    window->EnableWhale();
    EXPECT_FALSE(MainScene::instance()->isTouchable());
    Wait(1.2);
    Shot("effect_whale");
    window->DisableWhale();
    // Checked without running a frame: touch comes back within DisableWhale itself. The flag
    // belongs to the shared main scene, so it would outlast the window if it stayed off.
    EXPECT_TRUE(MainScene::instance()->isTouchable());
    EXPECT_FALSE(IsShown("WINDOW_EVENT_BIGWHALE/Big_whale"));
    ExpectOnlyItsMachineClosesIt(window);
}

// Each open adds the depth to the orders as they stand.
TEST_F(EffectWindowTour, TheOverlaysOrdersGrowWithEveryOpen) {
    const auto rio = Regist<WINDOW_RioCarnival_Effect>("riocarnival", "WINDOW_RioCArnival_free",
                                                       slot_riocarnival_effect, false);
    const auto buffalo = Regist<WINDOW_SlotBuffaloRush_Freespin>(
        "buffalorush", "WINDOW_BuffaloRush_buffaloBig", slot_selectFreespin);
    for (const auto& [window, key] : {std::pair<Handle<WINDOWBase>, WINDOW_KEY>{rio, slot_riocarnival_effect},
                                      {buffalo, slot_selectFreespin}}) {
        // The window is still hidden at this point, so the search has to reach inactive nodes as
        // well.
        const Handle<ParticleSystem> sprite =
            window->node()->GetComponentInChildren<ParticleSystem>(Search::All);
        ASSERT_TRUE(sprite);
        // Read before the first open, because opening already changes the order.
        const int before = sprite->sortingOrder;
        gui->OpenWindow(key);
        const int first = window->currDepth();
        // With an order of 3 and a first depth of 10, the order becomes 13.
        EXPECT_EQ(sprite->sortingOrder, before + first);
        gui->CloseWindow(key);
        RunFrames();
        gui->OpenWindow(key);
        // The second open adds to the changed order, not to the original one: 13 and a new depth
        // of 12 give 25. The panel's depth, in contrast, is replaced and equals the current depth.
        EXPECT_EQ(sprite->sortingOrder, before + first + window->currDepth());
        EXPECT_EQ(window->node()->GetComponent<UxPanel>()->depth(), window->currDepth());
        ExpectOnlyItsMachineClosesIt(window);
    }
}

}  // namespace
