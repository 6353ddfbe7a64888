#pragma once

#include <cstdint>

#include "platform/core/enum_names.h"

// The sets of the emoticon table.
NAMED_ENUM(EMOTICONTYPE, int32_t, COMMON = 1, BLACKJACK, BACCARAT_BATTING, BACCARAT_PLAY, MEETING);

// END while none has been chosen.
NAMED_ENUM(EMOTICONCOLOR, int32_t, YGreen, Violet, Pink, END);

// The names are part of those of blueprints and voices.
NAMED_ENUM(EMOTICONINDEX, int32_t, HI, SMILE, PICTURE, GOOD, FIGHTING, NONSENSE, VIVA, CRY, CHEERS, FAIL,
           SORRY, WINK, YES, GLOOM, THANKYOU, EXCITED, WORRY, CURIOUS, ANGRY, COOL, HURRY, END);
