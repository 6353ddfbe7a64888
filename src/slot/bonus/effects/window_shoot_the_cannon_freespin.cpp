/*
 * Plays a ship clip with its sound, then one cannon sound after a wait, with clip, cannon and wait
 * picked by the same count from 1 to 4. OpenWindow sets the range of every mask under the window
 * from the depth it opened at. Without an animator PlayAin skips the clip but still plays both
 * sounds.
 */
#include "slot/bonus/effects/window_shoot_the_cannon_freespin.h"

#include <algorithm>

#include "framework/sound/sound_controller.h"
#include "framework/utils/wait_call.h"
#include "platform/core/format.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/animation/animator.h"
#include "slot/bonus/shared/window_own_camera.h"
#include "ui/gui_controller.h"

void WIMDOW_SlotShootTheCannon_Freespin::Init(WINDOW_KEY key, Handle<Node> parent,
                                              std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    _ani_Ship = node()->GetComponent<Animator>();
    _uiCamera = RaiseOwnCamera(node());
}

// Its masks cut out what stands in the window's band.
void WIMDOW_SlotShootTheCannon_Freespin::OpenWindow() {
    WINDOWBase::OpenWindow();
    for (const Handle<SpriteMask>& mask : node()->GetComponentsInChildren<SpriteMask>(Search::All)) {
        // Assigned rather than added, so opening again at the same depth gives the same range.
        mask->frontSortingOrder = currDepth() + GUIController::AddDepth;
        mask->backSortingOrder = currDepth();
    }
}

void WIMDOW_SlotShootTheCannon_Freespin::DestroyWindow() {
    _ani_Ship = nullptr;
    _uiCamera = nullptr;
    WINDOWBase::DestroyWindow();
}

void WIMDOW_SlotShootTheCannon_Freespin::PlayAin(int type) {
    if (type <= 0) return;
    // There are four ships and four cannons; five full reels or more sail as four.
    const int count = std::min<int>(type, std::ssize(_cannonSoundNames));
    if (_ani_Ship) _ani_Ship->Play(Format("sootthecannon_shipopen0{0}_ani", count));
    SoundController::instance()->PlaySFX("E_Slot_STCannon_Ship");
    // Counts start at 1 and the arrays at 0. A type of 6 is cut to 4, which plays
    // sootthecannon_shipopen04_ani and, 0.77 seconds later, E_Slot_STCannon_Cannon4.
    const std::string_view cannon = _cannonSoundNames.at(count - 1);
    Utils::WaitCall(kBeforeCannon.at(count - 1),
                    Action<>(this, [cannon] { SoundController::instance()->PlaySFX(cannon); }));
}
