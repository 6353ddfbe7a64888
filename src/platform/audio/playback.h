#pragma once

#include <optional>

#include "platform/audio/audio_output.h"

// One run of a clip. Its position is reckoned on the real-time clock; the device only follows.
class Playback {
public:
    // Silent until the first `Sound`, and for `delay` seconds.
    Playback(Ref<AudioClip> clip, bool loop, double delay);

    const Ref<AudioClip>& clip() const { return clip_; }
    bool hasEnded() const { return !loop_ && elapsed() >= clip_->length(); }
    bool isPaused() const { return pausedAt_.has_value(); }
    // Seconds into the clip.
    double position() const;

    void Seek(double position) { Rebase(position); }
    void set_loop(bool loop);
    void Pause();
    void Resume();

    // Brings the device in line. Call after any change, and once a frame.
    void Sound(float gain);

private:
    double now() const;
    // Negative during the delay.
    double elapsed() const { return now() - startTime_; }
    void Rebase(double elapsed);

    Ref<AudioClip> clip_;
    bool loop_;
    double startTime_;
    std::optional<double> pausedAt_;
    bool hasBegun_ = false;
    std::optional<Voice> voice_;
};
