#pragma once

#include "net/lobby/account.h"
#include "net/records/account_codes.h"
#include "standin/core/account.h"

namespace standin {

// An area that gives something for a stage adds that to the reply.
struct TutorialStageCompleted {
    Account& account;
    TUTORIAL_TYPE type;
    int stage;
    CLLSTutorialCompleteAck& reply;
};

// A stage reported again: a card table's lesson that was left after it starts over from its first round,
// which the table pays again.
struct TutorialStageRepeated {
    Account& account;
    TUTORIAL_TYPE type;
    int stage;
};

}  // namespace standin
