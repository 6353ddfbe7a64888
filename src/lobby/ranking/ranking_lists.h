#pragma once

#include <optional>

#include "framework/observables/subject_list.h"
#include "net/records/player_records.h"

enum class RankingTab { Tier, World, Friends, Level };

// Where the model keeps what the tabs of the ranking window show.
namespace RankingLists {

// The server's number for a tab's list, from 1 to 3. None for the friends, whom the client ranks itself.
std::optional<int16_t> RankTypeOf(RankingTab tab);
// Null for an unknown type.
SubjectList<Ref<RANK_INFO>>* OfRankType(int rankType);

int Count(RankingTab tab);
// The index has to be below the count. A friend's entry has no rank and no experience.
RANK_INFO Entry(RankingTab tab, int index);

}  // namespace RankingLists
