/*
 * Turns a component's settings into sound through one main playback_ and a list of one-shots.
 * Setters and play calls store their change and end in Sync, which also runs on each frame and
 * works out one gain for all of them. Stop and Pause need no Sync, since ending or pausing a
 * playback drops its voice.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/scene/fields.h"

REGISTER_COMPONENT(AudioSource);

void AudioSource::set_clip(Ref<AudioClip> clip) {
    clip_ = std::move(clip);
    Sync();
}

void AudioSource::set_loop(bool loop) {
    loop_ = loop;
    Sync();
}

void AudioSource::set_mute(bool mute) {
    mute_ = mute;
    Sync();
}

void AudioSource::set_volume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Sync();
}

void AudioSource::set_time(float seconds) {
    // A run that has ended cannot be moved; it takes a new Play to hear the clip again.
    if (playback_ && !playback_->hasEnded()) playback_->Seek(std::max(seconds, 0.0f));
    Sync();
}

void AudioSource::PlayDelayed(float seconds) {
    if (clip_ && isActiveAndEnabled()) playback_.emplace(clip_, loop_, std::max(seconds, 0.0f));
    Sync();
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip) {
    // Finished shots are swept here, so they do not pile up in a source that keeps firing.
    std::erase_if(oneShots_, [](const Playback& shot) { return shot.hasEnded(); });
    if (clip && isActiveAndEnabled()) oneShots_.emplace_back(std::move(clip), false, 0);
    Sync();
}

void AudioSource::Stop() {
    playback_.reset();
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (playback_) playback_->Pause();
}

void AudioSource::Resume() {
    if (playback_) playback_->Resume();
    Sync();
}

void AudioSource::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("clip", clip_);
    fields.Add("loop", loop_);
    fields.Add("mute", mute_);
    fields.Add("volume", volume_);
    fields.Add("playOnActivation", playOnActivation);
}

void AudioSource::OnActivated() {
    if (playOnActivation) Play();
}

// A run that has ended is kept until the next one, as the device lags a little behind the clock.
void AudioSource::Sync() {
    const float gain = mute_ ? 0 : volume_ * (outputGroup ? outputGroup->gain() : 1);
    // Checked here rather than in set_clip, so that a clip_ changed through its field stops the
    // old run too.
    if (playback_ && playback_->clip() != clip_) playback_.reset();
    if (playback_) {
        playback_->set_loop(loop_);
        playback_->Sound(gain);
    }
    for (Playback& shot : oneShots_) shot.Sound(gain);
}
