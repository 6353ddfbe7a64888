/*
 * Runs two timed sequences over the nodes under BlackKnight_BigWild, swapping still ones for an
 * animated one and back. OpenWindow starts the way in under a routine name, so that a second open
 * or DestroyWindow can stop it. CloseWindowEft starts the way out, which ends by closing the
 * window through GUIController with its own key. Init has to run first, as both sequences use the
 * handles it fills without a check.
 */
#include "slot/bonus/effects/window_black_knight_freespin.h"

#include "framework/sound/sound_controller.h"
#include "platform/scene/animation/animator.h"
#include "slot/bonus/shared/window_own_camera.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kOpenRoutine = "open";

// In seconds.
constexpr float kBeforeOpenSound = 0.25f;
// Counted from the sound, not from the open: the paybox shows 0.25 + 0.65 = 0.9 seconds after the
// clip starts.
constexpr float kOpenToLit = 0.65f;
constexpr float kBeforeCloseClip = 0.25f;
constexpr float kBeforeCloseSound = 0.2f;
constexpr float kCloseToGone = 0.25f;

}  // namespace

void WINDOW_SlotBlackKnight_Freespin::Init(WINDOW_KEY key, Handle<Node> parent,
                                           std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    RaiseOwnCamera(node());
    m_bigWild = node()->FindDescendant("BlackKnight_BigWild");
    m_default = m_bigWild->Get("default");
    m_paybox = m_bigWild->Get("paybox");
    m_bigEx = m_bigWild->Get("Big_ex");
    m_bigExAnimator = m_bigEx->GetComponent<Animator>();
}

void WINDOW_SlotBlackKnight_Freespin::OpenWindow() {
    WINDOWBase::OpenWindow();
    // An earlier sequence left running would hide Big_ex in the middle of the new clip.
    StopRoutines(kOpenRoutine);
    StartRoutine(OpenEft(), kOpenRoutine);
}

void WINDOW_SlotBlackKnight_Freespin::DestroyWindow() {
    // Stopped before the handles are cleared, since OpenEft uses them after each of its waits.
    StopRoutines(kOpenRoutine);
    m_bigWild = m_default = m_paybox = m_bigEx = nullptr;
    m_bigExAnimator = nullptr;
    WINDOWBase::DestroyWindow();
}

void WINDOW_SlotBlackKnight_Freespin::CloseWindowEft() {
    StartRoutine(CloseEft());
}

Routine WINDOW_SlotBlackKnight_Freespin::OpenEft() {
    m_default->SetActive(false);
    m_paybox->SetActive(false);
    m_bigEx->SetActive(true);
    m_bigExAnimator->Play(OpenAinName);
    co_yield Seconds(kBeforeOpenSound);
    SoundController::instance()->PlaySFX("E_Slot_Knights_BigWild_Open");
    co_yield Seconds(kOpenToLit);
    m_paybox->SetActive(true);
    m_bigEx->SetActive(false);
}

Routine WINDOW_SlotBlackKnight_Freespin::CloseEft() {
    m_default->SetActive(true);
    m_paybox->SetActive(false);
    co_yield Seconds(kBeforeCloseClip);
    m_bigEx->SetActive(true);
    m_default->SetActive(false);
    m_bigExAnimator->Play(CloseAinName);
    co_yield Seconds(kBeforeCloseSound);
    SoundController::instance()->PlaySFX("E_Slot_Knights_BigWild_Close");
    co_yield Seconds(kCloseToGone);
    // Reached 0.25 + 0.2 + 0.25 = 0.7 seconds after CloseWindowEft.
    GUIController::instance()->CloseWindow(key());
}
