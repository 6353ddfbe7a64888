/*
 * Searches the tournament table from its first row for this tournament's index, so the earliest
 * row wins among equal ones.
 */
#include "model/slot_tournament_info.h"

#include "framework/log/debug.h"
#include "model/db/table.h"

Ref<TournamentGameInfo> SLOT_TOURNAMENT_INFO::FindGameInfo() const {
    for (const Ref<TournamentGameInfo>& game : DB::Table().TournamentGameInfo.items()) {
        if (game->index == m_Index) return game;
    }
    Debug::LogErrorFormat("====>  m_bySlotTournamentIndex : {0}", m_Index);
    return nullptr;
}
