#pragma once

#include "platform/core/enum_names.h"

// The forms in which a label shows an amount.
NAMED_ENUM(INCREASETYPE, int32_t, CHIP_SHORT, CHIP_LONG, VORINS_THREE_SHORT, VORINS_SHORT, VORINS_LONG,
           GEM_SHORT, CHIP_TOPBAR);
