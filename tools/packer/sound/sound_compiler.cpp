/*
 * Turns the sheets of sounds into WAV clips in the pack. All sheets are read first, one after
 * another, into a flat list of clips whose defaults are already filled in; the clips are then
 * synthesized in parallel, each through the cache. A clip names its recipe, which is looked up
 * among the moods for music and among the effects for the rest.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "packer/compiler.h"
#include "packer/core/parallel.h"
#include "packer/core/strings.h"
#include "packer/core/xml_file.h"
#include "packer/sound/effects.h"
#include "packer/sound/music.h"

namespace packer {
namespace {

constexpr int kDefaultBars = 4;
constexpr double kMusicPeak = 0.5;

// One output file. Length is in seconds and pitch in semitones, and both are final by the time the
// clip is in the list, so synthesis need not look at the sheet again.
struct Clip {
    Origin origin;
    std::string name;
    std::string recipe;  // an effect or a mood
    double length = 0;
    double pitch = 0;
    double volume = 1;
    uint32_t seed = 0;
};

// A comma with no space after it belongs to the name.
std::vector<std::string> SplitNames(std::string names) {
    for (size_t comma; (comma = names.find(", ")) != names.npos;) names[comma] = '\n';
    return Split(names, "\n");
}

// The result refers into `recipes`, which must outlive it. There is no return after Fail, so the
// function relies on Fail not returning.
template <class Map>
const auto& Find(const Map& recipes, const std::string& name, Origin origin) {
    if (recipes.contains(name)) return recipes.at(name);
    std::string known;
    for (const auto& recipe : recipes) known.append(" ").append(recipe.first);
    origin.Fail(fmt::format("\"{}\" is none of:{}", name, known));
}

void ReadClips(const XmlFile& sheet, pugi::xml_node node, std::vector<Clip>& clips) {
    sheet.AllowOnly(node, {"name", "pitch", "length", "volume", "seed", "mood"});
    // Read later, through a lambda, because the fallback depends on the recipe, which is not known
    // yet.
    auto length = [&](double fallback) { return sheet.Number(node, "length", fallback, 0.02, 60); };
    Clip clip{.origin = sheet.OriginOf(node),
              .recipe = node.name(),
              .pitch = sheet.Number(node, "pitch", 0, -24, 24),
              .volume = sheet.Number(node, "volume", 1, 0, 1)};
    if (clip.recipe == "music") {
        clip.recipe = node.attribute("mood").as_string("lounge");
        double bar = Find(Moods(), clip.recipe, clip.origin).barSeconds();
        // Compose needs whole bars, and at least one. At 100 beats a minute a bar takes 2.4 s, so
        // a length of 5 becomes 2 bars, or 4.8 s.
        clip.length = bar * std::max(1.0, std::round(length(kDefaultBars * bar) / bar));
    } else {
        clip.length = length(Find(Effects(), clip.recipe, clip.origin).length);
    }
    for (const std::string& name : SplitNames(sheet.Required(node, "name"))) {
        if (name.find('/') != name.npos)
            clip.origin.Fail(fmt::format("\"{}\" cannot be the name of a clip", name));
        clip.name = name;
        // Without a seed of its own a clip takes the first 8 hex digits, 32 bits, of the hash of
        // its name. Names listed in one node therefore get their own variations, while a given
        // seed is shared by them all.
        clip.seed =
            sheet.Number(node, "seed", std::stoul(Hash(name).substr(0, 8), nullptr, 16), 0, UINT32_MAX);
        clips.push_back(clip);
    }
}

std::string Synthesize(const Clip& clip) {
    // Moods are tried first, so an effect must not share its name with a mood.
    if (Moods().contains(clip.recipe)) {
        Track track(clip.length, true, clip.pitch, clip.seed);
        Compose(track, Moods().at(clip.recipe));
        return track.ToWav(kMusicPeak * clip.volume);
    }
    const Effect& effect = Effects().at(clip.recipe);
    Track track(clip.length, effect.loops, clip.pitch, clip.seed);
    effect.play(track);
    return track.ToWav(effect.peak * clip.volume);
}

void CompileSounds(const Sources& sources, Pack& pack, const Cache& cache) {
    std::vector<Clip> clips;
    for (const SourceFile* source : sources) {
        XmlFile sheet(*source, "sounds");
        for (pugi::xml_node node : sheet.root().children()) ReadClips(sheet, node, clips);
    }
    ParallelFor(clips.size(), [&](size_t i) {
        const Clip& clip = clips[i];
        // The name is left out because it affects the sound only through the seed. A new field of
        // Clip that changes the sound must be added here.
        Fingerprint inputs;
        inputs.Add(fmt::format("sound {} {} {} {} {}", clip.recipe, clip.length, clip.pitch, clip.volume,
                               clip.seed));
        pack.Add(clip.origin, clip.name, ".wav", cache.Get(inputs, [&] { return Synthesize(clip); }));
    });
}

const Compiler kSounds({".sounds.xml"}, Stage::Assets, CompileSounds);

}  // namespace
}  // namespace packer
