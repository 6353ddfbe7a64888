/*
 * Stages a choice between two wheels on top of the shared timed picker. Init collects each wheel's
 * parts into parallel lists, so one index means the same wheel in all of them and in the click it
 * sends. The opening keeps the wheels untouchable until its animation has run, ShowPick freezes
 * them on the choice, and FadeOutAlpha reports it and closes the window.
 */
#include "slot/bonus/free_spin_picks/window_raroze_vuziv_freespin.h"

#include "framework/sound/sound_controller.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_panel.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

// The position here is the option number sent on a touch: 0 for "Wheel_7", 1 for "Wheel_4".
constexpr std::string_view kWheels[] = {"Wheel_7", "Wheel_4"};
constexpr std::string_view kOpening = "WINDOW_RarozeVuziv_Freespin";
constexpr std::string_view kEnding = "WINDOW_RarozeVuziv_Freespin_out";

// In seconds.
constexpr float kBeforeFadeIn = 0.7f;
constexpr float kFade = 0.3f;
constexpr float kOpeningTail = 1;  // of the opening's state, left once the wheels take touches
constexpr float kBeforeEnding = 1;
constexpr float kBeforeReport = 0.2f;
constexpr float kBeforeClosing = 0.5f;

}  // namespace

const FreeSpinTimedPicker::Member& WINDOW_RarozeVuziv_Freespin::member() const {
    static constexpr Member kMember{
        .music = "B_Slot_Medusa_FreespinSelect", .pickSound = "E_Slot_Medusa_FreespinSelect", .options = 2};
    return kMember;
}

void WINDOW_RarozeVuziv_Freespin::Init(WINDOW_KEY key, Handle<Node> parent,
                                       std::string_view sortingLayerName) {
    FreeSpinTimedPicker::Init(key, parent, sortingLayerName);
    for (int i = 0; i < std::ssize(kWheels); ++i) {
        const Handle<Node> wheel = node()->Get(Format("idle/{0}", kWheels[i]));
        UI::Button::Attach(wheel, {this, [this, i] { OnButtonDown_Select(i); }});
        wheel->SetActive(true);
        // No touch is taken until playOpeningAnimate turns the colliders on.
        SetColliderEnabled(wheel, false);
        m_goSelect.push_back(wheel);
        m_goLineSelect.push_back(wheel->Get("Line_Select"));
        m_goBlack.push_back(wheel->Get("Back_black"));
        m_tsBackIcon.push_back(wheel->Get<UxTweenScale>("Back"));
    }
    m_panel = node()->GetComponent<UxPanel>();
}

// Init appends to these lists, so they are emptied here; otherwise a later Init would add to old
// handles.
void WINDOW_RarozeVuziv_Freespin::DestroyWindow() {
    m_goSelect.clear();
    m_goLineSelect.clear();
    m_goBlack.clear();
    m_tsBackIcon.clear();
    m_panel = nullptr;
    FreeSpinTimedPicker::DestroyWindow();
}

Routine WINDOW_RarozeVuziv_Freespin::playOpeningAnimate() {
    m_AniOpeining->Play(kOpening);
    for (int i = 0; i < std::ssize(m_goSelect); ++i) {
        SetColliderEnabled(m_goSelect[i], false);
        m_goBlack[i]->SetActive(false);
        m_goLineSelect[i]->SetActive(false);
        m_tsBackIcon[i]->ResetToBeginning();
        m_tsBackIcon[i]->set_enabled(true);
    }
    m_panel->set_alpha(0);
    co_yield Seconds(kBeforeFadeIn);
    co_yield FadePanel(0, 1, kFade);
    // The 0.7 and 0.3 seconds already spent make up the second taken off, so a state of 3 seconds
    // lets touches in about 3 seconds after the start.
    co_yield Seconds(m_AniOpeining->stateLength() - kOpeningTail);
    for (const Handle<Node>& wheel : m_goSelect) SetColliderEnabled(wheel, true);
}

void WINDOW_RarozeVuziv_Freespin::ShowPick(int nType) {
    for (int i = 0; i < std::ssize(m_goSelect); ++i) {
        m_goLineSelect[i]->SetActive(i == nType);
        m_goBlack[i]->SetActive(i != nType);
        SetColliderEnabled(m_goSelect[i], false);
        const Handle<UxTweenScale> back = m_tsBackIcon[i];
        // The tween is stopped before the scale is set, or it would go on changing it. The chosen
        // icon rests at the tween's end size, the other at its start size.
        back->set_enabled(false);
        back->node()->set_localScale(i == nType ? back->to : back->from);
    }
}

Routine WINDOW_RarozeVuziv_Freespin::FadeOutAlpha(int nIndex) {
    co_yield Seconds(kBeforeEnding);
    SoundController::instance()->StopBGM();
    m_AniOpeining->Play(kEnding);
    co_yield Seconds(kBeforeReport);
    // Reports while the window is still visible; the fade and the closing follow.
    Report(nIndex);
    co_yield FadePanel(1, 0, kFade);
    SoundController::instance()->PlaySFX("E_Slot_Medusa_FreespinSelectIce");
    co_yield Seconds(kBeforeClosing);
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_select_free_game);
}

// Moves alpha in a straight line over time: from 0 to 1 in 0.3 seconds, it is 0.5 after 0.15. With
// zero seconds the loop is skipped, so nothing is divided by zero.
Routine WINDOW_RarozeVuziv_Freespin::FadePanel(float from, float to, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Clock::deltaTime()) {
        m_panel->set_alpha(from + (to - from) * elapsed / seconds);
        co_yield NextFrame;
    }
    // The last frame of the loop falls short of the end value, so it is set exactly here.
    m_panel->set_alpha(to);
}
