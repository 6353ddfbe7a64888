/*
 * Offers three wheels to pick from and fades the window out once one is picked. Init fills three
 * parallel lists, so one index stands for a wheel's node, its highlight and its dimmer, and the
 * same index goes to OnButtonDown_Select. Presses are gated by the colliders: off after Init, on
 * when the opening clip has run out, off again in ShowPick. FadeOutAlpha comes last and reports
 * its index once the panel has faded.
 */
#include "slot/bonus/shared/free_spin_wheel_picker.h"

#include "framework/sound/sound_controller.h"
#include "platform/core/format.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_panel.h"
#include "ui/button.h"

namespace {

// The order sets the index: Wheel_red is 1 both in the button callback and in ShowPick.
constexpr std::string_view kWheels[] = {"Wheel_violet", "Wheel_red", "Wheel_blue"};
// Taken off once a frame, so a fade from 1 lasts about 100 frames and its length in seconds
// follows the frame rate.
constexpr float kFreeSpinWheelPickerAlphaStep = 0.01f;

}  // namespace

void FreeSpinWheelPicker::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    FreeSpinTimedPicker::Init(key, parent, sortingLayerName);
    for (int i = 0; i < std::ssize(kWheels); ++i) {
        const Handle<Node> wheel = node()->Get(Format("idle/{0}", kWheels[i]));
        UI::Button::Attach(wheel, {this, [this, i] { OnButtonDown_Select(i); }});
        wheel->SetActive(true);
        SetColliderEnabled(wheel, false);
        m_goSelect.push_back(wheel);
        m_AniLineSelect.push_back(wheel->Get<Animator>("Line_Select"));
        m_goBlack.push_back(wheel->Get("Back_black"));
    }
    m_panel = node()->GetComponent<UxPanel>();
    m_panel->set_alpha(1);
}

// The ending leaves the window at alpha 0, so every opening shows it again.
void FreeSpinWheelPicker::OpenWindow() {
    m_panel->set_alpha(1);
    FreeSpinTimedPicker::OpenWindow();
}

void FreeSpinWheelPicker::DestroyWindow() {
    m_goSelect.clear();
    m_AniLineSelect.clear();
    m_goBlack.clear();
    m_panel = nullptr;
    FreeSpinTimedPicker::DestroyWindow();
}

Routine FreeSpinWheelPicker::playOpeningAnimate() {
    for (int i = 0; i < std::ssize(m_goSelect); ++i) {
        SetColliderEnabled(m_goSelect[i], false);
        m_goBlack[i]->SetActive(false);
        if (hidesHighlightsAtOpening()) m_AniLineSelect[i]->node()->SetActive(false);
    }
    m_AniOpeining->set_enabled(true);
    m_AniOpeining->Rebind();
    co_yield WaitForNormalizedTime(m_AniOpeining, 1);
    m_AniOpeining->set_enabled(false);
    for (const Handle<Node>& wheel : m_goSelect) SetColliderEnabled(wheel, true);
}

void FreeSpinWheelPicker::ShowPick(int nType) {
    for (int i = 0; i < std::ssize(m_goSelect); ++i) {
        m_AniLineSelect[i]->node()->SetActive(i == nType);
        m_goBlack[i]->SetActive(i != nType);
        SetColliderEnabled(m_goSelect[i], false);
    }
}

Routine FreeSpinWheelPicker::FadeOutAlpha(int nIndex) {
    co_yield Seconds(kBeforeFade);
    for (const Handle<Animator>& highlight : m_AniLineSelect) highlight->node()->SetActive(false);
    while (m_panel->alpha() > 0) {
        m_panel->set_alpha(m_panel->alpha() - kFreeSpinWheelPickerAlphaStep);
        co_yield NextFrame;
    }
    // Repeated float steps of 0.01 need not land exactly on 0, so the final value is set outright.
    m_panel->set_alpha(0);
    Report(nIndex);
    SoundController::instance()->StopBGM();
}
