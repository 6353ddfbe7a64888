#pragma once

#include <cstdint>

// The kinds of celebration.
enum class WIN_ANIMATION_TYPE : int32_t {
    BIGWIN,
    MEGAWIN,
    VORINWIN,
    FREESPIN,
    FREESPIN_ADD,
    BIGBONUS,
    MEGABONUS,
    VORINBONUS,
    BONUSGAMESTART,
};

// The banners of a machine's own jackpots.
enum class JACKPOT_WIN_ANIMATION_TYPE : int32_t { NONE = -1, MINI, MINOR, MAJOR, GRAND };
