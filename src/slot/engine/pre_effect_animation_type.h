#pragma once

#include <cstdint>

// A teaser that plays while the reels turn. A spin that has one cannot be skipped.
enum class PRE_EFFECT_ANIMATION_TYPE : int32_t { NONE, SANTA_RUDOLF, EMPTY_RUDOLF, TENSION };
