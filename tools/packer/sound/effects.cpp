/*
 * Makes sound effects by playing instruments and noise onto a Track. Each effect is a function
 * that places its notes mostly by shares of the track's length, so that it can be stretched or
 * shortened. Pentatonic supplies pitches, while Run and Twinkle are patterns that several effects
 * share. Where an effect has reverb, it adds it after its last note. Effects maps names to these
 * functions and their settings.
 */
#include "packer/sound/effects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "packer/sound/instruments.h"

namespace packer {
namespace {

// Any notes of this scale agree with one another, and with the music, which is in C too.
double Pentatonic(int step) {
    // Five steps make an octave of 12: step 12 gives kScale[2] + 24 = 28. The step must not be
    // negative, as the remainder would then be a negative index.
    constexpr std::array kScale = {0, 2, 4, 7, 9};
    return kScale[step % 5] + 12 * (step / 5);
}

// Notes in even steps over the first `share` of the track, each ringing to its end.
void Run(Track& track, const Instrument& instrument, const std::vector<double>& pitches, double share) {
    for (size_t i = 0; i < pitches.size(); ++i) {
        // Multiplying from the left keeps this in doubles; i / pitches.size() on its own would be
        // cut to 0. Three pitches with a share of 0.4 start at 0, 0.133 and 0.267 of a track of
        // one second.
        double at = track.length() * share * i / pitches.size();
        track.Play(instrument, {at, track.length() - at, pitches[i]});
    }
}

// Gaps vary between 0.6 and 1.4 times 1 / perSecond, so at 24 a second they last 25 to 58 ms. The
// pitches run from Pentatonic(10) = 24 to Pentatonic(16) = 38. Nothing plays when `from` is not
// below `to`.
void Twinkle(Track& track, double from, double to, double perSecond, double level) {
    for (double at = from; at < to; at += track.Random(0.6, 1.4) / perSecond)
        track.Play(kCelesta, {at, 0.3, Pentatonic(10 + track.RandomIndex(7)), level * track.Random(0.5, 1)});
}

void Click(Track& track) {
    track.Play(kWood, {0, track.length(), 19 + track.Random(-1, 1), 1, -3});
    track.Play(Hiss{0, 0.012, 3500, 2500, 0.4});
}

void Tick(Track& track) {
    track.Play(kWood, {0, track.length(), 28 + track.Random(-1, 1)});
}

void Pop(Track& track) {
    track.Play(kSine, {0, track.length(), 5 + track.Random(-1, 1), 1, 19});
}

void Open(Track& track) {
    Run(track, kMarimba, {12, 16, 19}, 0.4);
    track.Play(Hiss{0, track.length() * 0.7, 700, 2600, 0.25, 0.4});
}

void Close(Track& track) {
    Run(track, kMarimba, {16, 12, 7}, 0.4);
    track.Play(Hiss{0, track.length() * 0.7, 2200, 600, 0.25, 0.3});
}

void Error(Track& track) {
    // The notes last 0.8 and 1.2 halves, so the second ends with the track.
    double half = track.length() / 2;
    track.Play(kKeys, {0, half * 0.8, -1});
    track.Play(kKeys, {half * 0.8, half * 1.2, -5});
}

void Alert(Track& track) {
    Run(track, kCelesta, {19, 24}, 0.4);
}

void Coin(Track& track) {
    // The second note follows after 65 ms, or after a quarter of a track shorter than 0.26 s. The
    // first lasts twice as long as this and so overlaps it.
    double at = std::min(0.065, track.length() / 4);
    track.Play(kCelesta, {0, at * 2, 26, 0.8});
    track.Play(kBell, {at, track.length() - at, 31});
}

void Coins(Track& track) {
    // Stopping at 85% leaves the last coin room to ring: in 1.2 s the last starts before 1.02 and
    // ends by 1.2. The small random shift in pitch keeps repeated coins from sounding alike.
    for (double at = 0; at < track.length() * 0.85; at += track.Random(0.025, 0.08))
        track.Play(kBell, {at, 0.18, Pentatonic(12 + track.RandomIndex(5)) + track.Random(-0.2, 0.2),
                           track.Random(0.4, 1)});
    track.AddReverb(0.15);
}

void Chime(Track& track) {
    int first = 5 + track.RandomIndex(3);
    // The steps 0, 2, 3 and 5 above the first span an octave: from step 5 they give 12, 16, 19 and
    // 24.
    Run(track, kCelesta,
        {Pentatonic(first), Pentatonic(first + 2), Pentatonic(first + 3), Pentatonic(first + 5)}, 0.35);
    track.AddReverb(0.25);
}

void Sparkle(Track& track) {
    Twinkle(track, 0, track.length() * 0.65, 24, 1);
    track.AddReverb(0.35);
}

void Bell(Track& track) {
    // Strikes begin only while their 0.9 s still fits, so 1.4 s gives five, at 0 to 0.44. The 0.01
    // makes sure of one strike on a shorter track.
    for (double at = 0; at < std::max(track.length() - 0.9, 0.01); at += 0.11)
        track.Play(kBell, {at, 0.9, 24});
    track.AddReverb(0.2);
}

void Win(Track& track) {
    double end = track.length() * 0.45;
    // A track of 1.4 s has 0.63 s for the run, which gives 7 notes; a short one still gets 4.
    int first = 3 + track.RandomIndex(3), count = std::max(4, int(end / 0.085));
    for (int i = 0; i < count; ++i)
        track.Play(kMarimba, {end * i / count, 0.3, Pentatonic(first + i % 4 + i / 4 % 4 * 2), 0.8});
    for (double pitch : {0, 12, 16, 19, 24}) track.Play(kCelesta, {end, track.length() - end, pitch, 0.4});
    Twinkle(track, end, track.length() * 0.75, 12, 0.2);
    track.AddReverb(0.25);
}

void Fanfare(Track& track) {
    // Pitch and length in beats of the call before the last chord.
    static const std::vector<std::vector<std::pair<double, double>>> kCalls = {
        {{7, 1}, {7, 1}, {7, 1}, {12, 3}, {7, 1}, {12, 1}, {16, 1}},
        {{0, 1}, {4, 1}, {7, 1}, {12, 2}, {7, 1}, {12, 2}, {14, 1}},
        {{12, 2}, {12, 1}, {12, 1}, {12, 1}, {8, 2}, {10, 2}},
    };
    // At most 0.15 s, and short enough that a call fills no more than half the track. In 2.4 s a
    // beat is 0.133 s and the call ends at 1.2.
    double beat = std::min(track.length() / 18, 0.15), at = 0;
    do {
        for (auto [pitch, beats] : kCalls[track.RandomIndex(kCalls.size())]) {
            track.Play(kBrass, {at, beat * beats * 0.95, pitch, 0.6});
            track.Play(kBrass, {at, beat * beats * 0.95, pitch - 12, 0.3});
            at += beat * beats;
        }
    } while (track.length() - at > 18 * beat);
    double rest = track.length() - at;
    for (double pitch : {-12, 0, 7, 12, 16}) track.Play(kBrass, {at, rest * 0.85, pitch, 0.3});
    track.Play(kDrum, {at, 0.5, -24, 0.9, -3});
    track.Play(Hiss{at, rest, 6000, 4500, 0.3});
    Twinkle(track, at, at + rest * 0.6, 12, 0.15);
    track.AddReverb(0.25);
}

void Lose(Track& track) {
    // Three notes start a step apart, each running a fifth of a step into the next. The last takes
    // the remaining two steps.
    double step = track.length() / 5;
    for (int i = 0; i < 3; ++i) track.Play(kKeys, {i * step, step * 1.2, 7.0 - 2 * i, 0.8});
    track.Play(kKeys, {3 * step, 2 * step, 0, 1, -0.5});
    track.AddReverb(0.2);
}

void Whoosh(Track& track) {
    track.Play(Hiss{0, track.length(), track.Random(300, 450), track.Random(2000, 3000), 1, 0.45});
}

void Rise(Track& track) {
    // A track of 1.6 s gives 22 notes, and a very short one still gets 4.
    int count = std::max(4, int(track.length() * 14));
    for (int i = 0; i < count; ++i) {
        double share = double(i) / count;
        // The base climbs from step 2 to at most 10 while every other note jumps two steps above
        // it. The level grows with it, from 0.3 to just under 0.9.
        track.Play(kMarimba, {share * track.length(), 0.2, Pentatonic(2 + int(share * 9) + i % 2 * 2),
                              0.3 + share * 0.6});
    }
    track.Play(Hiss{0, track.length(), 400, 3500, 0.3, 0.9});
    track.AddReverb(0.2);
}

void Thud(Track& track) {
    track.Play(kDrum, {0, track.length(), -10 + track.Random(-0.5, 0.5), 1, -12});
    track.Play(kWood, {0, track.length() / 3, 7, 0.35});
    track.Play(Hiss{0, 0.025, 1800, 900, 0.4});
}

void Boom(Track& track) {
    track.Play(kDrum, {0, track.length(), -17, 1, -14});
    track.Play(Hiss{0, track.length(), 900, 90, 0.8});
    track.AddReverb(0.3);
}

void Zap(Track& track) {
    track.Play(kPluck, {0, track.length(), 28 + track.Random(-2, 2), 0.6, -34});
    track.Play(Hiss{0, track.length(), 4500, 700, 0.7});
    track.AddReverb(0.2);
}

void Card(Track& track) {
    track.Play(Hiss{0, track.length() * 0.8, 1800, track.Random(3500, 4500), 0.7, 0.5});
    track.Play(Hiss{track.length() * 0.55, 0.02, 1600, 1000, 1.2});
}

void Chip(Track& track) {
    double level = 1;
    // Each click has 0.7 of the level of the one before. In 0.16 s there is room for two to four.
    for (double at = 0; at < track.length() * 0.6; at += track.Random(0.03, 0.05), level *= 0.7) {
        track.Play(kWood, {at, 0.04, track.Random(35, 39), level});
        track.Play(Hiss{at, 0.01, 4000, 3000, level * 0.6});
    }
}

void Scratch(Track& track) {
    // Bursts of 0.13 s start every 0.1 s, so each runs into the next without a gap.
    for (double at = 0; at < track.length() * 0.8; at += 0.1)
        track.Play(Hiss{at, 0.13, track.Random(1800, 2400), track.Random(2800, 3800), 1, 0.35});
}

void Reel(Track& track) {
    // Always even, so that the ticks at 12 and 7 come in whole pairs: one second gives 16.
    int count = 2 * std::max(1, int(track.length() * 8));
    double step = track.length() / count;
    for (int i = 0; i < count; ++i) {
        track.Play(kWood,
                   {i * step, 0.05, (i % 2 ? 7 : 12) + track.Random(-0.3, 0.3), track.Random(0.6, 0.8)});
        // Lasts four steps, so that neighbouring hisses overlap into a steady sound under the
        // ticks.
        track.Play(Hiss{i * step, 4 * step, 500, 600, 0.12, 0.4});
    }
}

void Count(Track& track) {
    // Always a multiple of four, so that the pattern 24, 26, 28, 31 is never cut short. The first
    // note of each four is the loudest.
    int count = 4 * std::max(1, int(track.length() * 4));
    for (int i = 0; i < count; ++i)
        track.Play(kCelesta, {track.length() * i / count, 0.12, Pentatonic(10 + i % 4), i % 4 ? 0.7 : 1});
}

}  // namespace

const std::map<std::string_view, Effect>& Effects() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays good. The keys are views of literals and need no owner. StandardSounds writes elements
    // named "fanfare" and "sparkle", which are among them.
    static const std::map<std::string_view, Effect> kEffects = {
        {"click", {0.07, 0.5, Click}},    {"tick", {0.04, 0.35, Tick}},      {"pop", {0.11, 0.5, Pop}},
        {"open", {0.3, 0.45, Open}},      {"close", {0.26, 0.4, Close}},     {"error", {0.38, 0.5, Error}},
        {"alert", {0.6, 0.5, Alert}},     {"coin", {0.45, 0.45, Coin}},      {"coins", {1.2, 0.5, Coins}},
        {"chime", {0.9, 0.55, Chime}},    {"sparkle", {0.8, 0.4, Sparkle}},  {"bell", {1.4, 0.5, Bell}},
        {"win", {1.4, 0.65, Win}},        {"fanfare", {2.4, 0.75, Fanfare}}, {"lose", {1, 0.45, Lose}},
        {"whoosh", {0.4, 0.4, Whoosh}},   {"rise", {1.6, 0.5, Rise}},        {"thud", {0.16, 0.7, Thud}},
        {"boom", {0.9, 0.75, Boom}},      {"zap", {0.4, 0.5, Zap}},          {"card", {0.12, 0.4, Card}},
        {"chip", {0.16, 0.45, Chip}},     {"scratch", {0.35, 0.3, Scratch}}, {"reel", {1, 0.25, Reel, true}},
        {"count", {1, 0.3, Count, true}},
    };
    return kEffects;
}

}  // namespace packer
