#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "packer/sound/track.h"

namespace packer {

struct Mood {
    double beatsPerMinute;
    double swing;                            // how late the off-beats come, in beats
    std::vector<int> scale;                  // the melody's, in semitones
    std::vector<std::array<int, 4>> chords;  // by their roots in the major scale, four bars each
    const Instrument* lead;
    const Instrument* backing;
    double drums;

    double barSeconds() const { return 4 * 60 / beatsPerMinute; }
};

const std::map<std::string_view, Mood>& Moods();

// Fills a looping track, whose length must be whole bars.
void Compose(Track& track, const Mood& mood);

}  // namespace packer
