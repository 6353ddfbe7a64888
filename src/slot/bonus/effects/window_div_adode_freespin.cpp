/*
 * Shows one of two siren clips on the Siren_box node, each with its own sound. The node is hidden
 * at every open and close, so the siren stays out of sight until PlayAin picks a clip by its
 * count. If the blueprint has no Siren_box, the animator handle stays empty and both PlayAin and
 * HideSiren do nothing.
 */
#include "slot/bonus/effects/window_div_adode_freespin.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/wait_call.h"
#include "platform/scene/animation/animator.h"

namespace {

constexpr int kMostForSlowSiren = 2;

}  // namespace

void WIMDOW_SlotDivAdode_Freespin::Init(WINDOW_KEY key, Handle<Node> parent,
                                        std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    if (const Handle<Node> siren = node()->FindDescendant("Siren_box"))
        m_aniSiren = siren->GetComponent<Animator>();
}

void WIMDOW_SlotDivAdode_Freespin::OpenWindow() {
    WINDOWBase::OpenWindow();
    HideSiren();
}

void WIMDOW_SlotDivAdode_Freespin::CloseWindow() {
    WINDOWBase::CloseWindow();
    HideSiren();
}

void WIMDOW_SlotDivAdode_Freespin::DestroyWindow() {
    m_aniSiren = nullptr;
    WINDOWBase::DestroyWindow();
}

void WIMDOW_SlotDivAdode_Freespin::HideSiren() {
    if (m_aniSiren && m_aniSiren->node()->activeSelf()) m_aniSiren->node()->SetActive(false);
}

void WIMDOW_SlotDivAdode_Freespin::PlayAin(int type) {
    if (!m_aniSiren) return;
    // Counts of 2 and below take the slow clip, zero included; 3 and above take the fast one.
    if (type <= kMostForSlowSiren) {
        SoundController::instance()->PlaySFX("E_Slot_Xtraffic_Siren1x2x");
        Utils::WaitCall(kBeforeSlowSiren, Action<>(this, [this] {
                            // Checked again because DestroyWindow may have cleared the handle
                            // during the 0.08 seconds of waiting.
                            if (!m_aniSiren) return;
                            m_aniSiren->node()->SetActive(true);
                            m_aniSiren->Play("cv_siren_ani");
                        }));
        return;
    }
    m_aniSiren->node()->SetActive(true);
    m_aniSiren->Play("cv_siren_fastani");
    SoundController::instance()->PlaySFX("E_Slot_Xtraffic_Siren3x");
}
