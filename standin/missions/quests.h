#pragma once

#include <vector>

#include "standin/core/account.h"

namespace standin {

enum class QuestSort { FreeSpins = 1, MallVisit, Emoticon, OtherQuests };

struct QuestProgress {
    int64_t count = 0;
    bool isClaimed = false;

    JSON_FIELDS(count, isClaimed)
};

// Today's progress at the quest of that key. All of it starts again at midnight.
QuestProgress& ProgressOfQuest(Account& account, int key);

// The player is told when this finishes a quest, and is paid only by claiming it.
void CountQuest(Account& account, QuestSort sort);

}  // namespace standin
