/*
 * Holds the timbres that notes are played with, each a list of sine partials given as pitch ratio,
 * level and decay, followed by an attack in seconds and a vibrato in semitones where the defaults
 * do not suit.
 */
#pragma once

#include "packer/sound/track.h"

namespace packer {

inline const Instrument kSine{{{1, 1, 3}}};
inline const Instrument kWood{{{1, 1, 6}, {2.3, 0.3, 12}}, 0.001};
inline const Instrument kMarimba{{{1, 1, 4}, {4, 0.25, 14}, {2, 0.08, 7}}};
inline const Instrument kCelesta{{{1, 1, 4}, {2, 0.35, 6}, {3, 0.12, 9}, {4, 0.08, 14}}};
inline const Instrument kBell{{{1, 1, 4}, {2, 0.5, 5}, {2.76, 0.3, 7}, {5.4, 0.12, 12}}, 0.002};
inline const Instrument kPluck{{{1, 1, 4}, {2, 0.6, 6}, {3, 0.4, 8}, {4, 0.2, 11}, {5, 0.12, 15}}};
inline const Instrument kKeys{{{1, 1, 2.5}, {2, 0.3, 4}, {3, 0.08, 6}}, 0.006};
inline const Instrument kBass{{{1, 1, 1.8}, {2, 0.45, 3}, {3, 0.18, 5}}, 0.008};
inline const Instrument kDrum{{{1, 1, 5}, {1.6, 0.25, 10}}, 0.002};
// The partial at 1.004 beats slowly against the fundamental, about once a second at middle C
// (261.6 Hz * 0.004).
inline const Instrument kPad{{{1, 1, 0.3}, {1.004, 0.6, 0.3}, {2, 0.3, 0.5}, {2.995, 0.12, 0.8}}, 0.35};
inline const Instrument kFlute{{{1, 1, 0.8}, {2, 0.2, 1}, {3, 0.07, 1.5}}, 0.04, 0.2};
inline const Instrument kBrass{
    {{1, 1, 0.7}, {2, 0.7, 0.9}, {3, 0.45, 1.2}, {4, 0.28, 1.6}, {5, 0.15, 2}, {6, 0.08, 2.6}}, 0.025, 0.12};

}  // namespace packer
