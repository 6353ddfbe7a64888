// The clan rankings of the web lobby: each rank step's first group, made of the clans of that step and of
// the house's ranking clans, by ranking points; and the end of the weekly season.
#include <algorithm>

#include "platform/core/big_integer.h"
#include "platform/core/parse.h"
#include "standin/clan/clans.h"
#include "standin/clan/talk.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr int kSeasonSeconds = 7 * 86400;
// 1970-01-01 was a Thursday: seasons end on Mondays at midnight.
constexpr int kSeasonOffset = 4 * 86400;
constexpr int kPageRows = 20;
constexpr int kHouseRanked = 30;
constexpr int kSteps = 14;
constexpr const char* kAdjectives[] = {"Lucky", "Golden", "Royal", "Silver", "Wild", "Midnight"};
constexpr const char* kNouns[] = {"Tigers", "Aces", "Comets", "Jokers", "Foxes"};

struct Ranked {
    int index;
    int place = 0;
    int before = 0;
    int symbol;
    std::string name;
    int members;
    int level;
    BigInteger points;
};

std::vector<Ranked> GroupOf(Casino& casino, int step) {
    std::vector<Ranked> group;
    for (int i = 0; i < kHouseRanked; ++i) {
        const int n = i + step * 7;
        group.push_back(
            {-(step * 100 + i), 0, 0, n % 15,
             std::string(kAdjectives[n % std::size(kAdjectives)]) + " " + kNouns[(n / 6) % std::size(kNouns)],
             20 + n % 80, 1 + n % 20, BigInteger(step * 10000 + (kHouseRanked - i) * 250)});
    }
    FounderOf(casino, 1);  // makes the house's clans
    for (Account* account : casino.accounts.All()) {
        const FoundedClan& clan = account->State<FoundedClan>();
        if (clan.index == 0 || clan.rank != step || FounderOf(casino, clan.index) != account) continue;
        const PGUILD_INFO info = Describe(casino, clan);
        group.push_back({clan.index, 0, 0, clan.symbol, clan.name,
                         static_cast<int>(MembersOf(casino, clan.index).size()), info.m_nGuildLevel,
                         BigInteger::Parse(clan.rankPoint)});
    }
    std::ranges::stable_sort(group, [](const Ranked& a, const Ranked& b) { return a.points > b.points; });
    for (size_t i = 0; i < group.size(); ++i) {
        group[i].place = static_cast<int>(i) + 1;
        // Some climbed, some fell, some stayed.
        group[i].before = std::max(1, group[i].place + static_cast<int>(i % 3) - 1);
    }
    return group;
}

WebReply SeasonEnd(Casino& casino, const WebRequest&) {
    const int now = casino.now();
    const int end = ((now - kSeasonOffset) / kSeasonSeconds + 1) * kSeasonSeconds + kSeasonOffset;
    return WebReply::Success(
        Json::Object({{"UpdateTimeStamp", end}, {"UpdatePeriodTimeStamp", kSeasonSeconds}}));
}

// Pages of twenty from the 1-based place asked for; past the end, none.
WebReply RankingList(Casino& casino, const WebRequest& request) {
    const int step = TryParseInt(request.Field("Rank")).value_or(0);
    const int start = std::max(1, TryParseInt(request.Field("StartRank")).value_or(1));
    Json rows = Json::Array();
    if (step >= 1 && step <= kSteps && TryParseInt(request.Field("RankGroup")).value_or(0) <= 1) {
        const std::vector<Ranked> group = GroupOf(casino, step);
        for (int place = start; place < start + kPageRows && place <= static_cast<int>(group.size());
             ++place) {
            const Ranked& clan = group[place - 1];
            rows.Add(Json::Object({{"GuildIndex", std::max(clan.index, 0)},
                                   {"RankRow", clan.place},
                                   {"Simbol", clan.symbol},
                                   {"Name", clan.name},
                                   {"BeforeRankRow", clan.before},
                                   {"MemCnt", clan.members},
                                   {"Level", clan.level},
                                   {"RankPoint", clan.points.ToString()}}));
        }
    }
    return WebReply::Success(Json::Object({{"GuildRankList", rows}}));
}

const Handlers kHandlers{
    OnWeb("/WebLobby/v100/Guild/RankingUpdateTime", SeasonEnd),
    OnWeb("/WebLobby/v100/Guild/RankingList", RankingList),
};

}  // namespace
}  // namespace standin
