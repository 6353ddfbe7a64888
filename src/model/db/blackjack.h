#pragma once

#include "framework/observables/subject_value.h"
#include "model/db.h"
#include "platform/core/ref.h"

struct CLGSUserLevelUpNt;

struct BlackjackSection {
    SubjectValue<bool> quickEnterSingleRoom;  // the next quick entry asks for a table of the player's own
    SubjectValue<bool> enterBJTutorialSingleRoom;
    SubjectValue<int> enterBJTutorialChannel{1};
    SubjectValue<int64_t> addExp;                                // gained in the last card round
    SubjectValue<Ref<CLGSUserLevelUpNt>> userLevelupInfoHolder;  // kept to be shown later

    // Why the player had to leave a table. The lobby tells them, and clears these.
    SubjectValue<uint8_t> isForceKickedOut;
    SubjectValue<bool> isForceLeaveNoEnoughMoney;
};
