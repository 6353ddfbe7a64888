#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace packer {

// A struck or blown sound: sine partials that swell together and die away each at its own rate.
struct Instrument {
    struct Partial {
        double ratio;
        double level;
        double decay;  // how often it falls by a factor of e in the length of a note
    };

    std::vector<Partial> partials;
    double attack = 0.003;  // seconds
    double vibrato = 0;     // semitones
};

// Times are in seconds, pitches in semitones above middle C.
struct Note {
    double at = 0;
    double length = 0;
    double pitch = 0;
    double level = 1;
    double glide = 0;  // semitones gained by its end
};

// Noise through a band that slides from one frequency to another.
struct Hiss {
    double at = 0;
    double length = 0;
    double fromHz = 0;
    double toHz = 0;
    double level = 1;
    double peak = 0.02;  // the share of its length at which it is loudest
};

// One mono clip being mixed. In a loop, what rings past the end sounds on at the start.
class Track {
public:
    static constexpr int kRate = 22050;

    Track(double length, bool loops, double transpose, uint32_t seed);

    double length() const { return double(samples_.size()) / kRate; }

    // The same on every machine, which the standard distributions are not.
    double Random(double min, double max);
    int RandomIndex(size_t count) { return int(Random(0, count)); }

    void Play(const Instrument& instrument, Note note);
    void Play(Hiss hiss);
    void AddReverb(double level);

    // 16 bits, with the loudest sample at `peak`.
    std::string ToWav(double peak) const;

private:
    void Mix(size_t index, double value);

    std::vector<float> samples_;
    bool loops_;
    double transpose_;
    std::mt19937 random_;
};

}  // namespace packer
