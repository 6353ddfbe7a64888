#pragma once

#include <deque>
#include <string>
#include <string_view>

struct PlayedSound {
    std::string clipName;
    // On the real-time clock.
    double time = 0;
    bool loop = false;
};

// The latest sounds that were started, muted or not, oldest first. It lets a test hear.
namespace PlayedSounds {

const std::deque<PlayedSound>& All();
int Count(std::string_view clipName);
void Clear();

void Add(PlayedSound sound);

}  // namespace PlayedSounds
