#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json_record.h"
#include "standin/core/casino.h"

namespace standin {

// A clan, kept by the account of its founder.
struct FoundedClan {
    static constexpr std::string_view kName = "foundedClan";
    int index = 0;
    std::string name;
    int symbol = 0;
    int rank = 1;
    std::string rankPoint = "0";
    std::string bank = "0";
    int joinType = 1;  // 1 anyone, 2 by invitation
    int conditionLevel = 0;
    int guard = 0;
    JSON_FIELDS(index, name, symbol, rank, rankPoint, bank, joinType, conditionLevel, guard)
};

// A member's place in their clan (ClanMembership says which).
struct ClanRole {
    static constexpr std::string_view kName = "clanRole";
    int job = 0;  // 0 member, 1 co-master, 2 master
    std::string contributed = "0";
    std::string rankPoint = "0";
    int flags = 0;
    int nextDonation = 0;
    JSON_FIELDS(job, contributed, rankPoint, flags, nextDonation)
};

// The invite-only clans that a player has asked to join: those that have not answered, and those that have
// said no, until the player has seen it.
struct ClanRequests {
    static constexpr std::string_view kName = "clanRequests";
    std::vector<int> clans;
    std::vector<int> refused;
    JSON_FIELDS(clans, refused)
};

// The founder's account of a clan, the house's clans made on first use; null for no such clan.
Account* FounderOf(Casino& casino, int clan);
// Every member, founder first.
std::vector<Account*> MembersOf(Casino& casino, int clan);

}  // namespace standin
