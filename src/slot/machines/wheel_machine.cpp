/*
 * Gives a machine without background music a numbered tune for each spin, started with the spin
 * and stopped by the last reel.
 */
#include "slot/machines/wheel_machine.h"

#include "framework/sound/sound_controller.h"
#include "platform/core/format.h"
#include "slot/machines/machine_staging.h"

void WheelMachine::OnJackpotEnd() {
    SoundController::instance()->StopBGM();
}

void WheelMachine::OnBonusGameStart() {
    SoundController::instance()->StopBGM();
    SoundController::instance()->PlayBGM(slotBgm._bonusGame);
}

void WheelMachine::PlaySpinStartSound() {
    SlotBase::PlaySpinStartSound();
    // Runs 1, 2, 3, 1 for a tuneCount of 3. The count must be set before the first spin, as its
    // default of 0 cannot be a divisor.
    _spinSoundIndex = _spinSoundIndex % sounds.tuneCount + 1;
    SoundController::instance()->PlaySFX(currentTune(), false, sounds.tuneVolume);
}

void WheelMachine::OnReelSpinCrash(uint8_t index) {
    PlayClassicReelStop(sounds.name, index);
    HandleTensionEffect(index, false);
}

void WheelMachine::OnReelSpinStopped(uint8_t index) {
    // The index moves only at a spin's start, so this names the tune that is playing.
    if (index + 1 == std::ssize(reels)) SoundController::instance()->StopSFX(currentTune());
}

std::string WheelMachine::currentTune() const {
    return Format("B_Slot_{0}_spinbgm{1}", sounds.name, _spinSoundIndex);
}
