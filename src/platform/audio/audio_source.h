#pragma once

#include <list>
#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/playback.h"
#include "platform/scene/component.h"

// Plays a clip while it is active and enabled. It runs in real time, whatever the time scale, and reads the
// same with and without a sound device.
class AudioSource : public Component {
public:
    bool playOnActivation = true;
    Ref<AudioMixerGroup> outputGroup;

    // Giving it another clip stops it.
    Ref<AudioClip> clip() const { return clip_; }
    void set_clip(Ref<AudioClip> clip);
    bool loop() const { return loop_; }
    void set_loop(bool loop);
    // A muted source plays on.
    bool mute() const { return mute_; }
    void set_mute(bool mute);
    // Kept within 0 to 1.
    float volume() const { return volume_; }
    void set_volume(float volume);

    // From the beginning. Nothing happens without a clip.
    void Play() { PlayDelayed(0); }
    // The source counts as playing during the delay.
    void PlayDelayed(float seconds);
    // Beside whatever else it plays. Only `Stop`, the volume and muting affect it.
    void PlayOneShot(Ref<AudioClip> clip);
    void Stop();
    void Pause();
    void Resume();

    // False while paused. One-shots do not count.
    bool isPlaying() const { return playback_ && !playback_->isPaused() && !playback_->hasEnded(); }
    // Seconds into the clip; 0 when stopped, and then it cannot be set.
    float time() const { return playback_ ? static_cast<float>(playback_->position()) : 0; }
    void set_time(float seconds);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { Sync(); }
    void OnActivated() override;
    void OnFrame() override { Sync(); }
    void OnDeactivated() override { Stop(); }

private:
    void Sync();

    Ref<AudioClip> clip_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1;
    std::optional<Playback> playback_;
    std::list<Playback> oneShots_;
};
