/*
 * Derives the position from startTime_ and the clock instead of counting it, so seeking, pausing
 * and resuming only move startTime_ or freeze now(). Dropping voice_ silences the device, and the
 * next Sound starts a new voice at the position reckoned by then.
 */
#include "platform/audio/playback.h"

#include <cmath>

#include "platform/audio/played_sounds.h"
#include "platform/core/clock.h"

Playback::Playback(Ref<AudioClip> clip, bool loop, double delay)
    : clip_(std::move(clip)), loop_(loop), startTime_(Clock::realTime() + delay) {}

double Playback::position() const {
    return elapsed() > 0 && clip_->length() > 0 && !hasEnded() ? std::fmod(elapsed(), clip_->length()) : 0;
}

void Playback::set_loop(bool loop) {
    if (loop == loop_ || hasEnded()) return;
    // Folds finished rounds away first: a looping 2 s clip at 5 s elapsed is rebased to 1 s, or it
    // would count as ended the moment looping stops.
    Rebase(elapsed() < 0 ? elapsed() : position());
    loop_ = loop;
}

void Playback::Pause() {
    pausedAt_ = now();
    voice_.reset();
}

void Playback::Resume() {
    startTime_ += Clock::realTime() - now();
    pausedAt_.reset();
}

void Playback::Sound(float gain) {
    if (voice_) return voice_->set_gain(gain);
    if (isPaused() || elapsed() < 0 || (hasBegun_ && hasEnded())) return;
    if (!hasBegun_) {
        // A delay ends between two frames, which must not cost the sound its attack.
        if (elapsed() <= Clock::kFrameSeconds) Rebase(0);
        PlayedSounds::Add({.clipName = clip_->name, .time = startTime_, .loop = loop_});
        hasBegun_ = true;
    }
    // A run that was over before its first Sound is recorded but gets no voice.
    if (!hasEnded()) voice_.emplace(*clip_, position(), loop_, gain);
}

double Playback::now() const {
    return pausedAt_.value_or(Clock::realTime());
}

void Playback::Rebase(double elapsed) {
    startTime_ = now() - elapsed;
    voice_.reset();
}
