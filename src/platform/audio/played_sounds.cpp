/*
 * Keeps a bounded history of started sounds in one deque shared by the whole program: at 4096
 * entries Add drops the oldest before it appends, so Count sees only what is still kept.
 */
#include "platform/audio/played_sounds.h"

#include <algorithm>

#include "platform/core/immortal.h"

namespace {

constexpr size_t kCapacity = 4096;

struct History : std::deque<PlayedSound> {};

}  // namespace

namespace PlayedSounds {

const std::deque<PlayedSound>& All() {
    return Immortal<History>();
}

int Count(std::string_view clipName) {
    return static_cast<int>(std::ranges::count(All(), clipName, &PlayedSound::clipName));
}

void Clear() {
    Immortal<History>().clear();
}

void Add(PlayedSound sound) {
    History& history = Immortal<History>();
    if (history.size() == kCapacity) history.pop_front();
    history.push_back(std::move(sound));
}

}  // namespace PlayedSounds
