#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"

// The sound device. Until it is opened, and when there is none, everything plays in silence; nothing that the
// game can read depends on it.
namespace AudioOutput {

// False, with a warning, when there is no device.
bool Open();
// Call before the program ends.
void Close();

}  // namespace AudioOutput

// One sound on its way to the device, cut off when this is destroyed.
class Voice {
public:
    // Starts `offset` seconds into the sound.
    Voice(AudioClip& clip, double offset, bool loop, float gain);
    ~Voice();

    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // From 0 to 1.
    void set_gain(float gain);

private:
    int channel_ = -1;
    std::shared_ptr<Mix_Chunk> samples_;
};
