// The clan rankings of the web lobby: each rank step's first group, made of the clans of that step and of
// the house's ranking clans, by ranking points; and the end of the weekly season. A ranking clan of the
// house can be looked at like any other: its members are the crowd.
#include <algorithm>

#include "platform/core/big_integer.h"
#include "platform/core/parse.h"
#include "standin/account/bots.h"
#include "standin/clan/clans.h"
#include "standin/clan/talk.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr int kSeasonSeconds = 7 * 86400;
// After a season the ranking is worked out for an hour, which the period counts too.
constexpr int kProcessingSeconds = 3600;
// 1970-01-01 was a Thursday: seasons end on Mondays at midnight.
constexpr int kSeasonOffset = 4 * 86400;
constexpr int kPageRows = 20;
constexpr int kHouseRanked = 30;
constexpr int kSteps = 14;
// The house's ranking clans are numbered from here, a hundred to a step.
constexpr int kRankedBase = 100000;
// The best of a group rise a step, the last falls one.
constexpr int kRising = 3;
constexpr const char* kAdjectives[] = {"Lucky", "Golden", "Royal", "Silver", "Wild", "Midnight"};
constexpr const char* kNouns[] = {"Tigers", "Aces", "Comets", "Jokers", "Foxes"};

struct RankRewardRow {
    static constexpr std::string_view kTable = "ClanRankReward";
    int Rank = 0;
    std::string _High;  // the columns' names, whatever the case
    std::string _Middle1;
    std::string _Middle2;
    std::string _Low;
    JSON_FIELDS(Rank, _High, _Middle1, _Middle2, _Low)
};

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

struct HouseRanked {
    int symbol;
    std::string name;
    int members;
    int level;
    BigInteger points;
};

// The i-th ranking clan of the house on a step.
HouseRanked HouseRankedOf(int step, int i) {
    const int n = i + step * 7;
    return {n % 15,
            std::string(kAdjectives[n % std::size(kAdjectives)]) + " " + kNouns[(n / 6) % std::size(kNouns)],
            3 + n % 8, 1 + n % 20, BigInteger(step * 10000 + (kHouseRanked - i) * 250)};
}

std::vector<Ranked> GroupOf(Casino& casino, int step) {
    std::vector<Ranked> group;
    for (int i = 0; i < kHouseRanked; ++i) {
        HouseRanked clan = HouseRankedOf(step, i);
        group.push_back({kRankedBase + step * 100 + i, 0, 0, clan.symbol, std::move(clan.name), clan.members,
                         clan.level, std::move(clan.points)});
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

std::string RewardOf(Casino& casino, int step, int place) {
    for (const RankRewardRow& row : casino.tables.Rows<RankRewardRow>()) {
        if (row.Rank != step) continue;
        return place == 1 ? row._High : place == 2 ? row._Middle1 : place == 3 ? row._Middle2 : row._Low;
    }
    return "0";
}

WebReply SeasonEnd(Casino& casino, const WebRequest&) {
    SettleClanSeasons(casino);
    const int now = casino.now();
    const int end = ((now - kSeasonOffset) / kSeasonSeconds + 1) * kSeasonSeconds + kSeasonOffset;
    return WebReply::Success(Json::Object(
        {{"UpdateTimeStamp", end}, {"UpdatePeriodTimeStamp", kSeasonSeconds + kProcessingSeconds}}));
}

// Pages of twenty from the 1-based place asked for; past the end, none.
WebReply RankingList(Casino& casino, const WebRequest& request) {
    SettleClanSeasons(casino);
    const int step = TryParseInt(request.Field("Rank")).value_or(0);
    const int start = std::max(1, TryParseInt(request.Field("StartRank")).value_or(1));
    Json rows = Json::Array();
    if (step >= 1 && step <= kSteps && TryParseInt(request.Field("RankGroup")).value_or(0) <= 1) {
        const std::vector<Ranked> group = GroupOf(casino, step);
        for (int place = start; place < start + kPageRows && place <= static_cast<int>(group.size());
             ++place) {
            const Ranked& clan = group[place - 1];
            rows.Add(Json::Object({{"GuildIndex", clan.index},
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

}  // namespace

int ClanSeasonOf(int now) {
    return (now - kSeasonOffset) / kSeasonSeconds;
}

void SettleClanSeasons(Casino& casino) {
    const int season = ClanSeasonOf(casino.now());
    struct Settlement {
        Account* founder;
        int step;
        std::string reward;
    };
    std::vector<Settlement> settled;
    FounderOf(casino, 1);  // makes the house's clans
    for (Account* account : casino.accounts.All()) {
        FoundedClan& clan = account->State<FoundedClan>();
        if (clan.index == 0 || FounderOf(casino, clan.index) != account) continue;
        if (clan.season == 0) clan.season = season;
        if (clan.season >= season) continue;
        // Every place is taken before any clan moves.
        const std::vector<Ranked> group = GroupOf(casino, clan.rank);
        const auto at = std::ranges::find(group, clan.index, &Ranked::index);
        const int place = at == group.end() ? static_cast<int>(group.size()) : at->place;
        int step = clan.rank;
        if (place <= kRising)
            step = std::min(kSteps, step + 1);
        else if (place == static_cast<int>(group.size()))
            step = std::max(1, step - 1);
        settled.push_back({account, step, RewardOf(casino, clan.rank, place)});
    }
    for (const Settlement& it : settled) {
        FoundedClan& clan = it.founder->State<FoundedClan>();
        clan.rank = it.step;
        clan.season = season;
        for (Account* member : MembersOf(casino, clan.index))
            GiveClanBonus(*member, kClanBonusRank, clan.name, std::to_string(it.step),
                          BigInteger::Parse(it.reward));
    }
}

bool DescribeRankedClan(Casino& casino, int index, PGUILD_INFO& info,
                        std::vector<PGUILD_MEMBER_INFO>& members) {
    const int step = (index - kRankedBase) / 100;
    const int i = (index - kRankedBase) % 100;
    if (index < kRankedBase || step < 1 || step > kSteps || i >= kHouseRanked) return false;
    const HouseRanked clan = HouseRankedOf(step, i);
    info = PGUILD_INFO{};
    info.m_nGuildIndex = index;
    info.m_wszGuildName = clan.name;
    info.m_nGuildLevel = clan.level;
    info.m_sSimbol = static_cast<int16_t>(clan.symbol);
    info.m_sRank = static_cast<int16_t>(step);
    info.m_sRankGroup = 1;
    info.m_wszRankPoint = clan.points.ToString();
    info.m_byIsInvite = 2;
    // Halfway to the next level.
    info.m_wsz64GuildBank =
        (BigInteger(clan.level) * BigInteger(clan.level) * BigInteger(500'000'000) - BigInteger(250'000'000))
            .ToString();
    const std::vector<Account*> crowd = Crowd(casino);
    members.clear();
    for (int m = 0; m < clan.members; ++m) {
        PGUILD_MEMBER_INFO member = DescribeMember(*crowd.at((i * 5 + m) % crowd.size()));
        member.m_byJob = static_cast<uint8_t>(m == 0 ? kClanMaster : kClanMember);
        member.m_wszContributeChips = std::to_string((clan.members - m) * 2'000'000);
        member.m_wszRankPoint = std::to_string((clan.members - m) * 40);
        members.push_back(std::move(member));
    }
    return true;
}

std::vector<std::string> RankedClanNames() {
    std::vector<std::string> names;
    for (int step = 1; step <= kSteps; ++step) {
        for (int i = 0; i < kHouseRanked; ++i) {
            std::string name = HouseRankedOf(step, i).name;
            if (!std::ranges::count(names, name)) names.push_back(std::move(name));
        }
    }
    return names;
}

namespace {

const Handlers kRankingHandlers{
    OnWeb("/WebLobby/v100/Guild/RankingUpdateTime", SeasonEnd),
    OnWeb("/WebLobby/v100/Guild/RankingList", RankingList),
};

}  // namespace
}  // namespace standin
