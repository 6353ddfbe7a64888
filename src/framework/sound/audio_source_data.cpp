/*
 * Runs the fades of one audio source as jobs that wait a tenth of the fade time and then move the
 * volume by a step. Play ends them all first, since an old fade would otherwise change the new
 * sound's volume or stop it.
 */
#include "framework/sound/audio_source_data.h"

#include "platform/core/vector.h"

namespace {

constexpr float kFadeSteps = 10;

}  // namespace

void AudioSourceData::FadeInStart(float fadetime, float volume) {
    // A stopped routine never reaches the line that clears this flag, so it is cleared here.
    if (fadeOut_) checkCoFadeStop_ = false;
    Job::Stop(fadeOut_);
    Job::StopAndMake(fadeIn_, CoFadeInStart(fadetime, Clamp01(volume)));
}

void AudioSourceData::FadeStop(float fadetime) {
    Job::Stop(fadeIn_);
    Job::StopAndMake(fadeOut_, CoFadeStop(fadetime));
}

void AudioSourceData::AudioStop() {
    Job::Stop(fadeIn_);
    RunCallback();
    audioSource->Stop();
}

void AudioSourceData::Play(std::string_view clipName, Ref<AudioClip> clip, Type use, bool loop, float volume,
                           bool mute) {
    CancelFades();
    name = clipName;
    type = use;
    audioSource->set_clip(std::move(clip));
    audioSource->set_loop(loop);
    audioSource->set_volume(volume);
    audioSource->set_mute(mute);
    audioSource->Play();
}

void AudioSourceData::StartFreeFadeOut(float fadetime) {
    std::erase_if(freeFadeOuts_, [](const Ref<Job>& job) { return !job->isRunning(); });
    freeFadeOuts_.push_back(Job::Make(CoFadeStop(fadetime)));
}

void AudioSourceData::CancelFades() {
    Job::Stop(fadeIn_);
    Job::Stop(fadeOut_);
    for (Ref<Job>& job : freeFadeOuts_) Job::Stop(job);
    freeFadeOuts_.clear();
    checkCoFadeStop_ = false;
}

Routine AudioSourceData::CoFadeInStart(float fadetime, float target) {
    audioSource->set_volume(0);
    do {
        co_yield Seconds(fadetime / kFadeSteps);
        audioSource->set_volume(audioSource->volume() + target / kFadeSteps);
    } while (audioSource->volume() < target);
}

Routine AudioSourceData::CoFadeStop(float fadetime) {
    checkCoFadeStop_ = true;
    do {
        co_yield Seconds(fadetime / kFadeSteps);
        // kFadeSteps is a float, so this is 0.1 and not an integer 0. With a fadetime of 2, a
        // source at 0.5 is silent after about five steps, or one second.
        audioSource->set_volume(audioSource->volume() - 1 / kFadeSteps);
    } while (audioSource->volume() > 0);
    checkCoFadeStop_ = false;
    // The callback comes last, so that a sound it starts on this source is not stopped at once.
    audioSource->Stop();
    RunCallback();
}
