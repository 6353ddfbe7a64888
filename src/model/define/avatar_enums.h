#pragma once

#include "platform/core/enum_names.h"

NAMED_ENUM(GENDER, int32_t, MAN = 1, WOMAN, UNISEX);

NAMED_ENUM(RACE, int32_t, UNISEX, WHITE, BLACK, ASIAN);

// The second and third of an item index's nine digits.
NAMED_ENUM(ITEM_PARTS_CATEGORY, int32_t, HAIR = 1, FACE, TOP, BOTTOM, SHOES, SKIN, GLASSES, WATCHnBRACELET,
           LENS, TATTOO, EARRING, RING, SET);

NAMED_ENUM(CHARACTER_PARTS_TAB, int32_t, All, DRESS, SHOES, HAIR_BEAUTY, EYEWEAR, COLLECTION);
