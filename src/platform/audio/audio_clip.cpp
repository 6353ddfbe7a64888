/*
 * Checks a WAV file in full when the clip is made and works out its length, but prepares samples
 * for the device only when LoadSamples is called. Those samples are shared, so a holder keeps them
 * after the clip lets go.
 */
#include "platform/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "platform/core/console.h"
#include "platform/core/fault.h"

namespace {

const AssetDecoder kDecoder(typeid(AudioClip), ".wav",
                            [](const AssetFile& file) -> Ref<Asset> { return New<AudioClip>(file); });

SDL_RWops* StreamOver(const Bytes& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

AudioClip::AudioClip(const AssetFile& file) : readWav_(file.readAgain) {
    if (!readWav_) readWav_ = [wav = file.bytes] { return wav; };
    name = file.name;
    // By default a file that ends early passes for a shorter sound.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(StreamOver(file.bytes), true, &format, &samples, &size)) {
        throw Fault(fmt::format("{}: not a whole WAV file ({})", file.path, SDL_GetError()));
    }
    // The samples were decoded only as a check; the length needs just their size and format.
    SDL_FreeWAV(samples);
    // Bytes divided by bytes per second: 176400 bytes of 16-bit stereo at 44100 Hz last 1 second.
    length_ =
        static_cast<float>(size / (SDL_AUDIO_BITSIZE(format.format) / 8.0 * format.channels * format.freq));
}

std::shared_ptr<Mix_Chunk> AudioClip::LoadSamples() {
    if (samples_) return samples_;
    try {
        const Bytes wav = readWav_();
        // On failure samples_ stays empty, so the next call tries again.
        if (Mix_Chunk* chunk = Mix_LoadWAV_RW(StreamOver(wav), true)) samples_.reset(chunk, Mix_FreeChunk);
    } catch (const Fault& error) {
        Console::Error(error.what());
    }
    return samples_;
}
