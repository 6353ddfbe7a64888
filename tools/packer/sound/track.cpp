/*
 * Mixes notes and noise into a buffer of samples and writes it out as a WAV file. Both kinds of
 * sound, and the reverb, go through Mix, which decides what happens past the end of the clip.
 * Levels are only relative while mixing, since ToWav scales the whole clip to the peak asked for.
 * Reverb works on what is already in the buffer, so it belongs after the sounds it should colour.
 */
#include "packer/sound/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace packer {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kMiddleC = 261.6256;
constexpr double kVibratoHz = 5.5;
constexpr double kEndFadeSeconds = 0.01;

// Partials above this would sound shrill, or fold back as false tones.
constexpr double kHighestHz = 8000;

double Ratio(double semitones) {
    return std::exp2(semitones / 12);
}

double SmoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Lowest byte first. A negative sample arrives wrapped to 32 bits, and its low two bytes are its
// 16-bit form: -2 gives FE FF.
void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += char(value >> 8 * i);
}

}  // namespace

Track::Track(double length, bool loops, double transpose, uint32_t seed)
    : samples_(std::lround(length * kRate)), loops_(loops), transpose_(transpose), random_(seed) {}

double Track::Random(double min, double max) {
    // The generator yields 32 bits, so the quotient is at least 0 and below 1.
    return std::lerp(min, max, random_() / 0x1p32);
}

void Track::Mix(size_t index, double value) {
    if (loops_ || index < samples_.size()) samples_[index % samples_.size()] += value;
}

void Track::Play(const Instrument& instrument, Note note) {
    size_t start = note.at * kRate, count = note.length * kRate;
    // The cap lets a very short note reach its full level before its release begins.
    double attack = std::min(instrument.attack, note.length / 3);
    // Phase is summed sample by sample so that a bend in pitch causes no jump. It must not be
    // wrapped at a full turn, because it is multiplied by ratios such as 2.76 that are not whole.
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        double time = double(i) / kRate, share = double(i) / count;
        double bend = note.glide * share + instrument.vibrato * share * std::sin(kTurn * kVibratoHz * time);
        double hz = kMiddleC * Ratio(note.pitch + transpose_ + bend);
        phase += kTurn * hz / kRate;
        double value = 0;
        // A partial fades out between 6000 and 8000 Hz, with half its level left at 7000. Decay
        // follows the share of the note played, so long notes ring longer.
        for (auto [ratio, level, decay] : instrument.partials)
            value += level * SmoothStep((kHighestHz - hz * ratio) / 2000) * std::exp(-decay * share) *
                     std::sin(phase * ratio);
        // The release takes up the last fifth of the note.
        Mix(start + i, value * note.level * SmoothStep(time / attack) * SmoothStep((1 - share) * 5));
    }
}

void Track::Play(Hiss hiss) {
    size_t start = hiss.at * kRate, count = hiss.length * kRate;
    double low = 0, band = 0;
    for (size_t i = 0; i < count; ++i) {
        double share = double(i) / count;
        // The slide is even in pitch, not in hertz: from 2200 to 1600 it passes about 1876
        // halfway. Both ends must be above zero.
        double hz =
            std::min(hiss.fromHz * std::pow(hiss.toHz / hiss.fromHz, share) * Ratio(transpose_), kHighestHz);

        // A state-variable filter in the trapezoidal form, which is stable at any frequency.
        constexpr double kDamping = 0.7;
        double gain = std::tan(std::numbers::pi * hz / kRate);
        double passed = (gain * (Random(-1, 1) - low) + band) / (1 + gain * (gain + kDamping));
        // `low` and `band` are the filter's memory, and both updates need the `passed` of this
        // same sample.
        low += 2 * gain * passed;
        band = 2 * passed - band;

        double envelope =
            share < hiss.peak ? SmoothStep(share / hiss.peak) : std::pow((1 - share) / (1 - hiss.peak), 3);
        // A higher band lets more of the noise through, so the level is evened out around 2000 Hz;
        // at 8000 it is halved.
        Mix(start + i, passed * envelope * hiss.level * std::sqrt(2000 / hz));
    }
}

void Track::AddReverb(double level) {
    // A copy, because Mix changes the samples while the echoes are still reading them.
    const std::vector<float> dry = samples_;
    // The delays are primes, so the echoes of different lines seldom coincide.
    for (size_t delay : {1051, 1277, 1553, 1879, 2297}) {
        std::vector<double> line(delay);
        double damped = 0;
        // Two more seconds of echoes, which Mix wraps round to the start of the loop.
        size_t tail = loops_ ? 2 * kRate : 0;
        for (size_t i = 0; i < dry.size() + tail; ++i) {
            double& slot = line[i % delay];
            damped = std::lerp(damped, slot, 0.45);
            slot = (i < dry.size() ? dry[i] : 0) + damped * 0.62;
            Mix(i, damped * level / 2);
        }
    }
}

std::string Track::ToWav(double peak) const {
    // Above zero, so that a silent clip does not divide by zero.
    double loudest = 1e-9;
    for (float sample : samples_) loudest = std::max<double>(loudest, std::abs(sample));

    uint32_t dataSize = samples_.size() * 2;
    std::string wav = "RIFF";
    AppendLittleEndian(wav, 36 + dataSize, 4);
    wav += "WAVEfmt ";
    // Chunk size, PCM, channels, samples and bytes a second, bytes and bits a sample.
    for (auto [value, size] : {std::pair{16, 4}, {1, 2}, {1, 2}, {kRate, 4}, {kRate * 2, 4}, {2, 2}, {16, 2}})
        AppendLittleEndian(wav, value, size);
    wav += "data";
    AppendLittleEndian(wav, dataSize, 4);

    // The fade covers a tenth of the clip but at least 220.5 samples; a loop is left alone, as a
    // fade would break its seam.
    double fadeLength = std::max(kEndFadeSeconds * kRate, samples_.size() / 10.0);
    for (size_t i = 0; i < samples_.size(); ++i) {
        double fade = loops_ ? 1 : SmoothStep((samples_.size() - 1 - i) / fadeLength);
        AppendLittleEndian(wav, std::lround(samples_[i] / loudest * peak * fade * INT16_MAX), 2);
    }
    return wav;
}

}  // namespace packer
