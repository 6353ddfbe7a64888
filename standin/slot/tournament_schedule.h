#pragma once

#include "standin/core/casino.h"

namespace standin {

struct Tournament {
    int index = 0;
    int machine = 0;
    int32_t start = 0;
    int32_t feverStart = 0;
    int32_t end = 0;
};

// One runs every hour, on the machines of the tournament table in turn.
Tournament CurrentTournament(Casino& casino);

}  // namespace standin
