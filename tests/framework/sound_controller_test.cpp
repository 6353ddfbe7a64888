/*
 * Plays music and effects through the one SoundController instance and checks which sources it
 * hands out, how loud they are and when they fall silent. The fixture installs a content pack held
 * in memory and preloads its three two-second clips. Each test then starts sounds, lets time pass
 * with RunSeconds, and looks at the returned source data, at isSFXPlaying by clip name, or at the
 * list of played sounds.
 */
#include "framework/sound/sound_controller.h"

#include <set>

#include <gtest/gtest.h>

#include "framework/sound/sound_event_player.h"
#include "platform/audio/played_sounds.h"
#include "platform/scene/node.h"
#include "support/frames.h"
#include "support/incidents.h"
#include "support/packed_content.h"

namespace {

class Sound : public testing::Test {
protected:
    void SetUp() override {
        content.Install();
        // The pack has to be loaded before the controller can take clips from it, so the preload
        // comes last.
        content.Load("sounds");
        sound = SoundController::instance();
        sound->PreLoadAllAudioClipFromContentPack("sounds");
    }

    // At +10 dB, so that every source gets half the volume that is asked for.
    PackedContent content{{
        {"app/MainAudioMixer.mixer.xml", R"(<mixer><group name="All" decibels="10"/></mixer>)"},
        {"packs/sounds/pack.xml", "<pack/>"},
        {"packs/sounds/all.sounds.xml", R"(<sounds><chime name="A, B, C" length="2"/></sounds>)"},
    }};
    Handle<SoundController> sound;
};

TEST_F(Sound, MusicKeepsOneSourceThatEffectsNeverTake) {
    const auto music = sound->PlayBGM("A");
    EXPECT_EQ(music->audioSource->volume(), 0.5f);
    // Asking for the music that is already playing returns nothing, while another clip goes to the
    // same source.
    EXPECT_FALSE(sound->PlayBGM("A"));
    EXPECT_EQ(sound->PlayBGM("B"), music);
    sound->StopBGM();
    EXPECT_FALSE(sound->isSFXPlaying("B"));

    // Starting the set with the music's source makes an insert fail both when an effect takes that
    // source, idle since StopBGM, and when two overlapping effects share one.
    std::set<AudioSourceData*> used{music.get()};
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(used.insert(sound->PlaySFX("C").get()).second);
    // Four seconds outlast the two-second clips, so the next effect must get a source that is
    // already in the set.
    RunSeconds(4);
    EXPECT_TRUE(used.contains(sound->PlaySFX("C").get()));
}

TEST_F(Sound, EachSwitchMutesItsOwnKindAndIsRemembered) {
    const auto music = sound->PlayBGM("A");
    const auto effect = sound->PlaySFX("B");
    // With false as second argument the playing source is muted but the switch itself is not
    // stored, so IsMuteBGM stays false.
    sound->MuteBGM(true, false);
    EXPECT_TRUE(music->audioSource->mute());
    EXPECT_FALSE(SoundController::IsMuteBGM());

    sound->MuteBGM(true);
    // Music that starts while the switch is on must start muted, not just the music that was
    // playing when it was turned.
    EXPECT_TRUE(sound->PlayBGM2("C")->audioSource->mute());
    EXPECT_FALSE(effect->audioSource->mute());
    sound->MuteSFX(true);
    sound->MuteBGM(false);
    EXPECT_TRUE(effect->audioSource->mute());
    EXPECT_TRUE(sound->PlaySFX("B")->audioSource->mute());
    EXPECT_FALSE(music->audioSource->mute());
}

TEST_F(Sound, MusicCrossFades) {
    const auto old = sound->PlayBGM2("A");
    int stops = 0;
    old->callback = {NoOwner, [&] { ++stops; }};
    // The clip name is found despite the spaces around it. The old source fades out while B fades
    // in, so both can be heard at 0.35 seconds.
    sound->StopBGM2(" A ", 1);
    const auto next = sound->PlayBGM2("B", true, 1, 1);
    RunSeconds(0.35);
    EXPECT_TRUE(sound->isSFXPlaying("A"));
    EXPECT_NEAR(next->audioSource->volume(), 0.15, 0.01);
    RunSeconds(0.35);
    EXPECT_FALSE(sound->isSFXPlaying("A"));
    // The fade must report its end exactly once.
    EXPECT_EQ(stops, 1);
    RunSeconds(1);
    EXPECT_NEAR(next->audioSource->volume(), 0.5, 0.06);

    // Without fade arguments the new music replaces the old at once.
    sound->PlayBGM2("C");
    EXPECT_FALSE(sound->isSFXPlaying("B"));
}

TEST_F(Sound, AReusedSourceForgetsHowItWasStopped) {
    const auto source = sound->PlaySFX2("A", true);
    sound->StopSFX("A", 1);
    RunSeconds(0.25);
    // The same source is taken again a quarter of the way into its fade. If that fade went on, it
    // would lower or stop the new sound during the next two seconds.
    EXPECT_EQ(sound->PlaySFX2("A", true), source);
    RunSeconds(2);
    EXPECT_EQ(source->audioSource->volume(), 0.5f);
    EXPECT_FALSE(source->checkCoFadeStop());

    sound->Stop("A");
    EXPECT_FALSE(sound->isSFXPlaying("A"));
    sound->PlaySFX2("A");
    EXPECT_TRUE(sound->isSFXPlaying("A"));
}

TEST_F(Sound, AJukeboxNeverRepeatsATrackAndStopsForGood) {
    sound->PlayJukeBox(1, {"A", "B", "C"});
    RunSeconds(40);
    sound->StopJukeBox();
    const auto played = PlayedSounds::All();
    ASSERT_GT(played.size(), 10);
    // Starting with "A" means the first track played must differ from the first clip of the list
    // as well. After the loop this holds the last track, which must be silent.
    std::string previous = "A";
    for (const PlayedSound& track : played)
        EXPECT_NE(std::exchange(previous, track.clipName), track.clipName);
    EXPECT_FALSE(sound->isSFXPlaying(previous));
    // Five seconds are longer than a clip, so a jukebox still running would have added to the
    // list. The earlier result is a copy and does not grow with it.
    RunSeconds(5);
    EXPECT_EQ(PlayedSounds::All().size(), played.size());
}

TEST_F(Sound, OnlyAClipThatNoSceneHadIsAMiss) {
    // Two names are announced as misses. The lookup in the emptied pool, and that of C, which
    // SetUp had loaded but the later scenes did not ask for, return nothing without being
    // announced.
    ExpectMiss("Absent");
    ExpectMiss("Typo");
    sound->ClearAudioClipPool();
    EXPECT_FALSE(sound->PlaySFX("Between scenes"));

    // This loader is a job spread over frames and must end even though the pack has no "Absent".
    // The second loader needs no waiting: its clips can be played on the next line.
    const auto loading = Job::Make(sound->PreLoadAudioClipPoolByScene("sounds", {"A", "Absent"}));
    ASSERT_TRUE(RunUntil([&] { return !loading->isRunning(); }));
    sound->PreLoadAudioClipPoolByScene2("sounds", {"A", "B"});
    EXPECT_TRUE(sound->PlaySFX("A"));
    EXPECT_TRUE(sound->PlaySFX("B"));
    EXPECT_FALSE(sound->PlaySFX("C"));
    EXPECT_FALSE(sound->PlaySFX("Typo"));
}

TEST_F(Sound, AnimationsPlaySoundsByMessage) {
    const auto node = Node::Create("Chest");
    node->AddComponent<SoundEventPlayer>();
    node->SendMessage("SoundOnBGM", "A");
    node->SendMessage("SoundOnSFX", "B");
    // A message without a clip name plays nothing, hence two sounds in the list and not three.
    node->SendMessage("SoundOnSFX");
    EXPECT_EQ(sound->GetLastAudioSourceData(AudioSourceData::Type::BGM)->name, "A");
    EXPECT_EQ(PlayedSounds::All().size(), 2);
}

}  // namespace
