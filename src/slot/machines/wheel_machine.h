#pragma once

#include "slot/engine/slot_base.h"

// A three-reel machine that hosts one of the mascot's wheels. It has no music but a tune for each spin; the
// bonus game itself belongs to the room.
class WheelMachine : public SlotBase {
public:
    void PlayBGM(bool /*isOn*/) override {}
    void OnJackpotEnd() override;
    void OnBonusGameStart() override;

protected:
    struct Sounds {
        std::string name;  // as its clips have it
        int tuneCount = 0;
        float tuneVolume = 1;
    };

    void PlaySpinStartSound() override;
    void OnReelSpinCrash(uint8_t index) override;
    void OnReelSpinStopped(uint8_t index) override;

    Sounds sounds;

private:
    std::string currentTune() const;

    int _spinSoundIndex = 0;  // the tunes count from 1
};
