#pragma once

#include "platform/core/enum_names.h"

// Step holds the start value until the end.
NAMED_ENUM(Ease, uint8_t, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
           OutCubic, InOutCubic, InBack, OutBack, OutBounce, OutElastic);

// How far a movement has come at the part `t` of its time: exactly 0 up to 0 and exactly 1 from 1 on. In
// between, the Back and Elastic eases overshoot.
float Eased(Ease ease, float t);
