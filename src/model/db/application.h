#pragma once

#include "framework/observables/subject_value.h"
#include "model/db.h"

struct ApplicationSection {
    SubjectValue<bool> isPaused;
    SubjectValue<int64_t> pausedTime;  // ticks of the local clock
};
