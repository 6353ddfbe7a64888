#pragma once

#include "platform/core/enum_names.h"

// The room's channel, the clan's, and neither.
NAMED_ENUM(CHAT_TYPE, int32_t, CHAT, CLAN, NO);
