/*
 * Plays its sound half a second after each open and holds the camera handle from RaiseOwnCamera
 * until DestroyWindow. SetDepth passes the depth straight to SetDepthOrderFree and does not call
 * the base class's SetDepth.
 */
#include "slot/bonus/effects/window_buffalo_rush_freespin.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/wait_call.h"
#include "slot/bonus/shared/window_own_camera.h"

namespace {

constexpr float kBeforeSound = 0.5f;

}  // namespace

void WINDOW_SlotBuffaloRush_Freespin::Init(WINDOW_KEY key, Handle<Node> parent,
                                           std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    m_eftCamera = RaiseOwnCamera(node());
}

void WINDOW_SlotBuffaloRush_Freespin::OpenWindow() {
    WINDOWBase::OpenWindow();
    // The inner lambda captures nothing, so the sound itself needs no member of the window.
    Utils::WaitCall(kBeforeSound, Action<>(this, [] { SoundController::instance()->PlaySFX(kSound); }));
}

void WINDOW_SlotBuffaloRush_Freespin::DestroyWindow() {
    m_eftCamera = nullptr;
    WINDOWBase::DestroyWindow();
}

void WINDOW_SlotBuffaloRush_Freespin::SetDepth(int depth) {
    SetDepthOrderFree(depth);
}
