/*
 * Plays the intro music from two sources on one node that survives scene loads: an opening that
 * runs once, and a loop that a timed cue starts under its end. Node, sources and cue live in one
 * shared record, so the cue needs no scene object to start the loop. Loading clears the previous
 * set first. Calls for a sound that is not loaded do nothing, or return 0 or false.
 */
#include "flow/intro/intro_scene.h"
#include "framework/utils/wait_call.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/immortal.h"
#include "platform/scene/node.h"

namespace {

constexpr const char* INTRO_SOUND_OBJECT = "INTRO_SOUND_OBJECT";

// The loop comes in under the last notes of the opening.
constexpr float kOverlapSeconds = 2.998f;

struct IntroMusic {
    Handle<Node> node;
    std::vector<Handle<AudioSource>> sources;  // by INTRO_SOUND
    Ref<Job> loopCue;
};

IntroMusic& Music() {
    return Immortal<IntroMusic>();
}

// The enum value is the index into sources. Before loading and after DestroyAllIntroSound the list
// is empty, so any sound gives null, which the callers test for.
Handle<AudioSource> SourceOf(IntroScene::INTRO_SOUND sound) {
    const auto index = static_cast<size_t>(sound);
    return index < Music().sources.size() ? Music().sources[index] : nullptr;
}

void AddSource(std::string_view clip, bool loop) {
    const Handle<AudioSource> source = Music().node->AddComponent<AudioSource>();
    // Keeps the source silent until PlayIntroSound is called for it.
    source->playOnActivation = false;
    source->set_clip(Resources::Load<AudioClip>(clip));
    source->set_loop(loop);
    Music().sources.push_back(source);
}

}  // namespace

void IntroScene::PlayIntroMusic() {
    using enum INTRO_SOUND;
    LoadAllIntroSound();
    PlayIntroSound(INTRO_START_A_SOUND);
    // The delay follows the length of the clip: an opening of 20 seconds would start the loop
    // after 17.002 seconds.
    Music().loopCue = Utils::WaitCall(GetIntroSoundLength(INTRO_START_A_SOUND) - kOverlapSeconds,
                                      [] { PlayIntroSound(INTRO_START_B_SOUND); });
}

void IntroScene::LoadAllIntroSound() {
    IntroBGMState = 0;
    DestroyAllIntroSound();
    Music().node = Node::Create(INTRO_SOUND_OBJECT);
    Music().node->SurviveSceneLoads();
    // The order of these two calls gives the opening index 0 and the loop index 1, and the
    // INTRO_SOUND values must match it.
    AddSource("Sound/B_Casino_Intro_Start", false);
    AddSource("Sound/B_Casino_Intro_Viduvedizu", true);
}

void IntroScene::DestroyAllIntroSound() {
    // The cue is stopped first. Left running, it would look up the sources when it fires and could
    // start the loop of a newly loaded set too early.
    Job::Stop(Music().loopCue);
    if (Music().node) {
        Music().node->SetActive(false);
        Music().node->Destroy();
    }
    Music() = {};
}

bool IntroScene::HasIntroSound() {
    return !Music().sources.empty();
}

float IntroScene::GetIntroSoundLength(INTRO_SOUND sound) {
    const Handle<AudioSource> source = SourceOf(sound);
    return source && source->clip() ? source->clip()->length() : 0;
}

void IntroScene::PlayIntroSound(INTRO_SOUND sound) {
    if (const auto source = SourceOf(sound)) source->Play();
}

void IntroScene::StopIntroSound(INTRO_SOUND sound) {
    if (const auto source = SourceOf(sound)) source->Stop();
}

void IntroScene::SetVolumeIntroSound(INTRO_SOUND sound, float volume) {
    if (const auto source = SourceOf(sound)) source->set_volume(volume);
}

bool IntroScene::IsPlayIntroSound(INTRO_SOUND sound) {
    const Handle<AudioSource> source = SourceOf(sound);
    return source && source->isPlaying();
}
