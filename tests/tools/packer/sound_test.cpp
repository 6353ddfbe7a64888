/*
 * Packs sheets of sounds and judges the clips by their samples, not by comparing them with stored
 * files. Samples() takes a clip out of the packed archive, and the tests then measure its
 * loudness, peak, ends and pitch, or compare clips with each other.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "platform/io/zip_archive.h"
#include "support/packed_content.h"

namespace {

constexpr int kRate = 22050;
// The size of a plain PCM WAV header; the samples start right after it.
constexpr size_t kHeaderSize = 44;

std::vector<int16_t> Samples(const PackedContent& content, const std::string& clip) {
    const Bytes wav = ZipArchive::Open(content.outputFolder() / "app.pack").ReadBytes(clip + ".wav");
    std::vector<int16_t> samples((wav.size() - kHeaderSize) / 2);
    // The bytes are copied as they are, which relies on a little-endian host, as WAV samples are
    // little-endian.
    std::memcpy(samples.data(), wav.data() + kHeaderSize, samples.size() * 2);
    return samples;
}

TEST(PackerSounds, EveryRecipeIsAudibleAndNeitherClipsNorClicks) {
    std::vector<std::string> names;
    std::string sheet;
    // Each effect's element name doubles as its clip's name, as in <click name='click'/>, so
    // `names` finds the clips again later.
    for (const char* effect :
         {"click", "tick", "pop",  "open",    "close", "error",  "alert", "coin", "coins",
          "chime", "bell", "win",  "sparkle", "lose",  "whoosh", "rise",  "thud", "fanfare",
          "boom",  "zap",  "card", "scratch", "chip",  "reel",   "count"})
        sheet += fmt::format("<{0} name='{0}'/>", names.emplace_back(effect));
    for (const char* mood : {"lounge", "bright", "epic", "mystic", "eastern"})
        sheet += fmt::format("<music name='{0}' mood='{0}' length='4'/>", names.emplace_back(mood));
    const PackedContent content(
        PackedContent::Sources{{"app/all.sounds.xml", "<sounds>" + sheet + "</sounds>"}});
    ASSERT_EQ(content.errors(), "");

    for (const std::string& name : names) {
        const std::vector<int16_t> samples = Samples(content, name);
        double energy = 0;
        for (double sample : samples) energy += sample * sample;
        // The root mean square of the samples, so that a single loud peak in a silent clip does
        // not pass for sound.
        EXPECT_GT(std::sqrt(energy / samples.size()), 600) << name;
        // Leaves headroom under 32767, the highest 16-bit sample.
        EXPECT_LT(std::ranges::max(samples), 28'000) << name;
        // A large step from the last sample to the first would be heard as a click when the clip
        // repeats.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 1'500) << name;
    }
}

TEST(PackerSounds, PitchLengthAndSeedApply) {
    const PackedContent content(PackedContent::Sources{{"app/all.sounds.xml", R"(<sounds>
        <pop name="low" length="0.5" seed="1"/>
        <pop name="high" length="0.5" seed="1" pitch="12"/>
        <coins name="a, b"/>
        <coins name="c, d" seed="7"/></sounds>)"}});
    // Counts the rises through zero, about one for each cycle of the wave, so the ratio of two
    // clips of equal length is the ratio of their pitches.
    const auto crossings = [&](const std::string& clip) {
        const std::vector<int16_t> samples = Samples(content, clip);
        double count = 0;
        for (size_t i = 1; i < samples.size(); ++i) count += samples[i - 1] < 0 && samples[i] >= 0;
        return count;
    };
    EXPECT_EQ(Samples(content, "low").size(), kRate / 2);
    // Twelve semitones are an octave, which doubles the frequency.
    EXPECT_NEAR(crossings("high") / crossings("low"), 2, 0.05);
    // One element with two names makes two clips: they vary without a seed and are identical with
    // one.
    EXPECT_NE(Samples(content, "a"), Samples(content, "b"));
    EXPECT_EQ(Samples(content, "c"), Samples(content, "d"));
}

}  // namespace
