/*
 * Keeps one job that picks a track, plays it through SoundController and waits for its length
 * before the next pick. The job runs until it is stopped or SoundController is gone.
 */
#include "framework/sound/audio_source_jukebox.h"

#include "framework/sound/sound_controller.h"
#include "platform/core/random.h"

namespace {

constexpr float kSecondsAfterMissingTrack = 5;

}  // namespace

void AudioSourceJukeBox::Play(float volume) {
    Job::StopAndMake(rotation_, Rotate(volume));
}

void AudioSourceJukeBox::Stop() {
    Job::Stop(rotation_);
    if (playing_) playing_->audioSource->Stop();
    playing_ = nullptr;
}

int AudioSourceJukeBox::RandomIndex() {
    const int others = static_cast<int>(tracks_.size()) - 1;
    if (others < 1) return 0;
    const int drawn = Random::Range(0, others);
    // Values from the previous index up move by one, which skips that index: of three tracks,
    // after 1, a draw of 0 or 1 gives 0 or 2. Range must leave out its upper bound for this.
    return previousIndex_ = drawn >= previousIndex_ ? drawn + 1 : drawn;
}

Routine AudioSourceJukeBox::Rotate(float volume) {
    while (const Handle<SoundController> sound = SoundController::instance()) {
        playing_ = sound->PlaySFX(tracks_.at(RandomIndex()), false, volume);
        // A missing clip gives no source, and the fixed wait keeps the loop from retrying without
        // a break.
        co_yield Seconds(playing_ ? playing_->audioSource->clip()->length() : kSecondsAfterMissingTrack);
    }
}
