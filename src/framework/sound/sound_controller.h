#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "framework/sound/audio_source_data.h"

class AudioSourceJukeBox;

// Plays music ("B_...") and effects ("E_...") by name, from the clips that the current scene has pooled.
//
// Volumes run from 0 to 1 and fades are in seconds. A name that is not pooled gives a warning and no source.
// It is also a miss if no scene has ever pooled it, except while the pool is empty, as it is between scenes.
class SoundController : public ComponentSingleton<SoundController> {
public:
    static constexpr std::string_view SOUND_CONTROLLER_MUTE_BGM = "SOUND_CONTROLLER_MUTE_BGM";
    static constexpr std::string_view SOUND_CONTROLLER_MUTE_SFX = "SOUND_CONTROLLER_MUTE_SFX";

    static bool IsMuteBGM();
    static bool IsMuteSFX();
    // Without `isApply` the sources follow, but the player's stored choice stays.
    void MuteBGM(bool isMute, bool isApply = true);
    void MuteSFX(bool isMute);
    void SetCurrentBGMVolume(float volume);

    // These two need the pack to be loaded; the routine loads it.
    void PreLoadAudioClipPoolByScene2(std::string_view pack, const std::vector<std::string>& names);
    void PreLoadAllAudioClipFromContentPack(std::string_view pack);
    Routine PreLoadAudioClipPoolByScene(std::string pack, std::vector<std::string> names);
    void LoadAudioClip(Ref<AudioClip> clip);
    void ClearAudioClipPool();

    // On the one music source. Music that is already playing is left alone, and gives no source.
    Ref<AudioSourceData> PlayBGM(std::string_view name, bool loop = true, float volume = 1);
    // On a source of its own, so that it can overlap music that is fading out. Otherwise it stops the music
    // that the last such call started.
    Ref<AudioSourceData> PlayBGM2(std::string_view name, bool loop = true, float volume = 1, float fade = 0);
    void StopBGM();
    void StopBGM(std::string_view name, float fade = 0);
    void StopBGM2(std::string_view name, float fade = 0);

    Ref<AudioSourceData> PlaySFX(std::string_view name, bool loop = false, float volume = 1);
    // Stops the effect that the last such call started.
    Ref<AudioSourceData> PlaySFX2(std::string_view name, bool loop = false, float volume = 1, float fade = 0);
    void StopSFX(std::string_view name, float fade = 0);

    // These two take music and effects alike.
    void Stop(std::string_view name, float fade = 0);
    bool isSFXPlaying(std::string_view name) const;

    void PlayJukeBox(float volume, std::vector<std::string> names);
    void StopJukeBox();

    Ref<AudioSourceData> GetLastAudioSourceData(AudioSourceData::Type type) const;

    void OnCreated() override;

private:
    using Type = AudioSourceData::Type;
    using Sources = std::vector<Ref<AudioSourceData>>;

    void PoolClip(std::string_view name, Ref<AudioClip> clip);
    Ref<AudioClip> FindClip(std::string_view name) const;

    Ref<AudioSourceData> AddSource();
    Ref<AudioSourceData> GetAudioSourceDataNotPlaying();
    Ref<AudioSourceData> GetBGMAudioSourceData() const;
    Ref<AudioSourceData> FirstNamed(std::string_view name) const;
    Sources OfType(Type type) const;
    Sources OfTypeNamed(Type type, std::string_view name) const;
    Ref<AudioSourceData> PlayOnOwnSource(std::string_view name, Ref<AudioClip> clip, Type type, bool loop,
                                         float volume, float fade);

    Ref<AudioMixerGroup> mixerGroup_;
    // Every volume is divided by this, which offsets the mixer's boost.
    float maxVolume_ = 1;
    Sources sources_;
    std::map<std::string, Ref<AudioClip>, std::less<>> clips_;
    std::set<std::string, std::less<>> everPooled_;
    std::vector<Ref<AudioSourceJukeBox>> jukeBoxes_;
    std::string previousMusic_;
    std::string previousEffect_;
};
