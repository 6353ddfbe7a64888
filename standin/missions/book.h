#pragma once

#include "net/records/mission_codes.h"
#include "standin/core/account.h"

namespace standin {

// Something that a player did, in the four types of the mission table.
struct Deed {
    ACHIEVEMENT_MISSION_FIRST_TYPE first;
    int second = 0;
    int third = 0;
    int fourth = 0;
};

struct MissionProgress {
    int index = 0;
    BigInteger count;
    bool isClaimed = false;

    JSON_FIELDS(index, count, isClaimed)
};

MissionProgress& ProgressOfMission(Account& account, int index);

// Counts for every mission whose types are the deed's, or 0. The level and the tier need no counting.
void CountMission(Account& account, const Deed& deed, const BigInteger& amount = 1);

}  // namespace standin
