#pragma once

#include <string>
#include <vector>

#include "framework/sound/audio_source_data.h"

// Plays its tracks in random order, never the same entry twice running. They count as effects, not as music.
class AudioSourceJukeBox final : public Object {
public:
    explicit AudioSourceJukeBox(std::vector<std::string> tracks) : tracks_(std::move(tracks)) {}

    void Play(float volume);
    void Stop();

private:
    int RandomIndex();
    Routine Rotate(float volume);

    std::vector<std::string> tracks_;
    Ref<AudioSourceData> playing_;
    Ref<Job> rotation_;
    int previousIndex_ = 0;
};
