#pragma once

#include <string>
#include <vector>

#include "framework/jobs/job.h"
#include "platform/audio/audio_source.h"

// One source of SoundController's pool. A caller may keep it, but once its sound is over it serves the next.
class AudioSourceData final : public Object {
public:
    enum class Type { BGM, SFX };

    explicit AudioSourceData(Handle<AudioSource> source) : audioSource(source) {}

    // Rises from silence in ten steps. `volume` is the source's own, without the mixer's correction.
    void FadeInStart(float fadetime = 1, float volume = 1);
    // Falls by a tenth of the full volume a step, so a quiet source stops before `fadetime` is up.
    void FadeStop(float fadetime = 1);
    void AudioStop();
    void RunCallback() const { callback(); }

    // True while it fades out.
    bool checkCoFadeStop() const { return checkCoFadeStop_; }

    // Of the clip that it was last given.
    std::string name;
    Type type = Type::SFX;
    const Handle<AudioSource> audioSource;
    // Called by AudioStop and at the end of a fade-out.
    Action<> callback;

private:
    friend class SoundController;

    void Play(std::string_view clipName, Ref<AudioClip> clip, Type use, bool loop, float volume, bool mute);
    // A fade-out that runs beside any other fade. Only a new sound on this source ends it early.
    void StartFreeFadeOut(float fadetime);
    void CancelFades();
    Routine CoFadeInStart(float fadetime, float target);
    Routine CoFadeStop(float fadetime);

    Ref<Job> fadeIn_;
    Ref<Job> fadeOut_;
    std::vector<Ref<Job>> freeFadeOuts_;
    bool checkCoFadeStop_ = false;
};
