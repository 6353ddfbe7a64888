/*
 * Gives access to the shared tables and slang filter, and groups the game locks by level.
 */
#include "model/db/table.h"

#include "framework/slang_filter.h"
#include "platform/core/immortal.h"

TableSection& DB::Table() {
    return Immortal<TableSection>();
}

SlangFilter& DB::slangfilter() {
    return Immortal<SlangFilter>();
}

// Two locks for level 5 end up in one list, in loaded order. The finished map is published in one
// step.
void TableSection::BuildGameLockTable() {
    const auto byLevel = New<decltype(gameLockTable)::Rows>();
    for (const Ref<GameLockTable>& lock : gameLockTableTemp.items()) {
        byLevel->TryAdd(lock->unlockLevel, New<std::vector<Ref<GameLockTable>>>());
        byLevel->at(lock->unlockLevel)->push_back(lock);
    }
    gameLockTable.set_value(byLevel);
}
