#include "standin/clan/clans.h"

#include "net/lobby/clan.h"
#include "net/lobby/clan_members.h"
#include "net/records/clan_codes.h"
#include "net/records/player_records.h"
#include "platform/core/big_integer.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/clan/talk.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

struct ClanLevelRow {
    static constexpr std::string_view kTable = "Clan";
    int Level = 0;
    std::string _bank_LvUp;  // the column's name, whatever the case
    JSON_FIELDS(Level, _bank_LvUp)
};

// The house's clans: four bots each, the first of them the master.
struct HouseClan {
    int index;
    const char* name;
    int symbol;
    int joinType;
    const char* bank;
};
constexpr HouseClan kHouseClans[] = {
    {7, "Royal Flush", 3, 1, "260000000"},
    {8, "Night Owls", 5, 2, "2400000000"},
    {9, "High Rollers", 1, 1, "9100000000"},
};
constexpr int kMembersEach = 4;

struct HouseClansMade {
    bool done = false;
};

void MakeHouseClans(Casino& casino) {
    if (std::exchange(casino.State<HouseClansMade>().done, true)) return;
    const std::vector<Account*> bots = Bots(casino);
    for (size_t c = 0; c < std::size(kHouseClans); ++c) {
        const HouseClan& house = kHouseClans[c];
        for (int m = 0; m < kMembersEach; ++m) {
            Account& bot = *bots.at(c * kMembersEach + m);
            if (bot.State<ClanMembership>().clan != 0) continue;
            bot.State<ClanMembership>().clan = house.index;
            ClanRole& role = bot.State<ClanRole>();
            role.job = m == 0 ? 2 : m == 1 ? 1 : 0;
            role.contributed = std::to_string((kMembersEach - m) * 1'500'000);
            role.rankPoint = std::to_string(100 * (kMembersEach - m));
            if (m != 0) continue;
            FoundedClan& clan = bot.State<FoundedClan>();
            clan.index = house.index;
            clan.name = house.name;
            clan.symbol = house.symbol;
            clan.joinType = house.joinType;
            clan.bank = house.bank;
            clan.rankPoint = "1200";
        }
    }
}

// The level that a bank amount reaches: the first whose threshold lies above it, else the top one.
int LevelOf(Casino& casino, const std::string& bank) {
    const BigInteger amount = BigInteger::Parse(bank);
    int level = 0;
    for (const ClanLevelRow& row : casino.tables.Rows<ClanLevelRow>()) {
        level = row.Level;
        if (BigInteger::Parse(row._bank_LvUp) > amount) break;
    }
    return level;
}

PGUILD_INFO Describe(Casino& casino, const FoundedClan& clan) {
    PGUILD_INFO info;
    info.m_nGuildIndex = clan.index;
    info.m_wszGuildName = clan.name;
    info.m_nGuildLevel = LevelOf(casino, clan.bank);
    info.m_sSimbol = static_cast<int16_t>(clan.symbol);
    info.m_sRank = static_cast<int16_t>(clan.rank);
    info.m_wszRankPoint = clan.rankPoint;
    info.m_byIsInvite = static_cast<uint8_t>(clan.joinType);
    info.m_nConditionUserLevel = clan.conditionLevel;
    info.m_wsz64GuildBank = clan.bank;
    info.m_byGuildGuard = static_cast<uint8_t>(clan.guard);
    return info;
}

PGUILD_MEMBER_INFO DescribeMember(Account& account) {
    const ClanRole& role = account.State<ClanRole>();
    PGUILD_MEMBER_INFO member;
    member.m_i64USN = account.usn;
    member.m_wszNickName = account.State<Profile>().nickname;
    member.m_wszContributeChips = role.contributed;
    member.m_wszRankPoint = role.rankPoint;
    member.m_byJob = static_cast<uint8_t>(role.job);
    member.m_tDonationInitTime = role.nextDonation;
    member.m_nGMFlag = role.flags;
    member.m_CharInfo = account.Describe<CHARACTER_INFO>();
    member.m_userMoney = account.Balance().ToString();
    member.m_tierLevel = account.State<Profile>().tier;
    return member;
}

// The own clan for an ordinary load without an index, else the clan named: any clan may be looked at.
void Load(Session& session, const CLLSGuildLoadReq& request) {
    Account& account = session.account();
    const int own = account.State<ClanMembership>().clan;
    const bool isAnother =
        request.m_byGuildLoadType == static_cast<uint8_t>(eGUILD_LOAD_TYPE::eGUILD_LOAD_TYPE_ANOTHER);
    const int wanted = isAnother || request.m_nGuildIndex != 0 ? request.m_nGuildIndex : own;

    CLLSGuildInfoAck reply;
    Account* founder = FounderOf(session.casino, wanted);
    if (!founder) {
        reply.m_Result = CLLSGuildInfoAck::ResultType::RET_GUILD_NOT_EXIST;
        return session.Send(reply);
    }
    reply.m_GuildInfo = Describe(session.casino, founder->State<FoundedClan>());
    session.Send(reply);
    if (request.m_bOnlyGuildInfo) return;

    // One page, with every member: a second would replace the first.
    CLLSGuildMemberInfoAck members;
    for (Account* member : MembersOf(session.casino, wanted))
        members.m_GuildMemberInfoList.push_back(DescribeMember(*member));
    session.Send(members);
}

// A profile names the player's clan, with its badge.
void FillClan(Account& account, USER_PROFILE_INFO& info) {
    Account* founder = FounderOf(account.casino, account.State<ClanMembership>().clan);
    if (!founder) return;
    const FoundedClan& clan = founder->State<FoundedClan>();
    info.m_nGuildIndex = clan.index;
    info.m_wszGuildName = clan.name;
    info.m_sSimbol = static_cast<int16_t>(clan.symbol);
    info.m_sRank = static_cast<int16_t>(clan.rank);
}

const Handlers kHandlers{
    On<CLLSGuildLoadReq>(Load),
    Fills<USER_PROFILE_INFO>(FillClan),
};

}  // namespace

Account* FounderOf(Casino& casino, int clan) {
    if (clan == 0) return nullptr;
    MakeHouseClans(casino);
    for (Account* account : casino.accounts.All())
        if (account->State<FoundedClan>().index == clan && account->State<ClanMembership>().clan == clan)
            return account;
    return nullptr;
}

std::vector<Account*> MembersOf(Casino& casino, int clan) {
    std::vector<Account*> members;
    Account* founder = FounderOf(casino, clan);
    if (!founder) return members;
    members.push_back(founder);
    for (Account* account : casino.accounts.All())
        if (account != founder && account->State<ClanMembership>().clan == clan) members.push_back(account);
    return members;
}

}  // namespace standin
