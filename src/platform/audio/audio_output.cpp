/*
 * Opens and closes the sound device and plays clips on mixer channels. One shared Output records
 * whether the device is open and which channels are held. A Voice gets samples from its clip, cut
 * to the wanted start, then takes a channel and plays; its destructor stops the sound and gives
 * the channel back. A Voice made while the device is closed takes no channel and stays silent.
 */
#include "platform/audio/audio_output.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "platform/core/console.h"
#include "platform/core/immortal.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannelCount = 2;
constexpr size_t kBytesPerFrame = kChannelCount * sizeof(Sint16);
constexpr int kFramesPerBuffer = 1024;

struct Output {
    bool isOpen = false;
    // By mixer channel: whether a voice holds it.
    std::vector<bool> isTaken;

    // Gives the lowest free channel: 1 when only 0 and 2 are held, or a new 3 when 0 to 2 all are.
    int TakeChannel() {
        const int channel = static_cast<int>(std::ranges::find(isTaken, false) - isTaken.begin());
        if (channel == std::ssize(isTaken)) isTaken.emplace_back();
        isTaken[channel] = true;
        // An argument of -1 only asks for the mixer's count, which may differ from the size of
        // isTaken.
        if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
        return channel;
    }
};

Output& output() {
    return Immortal<Output>();
}

// The mixer starts a chunk only at its beginning. A later start gets a copy that begins there, with the
// skipped part moved to the end if it loops.
std::shared_ptr<Mix_Chunk> StartingAt(std::shared_ptr<Mix_Chunk> whole, double offset, bool loop) {
    // Cut to whole frames before the multiplication, so that no sample is split and left and right
    // stay in place: 0.5 seconds are 22050 frames, or 88200 bytes.
    const size_t skipped = static_cast<size_t>(offset * kSampleRate) * kBytesPerFrame;
    if (!whole || skipped >= whole->alen) return nullptr;
    if (skipped == 0) return whole;

    auto bytes = std::make_shared<Bytes>(whole->abuf + skipped, whole->abuf + whole->alen);
    if (loop) bytes->insert(bytes->end(), whole->abuf, whole->abuf + skipped);
    // The chunk points into `bytes` without copying them, so the deleter holds them for as long as
    // the chunk lives.
    return {Mix_QuickLoad_RAW(bytes->data(), static_cast<Uint32>(bytes->size())),
            [bytes](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }};
}

}  // namespace

namespace AudioOutput {

bool Open() {
    if (output().isOpen) return true;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    output().isOpen = hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannelCount,
                                                       kFramesPerBuffer, nullptr, 0) == 0;
    if (!output().isOpen) {
        Console::Warning(fmt::format("Playing without sound: {}", SDL_GetError()));
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return output().isOpen;
}

void Close() {
    // A second call does nothing, and voices that outlive the device see it closed and leave the
    // mixer alone.
    if (!std::exchange(output().isOpen, false)) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace AudioOutput

Voice::Voice(AudioClip& clip, double offset, bool loop, float gain) {
    if (output().isOpen) samples_ = StartingAt(clip.LoadSamples(), offset, loop);
    if (!samples_) return;
    channel_ = output().TakeChannel();
    // Set before playing, as the channel may still have the volume of an earlier voice.
    set_gain(gain);
    Mix_PlayChannel(channel_, samples_.get(), loop ? -1 : 0);
}

Voice::~Voice() {
    if (channel_ < 0) return;
    // Halted while samples_ still holds the chunk, as members are destroyed after this body.
    if (output().isOpen) Mix_HaltChannel(channel_);
    output().isTaken[channel_] = false;
}

void Voice::set_gain(float gain) {
    if (channel_ < 0 || !output().isOpen) return;
    // The mixer counts volume from 0 to 128, so 0.5 becomes 64, and a gain above 1 plays no louder
    // than 1.
    Mix_Volume(channel_, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}
