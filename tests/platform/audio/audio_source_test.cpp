/*
 * Checks sound clips and their playback, first by the clock without a device and then by the
 * samples that reach one. Wav builds a file of steady levels, Clip wraps it as an asset, and
 * Source puts it on a node of its own. The timing tests run a number of seconds and ask the source
 * where it is. The output tests let SDL write what it plays to a file and search that file for the
 * expected levels in order.
 */
#include "platform/audio/audio_source.h"

#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "platform/audio/played_sounds.h"
#include "platform/io/files.h"
#include "platform/scene/node.h"
#include "support/frames.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr uint32_t kRate = 44100;

// Mono; each level is held for `seconds`.
Bytes Wav(std::initializer_list<int16_t> levels, double seconds) {
    Bytes wav;
    // Appends the raw bytes of each value in the machine's own order, which suits WAV on a
    // little-endian machine. The type of an argument decides how many bytes it takes, so the
    // 16-bit fields need their casts.
    const auto put = [&](auto... values) {
        (wav.insert(wav.end(), reinterpret_cast<uint8_t*>(&values), reinterpret_cast<uint8_t*>(&values + 1)),
         ...);
    };
    using Tag = std::array<char, 4>;
    const auto count = static_cast<uint32_t>(seconds * kRate);
    // Two bytes a sample: one level held for 0.25 seconds is 11025 samples, or 22050 bytes.
    const auto size = static_cast<uint32_t>(2 * count * levels.size());
    // The 36 counts the header after this size field: 4 for WAVE, 24 for the format chunk and 8
    // for the start of the data chunk.
    put(Tag{'R', 'I', 'F', 'F'}, 36 + size, Tag{'W', 'A', 'V', 'E'});
    // A format chunk of 16 bytes: plain PCM, one channel, samples a second, bytes a second, bytes
    // a frame and bits a sample.
    put(Tag{'f', 'm', 't', ' '}, 16, int16_t{1}, int16_t{1}, kRate, 2 * kRate, int16_t{2}, int16_t{16});
    put(Tag{'d', 'a', 't', 'a'}, size);
    for (const int16_t level : levels) {
        for (uint32_t i = 0; i < count; ++i) put(level);
    }
    return wav;
}

Ref<AudioClip> Clip(std::string name, Bytes wav) {
    return New<AudioClip>(
        AssetFile{.name = name, .path = "sounds/" + name + ".wav", .bytes = std::move(wav)});
}

Handle<AudioSource> Source(Ref<AudioClip> clip) {
    const auto source = Node::Create("Sound")->AddComponent<AudioSource>();
    source->set_clip(clip);
    return source;
}

TEST(AudioClipTest, KnowsItsLengthAndRefusesDamagedFiles) {
    const Bytes wav = Wav({1}, 0.25);
    EXPECT_FLOAT_EQ(Clip("ding", wav)->length(), 0.25f);
    // An empty file, one that stops right after the start of its format chunk, and one with fewer
    // samples than its header promises.
    for (const size_t kept : {size_t{0}, size_t{20}, wav.size() - 100}) {
        EXPECT_THAT([&] { Clip("ding", Bytes(wav.begin(), wav.begin() + kept)); },
                    ThrowsMessage<Fault>(HasSubstr("sounds/ding.wav")));
    }
}

TEST(AudioSourceTest, RunsInRealTimeWithoutADevice) {
    // The driver does not exist, so opening fails and the source has to keep time without a
    // device.
    setenv("SDL_AUDIODRIVER", "no such driver", true);
    EXPECT_FALSE(AudioOutput::Open());
    // The sound must take no notice of the scale: half a second of running moves it by 0.5 and not
    // by 5.
    Clock::timeScale = 10;
    const auto source = Source(Clip("ding", Wav({1}, 1)));
    source->set_mute(true);
    source->Play();
    RunSeconds(0.5);

    source->Pause();
    RunSeconds(5);
    EXPECT_FALSE(source->isPlaying());
    source->Resume();
    RunSeconds(0.4);
    // The sound ran for 0.5 and 0.4 seconds, and the five paused seconds add nothing.
    EXPECT_NEAR(source->time(), 0.9, 1e-3);
    EXPECT_TRUE(source->isPlaying());

    RunSeconds(0.2);
    // The clip ended at 1 second and 1.1 have been played, so switching the loop on now must not
    // start it again.
    source->set_loop(true);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(PlayedSounds::Count("ding"), 1);
}

TEST(AudioSourceTest, ALoopSwitchedOffFinishesItsRound) {
    const auto source = Source(Clip("reel", Wav({1}, 1)));
    source->set_loop(true);
    source->Play();
    RunSeconds(3.5);
    // At 3.5 seconds the sound is halfway through its fourth round, which ends at 4. It is
    // therefore still playing at 3.9 and silent at 4.1.
    source->set_loop(false);
    RunSeconds(0.4);
    EXPECT_TRUE(source->isPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSourceTest, DelayedPlayCountsAsPlayingButIsHeardLater) {
    const auto source = Source(Clip("voice", Wav({1}, 1)));
    source->PlayDelayed(2);
    RunSeconds(1.9);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(PlayedSounds::Count("voice"), 0);
    // The time is now 2.9 seconds, within the round that runs from 2 to 3.
    RunSeconds(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(PlayedSounds::Count("voice"), 1);
}

TEST(AudioSourceTest, FollowsItsNodeAndItsClip) {
    const auto source = Source(Clip("ding", Wav({1}, 1)));
    source->Play();
    source->node()->SetActive(false);
    // Play starts nothing while the node is inactive, but the source does play once the node is
    // active again.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->node()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->node()->Clone()->GetComponent<AudioSource>()->isPlaying());

    source->set_clip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

// The device is a file, and each clip holds steady levels, so what was heard can be read back.
class AudioOutputTest : public testing::Test {
protected:
    void SetUp() override {
        // The driver and its file have to be set before Open, as SDL reads them when it starts the
        // device.
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", (folder_ / "heard.raw").c_str(), true);
        ASSERT_TRUE(AudioOutput::Open());
    }

    // Runs before the fixture's members are destroyed, so the device is closed while its folder
    // still exists.
    void TearDown() override { AudioOutput::Close(); }

    // Whether the output passes through these levels, in this order, after what was last heard.
    bool Hears(std::vector<int16_t> levels) {
        // Waits for up to 20 seconds in steps of 10 ms and reads the growing file again each time.
        // Other levels in between are passed over, so what counts is the order.
        for (int waits = 0; waits < 2000 && !levels.empty(); ++waits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const Bytes heard = Files::ReadBytes(folder_ / "heard.raw");
            // The bound leaves a sample that is half written for the next round.
            for (; read_ + 1 < heard.size() && !levels.empty(); read_ += 2) {
                const auto sample = static_cast<int16_t>(heard[read_] | heard[read_ + 1] << 8);
                if (std::abs(sample - levels.front()) < 10) levels.erase(levels.begin());
            }
        }
        return levels.empty();
    }

private:
    TempFolder folder_;
    // Kept from one call of Hears to the next, so a level heard earlier cannot satisfy a later
    // call.
    size_t read_ = 0;
};

TEST_F(AudioOutputTest, VolumeMixerAndMuteReachTheDevice) {
    AudioMixer mixer({.bytes = ToBytes(R"(<mixer><group name="All" decibels="0"/></mixer>)")});
    const auto source = Source(Clip("hum", Wav({8000}, 0.05)));
    source->outputGroup = mixer.FindGroup("All");
    source->set_loop(true);
    source->Play();
    // Unloading the clip's data must not silence a source that is playing it.
    source->clip()->UnloadAudioData();
    EXPECT_TRUE(Hears({8000}));

    source->set_volume(0.5f);
    EXPECT_TRUE(Hears({4000}));
    // A drop of 6.02 decibels halves the amplitude, so 4000 becomes 2000.
    mixer.SetFloat("All.Volume", mixer.GetFloat("All.Volume").value() - 6.02f);
    RunFrames();
    EXPECT_TRUE(Hears({2000}));
    source->set_mute(true);
    EXPECT_TRUE(Hears({0}));
    source->set_mute(false);
    EXPECT_TRUE(Hears({2000}));

    source->node()->Destroy();
    RunFrames();
    EXPECT_TRUE(Hears({0}));
}

TEST_F(AudioOutputTest, ALoopResumedPartWayStillPlaysWhole) {
    const auto source = Source(Clip("tune", Wav({1000, 2000, 3000}, 0.05)));
    source->set_loop(true);
    source->Play();
    source->Pause();
    // With 0.05 seconds a level, 0.12 lies in the third one. The next round must start at the
    // beginning of the clip and not at this point.
    source->set_time(0.12f);
    source->Resume();
    EXPECT_TRUE(Hears({3000, 1000, 2000, 3000, 1000}));
    source->set_loop(false);
    EXPECT_TRUE(Hears({0}));
}

TEST_F(AudioOutputTest, AnyNumberOfSoundsOverlap) {
    const auto source = Source(nullptr);
    const auto clip = Clip("coin", Wav({100}, 5));
    for (int i = 0; i < 40; ++i) source->PlayOneShot(clip);
    // Forty sounds at level 100 add up to 4000. A single one left out would give 3900, well
    // outside the tolerance of 10.
    EXPECT_TRUE(Hears({4000}));
    source->Stop();
    EXPECT_TRUE(Hears({0}));
}

}  // namespace
