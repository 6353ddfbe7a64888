#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/json_record.h"

// The clan requests of the web lobby, and their replies. A request's fields go into the form in this order.
struct GuildRankInfoReq {
    int32_t Rank = 0;
    int32_t RankGroup = 0;
    int32_t StartRank = 0;
    JSON_FIELDS(Rank, RankGroup, StartRank)
};

// `Rank` is the rank step, `RankGroup` the group within it, `StartRank` the 1-based place of the first row.
struct GuildRankReq {
    int32_t Rank = 0;
    int32_t RankGroup = 0;
    int32_t StartRank = 0;
    JSON_FIELDS(Rank, RankGroup, StartRank)
};

// Defined by the web lobby; the clans search through the lobby server.
struct GuildSearchReq {
    int64_t USN = 0;
    int32_t GuildLevel = 0;
    int32_t GuildRank = 0;
    int32_t MemberCount = 0;
    int32_t IsInvite = 0;
    int32_t SearchType = 0;
    std::optional<std::string> SearchName;
    JSON_FIELDS(USN, GuildLevel, GuildRank, MemberCount, IsInvite, SearchType, SearchName)
};

// When the ranking period ends, in server seconds, and how long a period lasts.
struct GuildRankInfoAck {
    int32_t UpdateTimeStamp = 0;
    int32_t UpdatePeriodTimeStamp = 0;
    JSON_FIELDS(UpdateTimeStamp, UpdatePeriodTimeStamp)
};

// A clan's row of a ranking group.
struct GuildRankAck {
    int32_t GuildIndex = 0;
    int32_t RankRow = 0;
    int32_t Simbol = 0;
    std::string Name;
    int32_t BeforeRankRow = 0;
    int32_t MemCnt = 0;
    int32_t Level = 0;
    std::string RankPoint;  // decimal text
    JSON_FIELDS(GuildIndex, RankRow, Simbol, Name, BeforeRankRow, MemCnt, Level, RankPoint)
};

struct GuildSearchAck {
    int32_t GuildIndex = 0;
    int32_t Simbol = 0;
    std::string Name;
    int32_t MemCnt = 0;
    std::string GuildBank;
    std::string RankPoint;
    int32_t IsInvite = 0;
    int32_t InviteState = 0;
    int32_t LimitUserLv = 0;
    int32_t Rank = 0;
    int32_t Level = 0;
    JSON_FIELDS(GuildIndex, Simbol, Name, MemCnt, GuildBank, RankPoint, IsInvite, InviteState, LimitUserLv,
                Rank, Level)
};
