/*
 * Maps the ranking tabs to the account's lists, and gives their rows in one form. Three tabs go
 * through the server's type number; the friends' tab has none and falls back to the client's own
 * list, converted entry by entry.
 */
#include "lobby/ranking/ranking_lists.h"

#include "model/db/account.h"
#include "net/records/friend_records.h"

namespace RankingLists {
namespace {

// These numbers do not follow the order of the tabs: Tier is the first tab but type 3.
constexpr int16_t kWorldChips = 1;
constexpr int16_t kWorldLevels = 2;
constexpr int16_t kTierChips = 3;

}  // namespace

std::optional<int16_t> RankTypeOf(RankingTab tab) {
    switch (tab) {
        case RankingTab::Tier: return kTierChips;
        case RankingTab::World: return kWorldChips;
        case RankingTab::Level: return kWorldLevels;
        default: return std::nullopt;
    }
}

SubjectList<Ref<RANK_INFO>>* OfRankType(int rankType) {
    switch (rankType) {
        case kWorldChips: return &DB::Account().rankWorldChipLeaderListInfos;
        case kWorldLevels: return &DB::Account().rankWorldLevelLeaderListInfos;
        case kTierChips: return &DB::Account().rankTierChipLeaderListInfos;
        default: return nullptr;
    }
}

int Count(RankingTab tab) {
    const auto rankType = RankTypeOf(tab);
    // The pointer cannot be null here, since RankTypeOf gives only numbers that OfRankType knows.
    return rankType ? OfRankType(*rankType)->count() : DB::Account().friendRankingListInfos.count();
}

RANK_INFO Entry(RankingTab tab, int index) {
    // Returned as a copy, so the caller's entry does not change with the list.
    if (const auto rankType = RankTypeOf(tab)) return *(*OfRankType(*rankType))[index];
    const Ref<FRIEND_INFO> player = DB::Account().friendRankingListInfos[index];
    return {.m_usn = player->m_usn,
            .m_wLevel = player->m_wLevel,
            .m_nTierLevel = player->m_nTierLevel,
            .m_szNickName = player->m_szNickName,
            .m_iMoney = player->m_iMoney,
            .m_CharInfo = player->m_CharInfo};
}

}  // namespace RankingLists
