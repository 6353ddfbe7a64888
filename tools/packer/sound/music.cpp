/*
 * Writes a looping tune into a Track, drawing on the track's own random numbers, so the seed
 * settles which tune a mood gives. The chords, a rhythm and a melodic contour are drawn once; then
 * each bar turns its chord into a triad that the accompaniment and the melody share. Times are
 * counted in bars and eighths and become seconds in one place, where the swing is added. The
 * melody's position carries over from bar to bar, so the bars must be composed in order.
 */
#include "packer/sound/music.h"

#include <algorithm>
#include <cmath>

#include "packer/sound/instruments.h"

namespace packer {
namespace {

constexpr int kEighths = 8;
constexpr int kMelodySteps = 8;
constexpr std::array<std::string_view, 5> kRhythms = {"x.xx.x.x", "x..x..x.", "x.x.xx..", "xx.x.x..",
                                                      "x...xxx."};
constexpr std::string_view kClosingRhythm = "x.x.x...";

// The root, third and fifth on a degree of C major, around middle C.
std::array<int, 3> Triad(int degree) {
    // Wrapping at 7 keeps the three notes within one octave, so the root need not be the lowest:
    // degree 5 gives 9, 0 and 4.
    constexpr std::array kMajor = {0, 2, 4, 5, 7, 9, 11};
    return {kMajor[degree % 7], kMajor[(degree + 2) % 7], kMajor[(degree + 4) % 7]};
}

class Composer {
public:
    Composer(Track& track, const Mood& mood) : track_(track), mood_(mood), beat_(mood.barSeconds() / 4) {}

    void Compose() {
        const auto& chords = mood_.chords[track_.RandomIndex(mood_.chords.size())];
        std::string_view rhythm = kRhythms[track_.RandomIndex(kRhythms.size())];
        // One shape of melody, heard over each chord, is what makes a tune of it.
        for (int& move : contour_) move = track_.RandomIndex(4) - 1 - track_.RandomIndex(2);

        // The track's length was rounded to whole samples, so the quotient can miss a whole number
        // slightly; lround absorbs that.
        for (int bar = 0; bar < std::lround(track_.length() / mood_.barSeconds()); ++bar) {
            std::array<int, 3> triad = Triad(chords[bar % chords.size()]);
            Accompany(bar, triad);
            PlayDrums(bar);
            PlayMelody(bar, triad, bar % 2 ? kClosingRhythm : rhythm);
        }
        // Reverb comes last because it echoes only what has been mixed so far.
        track_.AddReverb(0.22);
    }

private:
    double At(int bar, int eighth) const {
        // With a swing of 0.16, eighth 3 of bar 0 falls on beat 1.66 instead of 1.5.
        return (4 * bar + eighth / 2.0 + eighth % 2 * mood_.swing) * beat_;
    }

    int PitchOf(int step) const {
        // Steps past the end of the scale go on an octave higher: in the scale 0, 2, 4, 7, 9, step
        // 7 is 4 + 12 = 16.
        return mood_.scale[step % mood_.scale.size()] + 12 * (step / mood_.scale.size());
    }

    void Accompany(int bar, const std::array<int, 3>& triad) {
        track_.Play(kBass, {At(bar, 0), 1.4 * beat_, triad[0] - 24.0, 0.5});
        track_.Play(kBass, {At(bar, 3), 0.5 * beat_, triad[0] - 24.0, 0.3});
        track_.Play(kBass, {At(bar, 4), 1.8 * beat_, triad[2] - 24.0, 0.45});
        for (int pitch : triad) {
            // At 4.4 beats the pad outlasts its bar and overlaps the next chord; in the last bar
            // the overlap wraps round to the start of the loop.
            track_.Play(kPad, {At(bar, 0), 4.4 * beat_, pitch - 12.0, 0.05});
            for (int eighth : {2, 5})
                track_.Play(*mood_.backing, {At(bar, eighth), beat_, double(pitch), 0.11});
        }
    }

    void PlayDrums(int bar) {
        for (int eighth = 0; eighth < kEighths; ++eighth) {
            double at = At(bar, eighth);
            track_.Play(Hiss{at, 0.05, 6500, 6500, mood_.drums * (eighth % 2 ? 0.1 : 0.16)});
            if (eighth % 4 == 0) track_.Play(kDrum, {at, 0.18, -15, mood_.drums * 0.5, -16});
            if (eighth % 4 == 2) track_.Play(Hiss{at, 0.13, 2200, 1600, mood_.drums * 0.25});
        }
    }

    void PlayMelody(int bar, const std::array<int, 3>& triad, std::string_view rhythm) {
        for (int eighth = 0; eighth < kEighths; ++eighth) {
            if (rhythm[eighth] != 'x') continue;
            // Odd bars turn the contour upside down. A move lies between -2 and 2, and the clamp
            // keeps the step within the range that NearestInChord searches.
            step_ = std::clamp(step_ + contour_[eighth] * (bar % 2 ? -1 : 1), 0, kMelodySteps - 1);
            // A note is held until the next 'x' or the end of the bar: in "x.x.x..." the last one
            // starts at 4 and lasts 4 eighths.
            int held = std::min<size_t>(rhythm.find('x', eighth + 1), kEighths) - eighth;
            if (eighth % 4 == 0 || held > 2) step_ = NearestInChord(triad);
            track_.Play(*mood_.lead,
                        {At(bar, eighth), (held * 0.5 + 0.15) * beat_, 12.0 + PitchOf(step_), 0.3});
        }
    }

    int NearestInChord(const std::array<int, 3>& triad) const {
        // Searches outwards from the current step, so of two equally near chord notes the lower
        // wins.
        for (int distance = 0; distance < kMelodySteps; ++distance)
            for (int step : {step_ - distance, step_ + distance})
                if (step >= 0 && step < kMelodySteps && std::ranges::count(triad, PitchOf(step) % 12))
                    return step;
        return step_;
    }

    Track& track_;
    const Mood& mood_;
    double beat_;
    std::array<int, kEighths> contour_{};
    int step_ = kMelodySteps / 2;
};

}  // namespace

const std::map<std::string_view, Mood>& Moods() {
    static const std::vector<int> kPentatonic = {0, 2, 4, 7, 9};
    static const std::vector<int> kDiatonic = {0, 2, 4, 5, 7, 9, 11};
    static const std::map<std::string_view, Mood> kMoods = {
        {"lounge", {100, 0.16, kPentatonic, {{0, 5, 1, 4}, {1, 4, 0, 5}}, &kCelesta, &kKeys, 0.6}},
        {"bright", {126, 0, kPentatonic, {{0, 4, 5, 3}, {0, 3, 0, 4}}, &kMarimba, &kPluck, 1}},
        {"epic", {108, 0, kDiatonic, {{5, 3, 0, 4}, {5, 4, 3, 4}}, &kBrass, &kPluck, 1.2}},
        {"mystic", {84, 0, kDiatonic, {{5, 3, 1, 2}, {5, 2, 3, 1}}, &kFlute, &kCelesta, 0.25}},
        {"eastern", {96, 0, kPentatonic, {{5, 0, 1, 5}, {0, 5, 4, 5}}, &kPluck, &kMarimba, 0.5}},
    };
    return kMoods;
}

void Compose(Track& track, const Mood& mood) {
    Composer(track, mood).Compose();
}

}  // namespace packer
