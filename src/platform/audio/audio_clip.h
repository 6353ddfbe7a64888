#pragma once

#include <functional>
#include <memory>

#include "platform/assets/asset.h"

struct Mix_Chunk;

// The sound in a ".wav" file. Reading it needs no device.
class AudioClip : public Asset {
public:
    // Throws a Fault that names the file unless it is a whole WAV file.
    explicit AudioClip(const AssetFile& file);

    // In seconds.
    float length() const { return length_; }

    // Frees the samples that were prepared for the device. What is sounding plays on, and the clip can still
    // be played again.
    void UnloadAudioData() { samples_.reset(); }

private:
    friend class Voice;

    // In the format of the device, which must be open. None if they cannot be read again or converted.
    std::shared_ptr<Mix_Chunk> LoadSamples();

    // The file is read again when the clip is first played, so a clip that is only kept ready holds no bytes.
    std::function<Bytes()> readWav_;
    float length_ = 0;
    std::shared_ptr<Mix_Chunk> samples_;
};
