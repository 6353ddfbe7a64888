/*
 * Runs a free-spin start as silence, a background fade and then music, ending in the base class's
 * own start; a skipped start leaves out the quieting but still waits for the fade.
 */
#include "slot/machines/child_machine.h"

#include "framework/sound/sound_controller.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/machines/machine_staging.h"

namespace {

// In seconds.
constexpr float kLayersFadeIn = 1;

}  // namespace

Routine ChildMachine::FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) {
    // Only the stored number is mapped; the base class later receives changeSymbolNo as it came.
    _changeSymbolNo = GetFreeSpinMainSymbolID(changeSymbolNo);
    const StagingBlock block(!isSkip);
    if (!isSkip) Quieten();
    co_yield StageFreeSpinStart();
    co_yield BeginFreeSpins(isSkip, changeSymbolNo);
}

Routine ChildMachine::StageFreeSpinStart() {
    TweenFreeSpinBackgroundAlpha(false);
    co_yield Seconds(kLayersFadeIn);
}

void ChildMachine::Quieten() {
    SetAnimationsForScatterSymbols(SYMBOL_ANIMATION_TYPE::DEFAULT);
    PlayBGM(false);
}

Routine ChildMachine::BeginFreeSpins(bool isSkip, uint8_t changeSymbolNo) {
    SoundController::instance()->PlayBGM(slotBgm._freeSpin);
    co_yield SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo);
}
