/*
 * Plays one sound each time it opens and holds the camera handle that RaiseOwnCamera returns, from
 * Init until DestroyWindow.
 */
#include "slot/bonus/effects/window_black_knight_bating_acquisition.h"

#include "framework/sound/sound_controller.h"
#include "slot/bonus/shared/window_own_camera.h"

void WINDOW_SlotBlackKnight_BatingAcquisition::Init(WINDOW_KEY key, Handle<Node> parent,
                                                    std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    m_eftCamera = RaiseOwnCamera(node());
}

void WINDOW_SlotBlackKnight_BatingAcquisition::OpenWindow() {
    WINDOWBase::OpenWindow();
    SoundController::instance()->PlaySFX(kSound);
}

void WINDOW_SlotBlackKnight_BatingAcquisition::DestroyWindow() {
    // The handle is let go before the base class takes the window down.
    m_eftCamera = nullptr;
    WINDOWBase::DestroyWindow();
}
