/*
 * Plays the pick of a pig: the music is lowered, the chosen option shows its click effect, and the
 * others get a dark backing and a grey name. Init caches those backings and name sprites by option
 * index, which StagePick then relies on. The choice is reported last, when this window's own timed
 * fade has ended.
 */
#include "slot/bonus/free_spin_picks/window_slot_three_little_pigs_freespin.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/wait_call.h"
#include "platform/core/clock.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"

namespace {

// Listed from the third pig down to the first, in both lists alike, so index 0 means ThirdPig with
// Pig3_click.
const FreeSpinListPicker::Member kThreeLittlePigsFreespinMember{
    .options = {"ThirdPig", "SecondPIg", "FirstPig"},
    .clicks = {"Pig3_click", "Pig2_click", "Pig1_click"},
    .music = "B_Slot_ThreeLittlePigs_Freespinselect",
    .pickSound = "E_Slot_ThreeLittlePigs_Freespinselect",
    .startDelay = 2.5f,
};

constexpr Color kThreeLittlePigsFreespinGreyName{0.5f, 0.5f, 0.5f, 1};
constexpr float kMusicWhilePicked = 0.5f;

}  // namespace

const FreeSpinListPicker::Member& WINDOW_SlotThreeLittlePigs_Freespin::member() const {
    return kThreeLittlePigsFreespinMember;
}

void WINDOW_SlotThreeLittlePigs_Freespin::Init(WINDOW_KEY key, Handle<Node> parent,
                                               std::string_view sortingLayerName) {
    FreeSpinListPicker::Init(key, parent, sortingLayerName);
    for (int i = 0; i < std::ssize(_button_idle); ++i) {
        m_Obj_BtnIdle_bgs.push_back(ChildOfOption(i, "Back_black"));
        m_Sprite_BtnIdle_Names.push_back(ChildOfOption(i, "Name")->GetComponent<Ux2DSprite>());
    }
}

void WINDOW_SlotThreeLittlePigs_Freespin::DestroyWindow() {
    m_Obj_BtnIdle_bgs.clear();
    m_Sprite_BtnIdle_Names.clear();
    FreeSpinListPicker::DestroyWindow();
}

void WINDOW_SlotThreeLittlePigs_Freespin::BeforePickSound() {
    SoundController::instance()->SetCurrentBGMVolume(kMusicWhilePicked);
}

void WINDOW_SlotThreeLittlePigs_Freespin::StagePick(int index) {
    Restart(ChildOfOption(index, "fx_click"));
    const Handle<Node> click = _button_click.at(index);
    click->SetActive(true);
    for (int i = 0; i < std::ssize(_button_idle); ++i) {
        // The picked option keeps its own colours.
        if (i == index) continue;
        m_Obj_BtnIdle_bgs[i]->SetActive(true);
        m_Sprite_BtnIdle_Names[i]->set_color(kThreeLittlePigsFreespinGreyName);
    }
    Utils::WaitCall(kClickShown, {this, [click] { click->SetActive(false); }});
    Utils::WaitCall(END_DELAY_TIME,
                    {this, [this, index] {
                         // Report waits for the fade's end, so whoever hears the choice finds the
                         // window already transparent.
                         StartRoutine(WindowAlphaDown(node()->GetComponent<UxPanel>(), kFadeSeconds,
                                                      {this, [this, index] { Report(index); }}));
                     }});
}

// Fades in step with the clock: 0.85 seconds into a fade of 1.7 the alpha is 0.5. A play time of
// zero skips the loop and goes straight to the end.
Routine WINDOW_SlotThreeLittlePigs_Freespin::WindowAlphaDown(Handle<UxPanel> panel, float fPlayTime,
                                                             Action<> action) {
    for (float elapsed = 0; elapsed < fPlayTime; elapsed += Clock::deltaTime()) {
        panel->set_alpha(1 - elapsed / fPlayTime);
        co_yield NextFrame;
    }
    // The loop leaves before alpha reaches zero, so the last value is set here.
    panel->set_alpha(0);
    if (action) action();
}
