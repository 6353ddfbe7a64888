/*
 * Plays clips by name on a pool of audio sources that sit on the controller's own node. A play
 * call looks up the clip, chooses a source, and hands it the volume divided by maxVolume_ and the
 * stored mute choice. PlayBGM keeps to the first source marked as music, PlaySFX takes a free one,
 * and PlayBGM2 and PlaySFX2 go through PlayOnOwnSource. The stop calls find their sources again by
 * the name and type that Play left on them.
 */
#include "framework/sound/sound_controller.h"

#include <algorithm>
#include <cmath>

#include "flow/intro/intro_scene.h"
#include "framework/log/debug.h"
#include "framework/sound/audio_source_jukebox.h"
#include "model/db/scene.h"
#include "platform/assets/resources.h"
#include "platform/core/incidents.h"
#include "platform/core/text.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/scenes.h"

REGISTER_COMPONENT(SoundController);

namespace {

constexpr int kInitialSources = 10;

// Blackjack's voices play on root nodes of their own, which the mute switch cannot reach.
void SilenceBlackjackVoices() {
    if (DB::Scene().currSceneName() != "BlackjackScene") return;
    for (const Handle<Node>& root : Scenes::RootsOf(Scenes::active())) {
        if (root->name.starts_with("Audio: ")) root->Destroy();
    }
}

}  // namespace

void SoundController::OnCreated() {
    ComponentSingleton::OnCreated();
    const auto mixer = Resources::Load<AudioMixer>("MainAudioMixer");
    // Must be set before the first AddSource, which routes the new source to this group.
    mixerGroup_ = mixer->FindGroup("All");
    // Every 10 of the mixer's volume count as a doubling: a setting of 10 gives 2, so a volume of
    // 1 reaches the source as 0.5. Without the parameter the setting counts as 0 and the divisor
    // is 1.
    maxVolume_ = std::exp2(mixer->GetFloat("All.Volume").value_or(0) / 10);
    while (std::ssize(sources_) < kInitialSources) AddSource();
}

bool SoundController::IsMuteBGM() {
    return StoredSettings::GetInt(SOUND_CONTROLLER_MUTE_BGM) == 1;
}

bool SoundController::IsMuteSFX() {
    return StoredSettings::GetInt(SOUND_CONTROLLER_MUTE_SFX) == 1;
}

void SoundController::MuteBGM(bool isMute, bool isApply) {
    if (isApply) {
        // An unchanged choice ends the call here, so the sources and the intro sound are left
        // alone.
        if (isMute == IsMuteBGM()) return;
        StoredSettings::SetInt(SOUND_CONTROLLER_MUTE_BGM, isMute);
    }
    for (const auto& source : OfType(Type::BGM)) source->audioSource->set_mute(isMute);
    if (!IntroScene::HasIntroSound()) return;
    IntroScene::DestroyAllIntroSound();
    Debug::Log("============  IntroScene.DestroyAllIntroSound() -> TRUE");
}

void SoundController::MuteSFX(bool isMute) {
    if (isMute == IsMuteSFX()) return;
    StoredSettings::SetInt(SOUND_CONTROLLER_MUTE_SFX, isMute);
    // Sources not yet used count as effects too, since SFX is the default type.
    for (const auto& source : OfType(Type::SFX)) source->audioSource->set_mute(isMute);
    SilenceBlackjackVoices();
}

void SoundController::SetCurrentBGMVolume(float volume) {
    // A running fade goes on from the volume set here, because each step starts from the current
    // one.
    for (const auto& source : OfType(Type::BGM)) source->audioSource->set_volume(volume / maxVolume_);
}

Ref<AudioSourceData> SoundController::PlayBGM(std::string_view name, bool loop, float volume) {
    const Ref<AudioClip> clip = FindClip(name);
    // Leaving before any source is touched lets the current music go on when the name is unknown.
    if (!clip) return nullptr;
    Ref<AudioSourceData> source = GetBGMAudioSourceData();
    if (source && source->name == name && source->audioSource->isPlaying()) return nullptr;
    // Needed while no source is marked as music. Play then sets the type, by which later calls
    // find the source.
    if (!source) source = GetAudioSourceDataNotPlaying();
    source->Play(name, clip, Type::BGM, loop, volume / maxVolume_, IsMuteBGM());
    return source;
}

Ref<AudioSourceData> SoundController::PlayBGM2(std::string_view name, bool loop, float volume, float fade) {
    const Ref<AudioClip> clip = FindClip(name);
    if (!clip) return nullptr;
    const auto previous = FirstNamed(previousMusic_);
    // Music that is already fading out is left to finish, which gives the overlap with the new
    // one.
    if (previous && !previous->checkCoFadeStop()) previous->AudioStop();
    previousMusic_ = name;
    return PlayOnOwnSource(name, clip, Type::BGM, loop, volume, fade);
}

void SoundController::StopBGM() {
    for (const auto& source : OfType(Type::BGM)) source->audioSource->Stop();
}

void SoundController::StopBGM(std::string_view name, float fade) {
    for (const auto& source : OfTypeNamed(Type::BGM, name)) {
        if (fade == 0) {
            // Stops without running the callback, unlike StopSFX. The loop setting stays, so the
            // pool does not hand a looping music source to an effect.
            source->audioSource->Stop();
        } else {
            Debug::LogErrorFormat("_____ !!! StopBGM str = {0}", name);
            source->FadeStop(fade);
        }
    }
}

void SoundController::StopBGM2(std::string_view name, float fade) {
    for (const auto& source : OfTypeNamed(Type::BGM, name)) {
        if (fade == 0) {
            source->audioSource->Stop();
        } else {
            source->StartFreeFadeOut(fade);
        }
    }
}

Ref<AudioSourceData> SoundController::PlaySFX(std::string_view name, bool loop, float volume) {
    const Ref<AudioClip> clip = FindClip(name);
    if (!clip) return nullptr;
    const auto source = GetAudioSourceDataNotPlaying();
    source->Play(name, clip, Type::SFX, loop, volume / maxVolume_, IsMuteSFX());
    return source;
}

Ref<AudioSourceData> SoundController::PlaySFX2(std::string_view name, bool loop, float volume, float fade) {
    const Ref<AudioClip> clip = FindClip(name);
    if (!clip) return nullptr;
    // Unlike in PlayBGM2, the previous effect is stopped even while it fades out.
    if (const auto previous = FirstNamed(previousEffect_)) previous->AudioStop();
    previousEffect_ = name;
    return PlayOnOwnSource(name, clip, Type::SFX, loop, volume, fade);
}

void SoundController::StopSFX(std::string_view name, float fade) {
    for (const auto& source : OfTypeNamed(Type::SFX, name)) {
        if (fade == 0) {
            // The pool passes over a source that is set to loop.
            source->audioSource->set_loop(false);
            source->AudioStop();
        } else {
            source->StartFreeFadeOut(fade);
        }
    }
}

void SoundController::Stop(std::string_view name, float fade) {
    Sources playing = sources_;
    // Filters a copy, so the pool itself keeps all its sources. The name must match exactly here,
    // whereas the stop calls for one type ignore surrounding blanks.
    std::erase_if(playing, [&](const auto& source) {
        return source->name != name || !source->audioSource->isPlaying();
    });
    if (name == "slot_E_scatterReel" && !playing.empty()) {
        Debug::LogFormat("slot_E_scatterReel : {0}", playing.size());
    }
    for (const auto& source : playing) {
        if (fade != 0) {
            source->StartFreeFadeOut(fade);
            continue;
        }
        // Clearing the loop setting makes the source free for the pool again. No callback runs on
        // this path.
        source->audioSource->set_loop(false);
        source->audioSource->set_volume(0);
        source->audioSource->Stop();
        source->audioSource->set_clip(nullptr);
    }
}

bool SoundController::isSFXPlaying(std::string_view name) const {
    return std::ranges::any_of(sources_, [&](const auto& source) {
        return source->name == name && source->audioSource->isPlaying();
    });
}

void SoundController::PlayJukeBox(float volume, std::vector<std::string> names) {
    // For an empty list RandomIndex would give 0, and at() would then throw.
    if (names.empty()) return;
    // Earlier jukeboxes keep playing beside this one until StopJukeBox ends them all.
    jukeBoxes_.push_back(New<AudioSourceJukeBox>(std::move(names)));
    jukeBoxes_.back()->Play(volume);
}

void SoundController::StopJukeBox() {
    for (const auto& jukeBox : std::exchange(jukeBoxes_, {})) jukeBox->Stop();
}

Ref<AudioSourceData> SoundController::GetLastAudioSourceData(Type type) const {
    const Sources found = OfType(type);
    // The last in pool order, which need not be the one that was started last.
    return found.empty() ? nullptr : found.back();
}

Ref<AudioClip> SoundController::FindClip(std::string_view name) const {
    // An empty name gives null without a warning or a miss.
    if (name.empty()) return nullptr;
    if (const auto found = clips_.find(name); found != clips_.end()) return found->second;
    Debug::LogWarningFormat("You must register this sound (\"{0}\") at OnSceneLoadingAsync(function)", name);
    if (!clips_.empty() && !everPooled_.contains(name)) ReportMiss("sound", name);
    return nullptr;
}

Ref<AudioSourceData> SoundController::AddSource() {
    const auto source = node()->AddComponent<AudioSource>();
    source->playOnActivation = false;
    source->outputGroup = mixerGroup_;
    source->set_mute(IsMuteSFX());
    return sources_.emplace_back(New<AudioSourceData>(source));
}

Ref<AudioSourceData> SoundController::GetAudioSourceDataNotPlaying() {
    for (const auto& source : sources_) {
        // A looping source stays reserved even when it is stopped, so both conditions are needed.
        // With all ten initial sources busy, an eleventh sound adds one to the pool.
        if (!source->audioSource->isPlaying() && !source->audioSource->loop()) return source;
    }
    Debug::Log("새로 만듦");
    return AddSource();
}

Ref<AudioSourceData> SoundController::GetBGMAudioSourceData() const {
    const Sources found = OfType(Type::BGM);
    return found.empty() ? nullptr : found.front();
}

Ref<AudioSourceData> SoundController::FirstNamed(std::string_view name) const {
    const auto found =
        std::ranges::find_if(sources_, [&](const auto& source) { return source->name == name; });
    return found == sources_.end() ? nullptr : *found;
}

SoundController::Sources SoundController::OfType(Type type) const {
    Sources found = sources_;
    std::erase_if(found, [&](const auto& source) { return source->type != type; });
    return found;
}

SoundController::Sources SoundController::OfTypeNamed(Type type, std::string_view name) const {
    Sources found = OfType(type);
    std::erase_if(found, [wanted = Trim(name)](const auto& source) { return Trim(source->name) != wanted; });
    return found;
}

Ref<AudioSourceData> SoundController::PlayOnOwnSource(std::string_view name, Ref<AudioClip> clip, Type type,
                                                      bool loop, float volume, float fade) {
    // A source keeps its name after its sound ends, so playing the same name again reuses that
    // source and cuts off what still plays there.
    Ref<AudioSourceData> source = FirstNamed(name);
    if (!source) source = AddSource();
    const bool isMute = type == Type::BGM ? IsMuteBGM() : IsMuteSFX();
    source->Play(name, std::move(clip), type, loop, volume / maxVolume_, isMute);
    // Must follow Play, which cancels every fade. The fade-in starts again from 0 and rises to the
    // same corrected volume.
    if (fade > 0) source->FadeInStart(fade, volume / maxVolume_);
    return source;
}
