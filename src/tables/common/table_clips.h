#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/ref.h"

// The chip and card sounds that both card tables take from the tables' common pack.
struct CommonTableClips {
    std::vector<Ref<AudioClip>> tapChips;
    Ref<AudioClip> cardsFold, chipsBetLarge, chipsBetSmall, chipsWinSmall, chipsWinLarge, chipsRake;
};

// Loads them, with so many chip taps.
CommonTableClips LoadCommonTableClips(int tapChipCount);
