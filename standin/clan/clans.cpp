/*
 * Answers requests to load a clan and gives the rest of the clan code its lookups and changes of
 * membership. A clan has no object of its own: its record sits in one member's account as
 * FoundedClan, while each member's account holds the clan's number in ClanMembership. Lookups
 * therefore go through FounderOf, which makes the house's clans first and then scans the accounts.
 * The level is worked out from the bank whenever it is needed and is not stored. A departing
 * keeper must hand the record on before their membership is cleared, which is the order
 * RemoveFromClan follows.
 */
#include "standin/clan/clans.h"

#include <algorithm>
#include <utility>

#include "net/lobby/clan.h"
#include "net/lobby/clan_members.h"
#include "net/lobby/clan_talk.h"
#include "net/records/clan_codes.h"
#include "net/records/player_records.h"
#include "platform/core/big_integer.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/clan/talk.h"
#include "standin/core/handlers.h"
#include "standin/core/session.h"

namespace standin {
namespace {

// Rows must stand in rising order of _bank_LvUp, as LevelOf stops at the first threshold above the
// bank. The threshold is text because it is read as a BigInteger.
struct ClanLevelRow {
    static constexpr std::string_view kTable = "Clan";
    int Level = 0;
    std::string _bank_LvUp;  // the column's name, whatever the case
    int Co_Leader_Max = 1;
    JSON_FIELDS(Level, _bank_LvUp, Co_Leader_Max)
};

// The house's clans: four bots each, the first of them the master.
struct HouseClan {
    // These numbers lie below 100, where the numbering of clans founded by players starts, so the
    // two kinds do not collide.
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

// The house's players who take part in clans.
struct ClanBot {
    static constexpr std::string_view kName = "clanBot";
    bool isBot = false;
    JSON_FIELDS(isBot)
};

// The mark is part of the account's own state. BotPosts and BotExpels check it so that they act
// only in the name of a bot.
bool IsBot(Account& account) {
    return account.State<ClanBot>().isBot;
}

// Kept per Casino, so the house's clans are gone through once for each one.
struct HouseClansMade {
    bool done = false;
};

// Each house clan has a notice from its master and a post from a member.
void SeedBoard(Account& master, const HouseClan& house) {
    ClanBoard& board = master.State<ClanBoard>();
    // A board that already has posts is left as it is, so seeding cannot add the two greetings
    // twice.
    if (!board.posts.empty()) return;
    const int now = master.casino.now();
    const auto post = [&](int kind, int ago, std::string title, std::string contents) {
        board.posts.push_back({++board.lastId, kind, now - ago, kind == 1 ? kClanMaster : kClanMember,
                               master.usn, master.State<Profile>().nickname, std::move(title),
                               std::move(contents)});
    };
    // The older post goes in first: it gets id 1 and a time two hours back, the next gets id 2 and
    // one hour back, which keeps the board oldest first.
    post(2, 7200, "Hello everyone",
         std::string("Glad to be part of ") + house.name + ". Good luck at the reels!");
    post(1, 3600, "Donate for the level", "Every chip in the bank brings our next level bonus closer.");
}

void MakeHouseClans(Casino& casino) {
    // The flag is raised before the work starts, so every later call returns here at once.
    // FounderOf relies on that, as it calls this on each lookup.
    if (std::exchange(casino.State<HouseClansMade>().done, true)) return;
    const std::vector<Account*> bots = Bots(casino);
    for (size_t c = 0; c < std::size(kHouseClans); ++c) {
        const HouseClan& house = kHouseClans[c];
        for (int m = 0; m < kMembersEach; ++m) {
            // Bots are dealt out in runs of four: clan 1 in the table, member 2, takes bot 1 * 4 +
            // 2 = 6. The table needs twelve bots, and at() throws when there are fewer.
            Account& bot = *bots.at(c * kMembersEach + m);
            // A bot that already has a clan keeps its role and figures; going on would set them
            // back to the starting values.
            if (bot.State<ClanMembership>().clan != 0) continue;
            bot.State<ClanBot>().isBot = true;
            bot.State<ClanMembership>().clan = house.index;
            ClanRole& role = bot.State<ClanRole>();
            // The first bot is master, the second co-master and the other two plain members.
            role.job = m == 0 ? 2 : m == 1 ? 1 : 0;
            // Falls with the position: the master has given 4 * 1,500,000 = 6,000,000 and the last
            // member 1,500,000, with rank points running from 400 down to 100.
            role.contributed = std::to_string((kMembersEach - m) * 1'500'000);
            role.rankPoint = std::to_string(100 * (kMembersEach - m));
            // Only the first bot's account holds the clan record and the board; the others just
            // carry its number.
            if (m != 0) continue;
            FoundedClan& clan = bot.State<FoundedClan>();
            clan.index = house.index;
            clan.name = house.name;
            clan.symbol = house.symbol;
            clan.joinType = house.joinType;
            clan.bank = house.bank;
            clan.rankPoint = "1200";
            SeedBoard(bot, house);
        }
    }
}

// The level that a bank amount reaches: the first whose threshold lies above it, else the top one.
int LevelOf(Casino& casino, const std::string& bank) {
    const BigInteger amount = BigInteger::Parse(bank);
    // Stays 0 when the table has no rows.
    int level = 0;
    for (const ClanLevelRow& row : casino.tables.Rows<ClanLevelRow>()) {
        level = row.Level;
        // A bank equal to a threshold has passed it. With thresholds of 100 for level 1 and 300
        // for level 2, a bank of 99 gives level 1, 100 gives level 2, and 500 runs off the end and
        // stays at level 2.
        if (BigInteger::Parse(row._bank_LvUp) > amount) break;
    }
    return level;
}

// The own clan for an ordinary load without an index, else the clan named: any clan may be looked at.
void Load(Session& session, const CLLSGuildLoadReq& request) {
    // Comes before anything is described, so that the rank sent already counts the seasons that
    // have ended.
    SettleClanSeasons(session.casino);
    Account& account = session.account();
    const int own = account.State<ClanMembership>().clan;
    const bool isAnother =
        request.m_byGuildLoadType == static_cast<uint8_t>(eGUILD_LOAD_TYPE::eGUILD_LOAD_TYPE_ANOTHER);
    // For a player of clan 105, index 0 means 105 and index 8 means 8. A load of the other type
    // takes the index as it stands, so 0 is not replaced by the own clan.
    const int wanted = isAnother || request.m_nGuildIndex != 0 ? request.m_nGuildIndex : own;

    CLLSGuildInfoAck reply;
    Account* founder = FounderOf(session.casino, wanted);
    CLLSGuildMemberInfoAck ranked;
    // Clans that exist only for the rankings have no founder account, so they are tried once
    // FounderOf finds nothing. One call fills both the clan and its member list.
    if (!founder &&
        DescribeRankedClan(session.casino, wanted, reply.m_GuildInfo, ranked.m_GuildMemberInfoList)) {
        session.Send(reply);
        if (!request.m_bOnlyGuildInfo) session.Send(ranked);
        return;
    }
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
    // A player without a clan has number 0, for which FounderOf gives null, and the profile's clan
    // fields are left untouched.
    Account* founder = FounderOf(account.casino, account.State<ClanMembership>().clan);
    if (!founder) return;
    const FoundedClan& clan = founder->State<FoundedClan>();
    info.m_nGuildIndex = clan.index;
    info.m_wszGuildName = clan.name;
    info.m_sSimbol = static_cast<int16_t>(clan.symbol);
    info.m_sRank = static_cast<int16_t>(clan.rank);
}

const Handlers kClansHandlers{
    On<CLLSGuildLoadReq>(Load),
    Fills<USER_PROFILE_INFO>(FillClan),
};

}  // namespace

// The level is worked out here from the bank, so a caller that has just changed the bank sees the
// new level on the next call. Donate uses this to compare before and after.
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

// Joins the clan role with the live profile and balance, so a changed nickname or purse shows
// without any copy in the role to update.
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

Account* FounderOf(Casino& casino, int clan) {
    // Accounts that never founded or joined a clan hold 0 in both places, so without this check
    // the first of them would pass for the founder of clan 0.
    if (clan == 0) return nullptr;
    MakeHouseClans(casino);
    // Both numbers must match. Someone who left as the last member still holds the old record but
    // no longer belongs to it, and such a clan counts as gone.
    for (Account* account : casino.accounts.All())
        if (account->State<FoundedClan>().index == clan && account->State<ClanMembership>().clan == clan)
            return account;
    return nullptr;
}

std::vector<Account*> MembersOf(Casino& casino, int clan) {
    std::vector<Account*> members;
    Account* founder = FounderOf(casino, clan);
    // Without a founder the list is empty, even if some account still names that number.
    if (!founder) return members;
    members.push_back(founder);
    for (Account* account : casino.accounts.All())
        if (account != founder && account->State<ClanMembership>().clan == clan) members.push_back(account);
    return members;
}

// Gives 0 for a clan that does not exist, and 1 when the table has no row for its level, as with
// an empty table.
int CoMastersAllowed(Casino& casino, int clan) {
    Account* founder = FounderOf(casino, clan);
    if (!founder) return 0;
    const int level = LevelOf(casino, founder->State<FoundedClan>().bank);
    for (const ClanLevelRow& row : casino.tables.Rows<ClanLevelRow>())
        if (row.Level == level) return row.Co_Leader_Max;
    return 1;
}

// Goes by the role and not by who keeps the record, since the two need not be the same account.
Account* MasterOf(Casino& casino, int clan) {
    for (Account* member : MembersOf(casino, clan))
        if (member->State<ClanRole>().job == kClanMaster) return member;
    return nullptr;
}

// The old request is dropped first, so asking again leaves one entry in each list and starts the
// three days (259,200 seconds) afresh.
void AskToJoin(Account& account, int clan) {
    ForgetRequest(account, clan);
    account.State<ClanRequests>().clans.push_back(clan);
    account.State<ClanRequestLapses>().requests.push_back({clan, account.casino.now() + kRequestSeconds});
}

int LapseOf(Account& account, int clan) {
    // The list of clans decides whether a request exists; a lapse left over without its clan there
    // counts for nothing. The time returned may already be past, so a caller that cares compares
    // it with the clock.
    if (!std::ranges::count(account.State<ClanRequests>().clans, clan)) return 0;
    for (const ClanApplication& request : account.State<ClanRequestLapses>().requests)
        if (request.clan == clan) return request.lapse;
    // Asked before lapses were kept: it runs from now.
    account.State<ClanRequestLapses>().requests.push_back({clan, account.casino.now() + kRequestSeconds});
    return account.casino.now() + kRequestSeconds;
}

// Clears both lists together, as LapseOf would give a clan without a lapse a new term. Nothing
// happens when there was no request.
void ForgetRequest(Account& account, int clan) {
    std::erase(account.State<ClanRequests>().clans, clan);
    std::erase_if(account.State<ClanRequestLapses>().requests,
                  [clan](const ClanApplication& request) { return request.clan == clan; });
}

void BotsAskToJoin(Casino& casino, int clan) {
    constexpr std::array<std::pair<const char*, int>, 2> kAskers{{{"Pixie Pat", 0}, {"Hopper Joe", 1}}};
    for (const auto& [name, gender] : kAskers) {
        Account& bot = Bot(casino, name, gender);
        bot.State<ClanBot>().isBot = true;
        // Skips a bot that has a clan or has already asked this one, so repeated calls do not keep
        // pushing its lapse forward.
        if (bot.State<ClanMembership>().clan != 0 || LapseOf(bot, clan) != 0) continue;
        AskToJoin(bot, clan);
    }
}

namespace {

// The clan is kept by one member's account. When that member goes and others stay, the master (or whoever
// is left) takes over the clan with its bank, board and missions, so that it lives on without them.
void PassOnTheClan(Account& keeper) {
    const int clan = keeper.State<ClanMembership>().clan;
    // Most departures end here: only the account that keeps the record has anything to pass on.
    if (clan == 0 || keeper.State<FoundedClan>().index != clan) return;
    Account* heir = nullptr;
    for (Account* member : MembersOf(keeper.casino, clan)) {
        if (member == &keeper) continue;
        // The first other member is taken for want of better, and the master replaces them
        // wherever they come in the list.
        if (!heir || member->State<ClanRole>().job == kClanMaster) heir = member;
    }
    if (!heir) return;
    // The exchange leaves the keeper an empty record with index 0, so that only the heir's account
    // holds the clan from here on.
    heir->State<FoundedClan>() = std::exchange(keeper.State<FoundedClan>(), FoundedClan{});
    heir->State<ClanBoard>() = std::exchange(keeper.State<ClanBoard>(), ClanBoard{});
    heir->State<ClanMissions>() = std::exchange(keeper.State<ClanMissions>(), ClanMissions{});
}

}  // namespace

void RemoveFromClan(Account& account, uint8_t reason) {
    // Must come before the membership is cleared: the heir is found through MembersOf, which needs
    // the keeper to still count as the founder.
    PassOnTheClan(account);
    account.State<ClanMembership>().clan = 0;
    account.State<ClanRole>() = ClanRole{};
    Session* session = account.casino.SessionOf(account.usn, Server::Lobby);
    if (!session) return;
    CLLSGuildIdUpdateAck news;
    news.m_UpdateType = reason;
    session->Send(news);
}

void BotPosts(Casino& casino, int clan, int kind, std::string title, std::string contents) {
    Account* founder = FounderOf(casino, clan);
    std::vector<Account*> members = MembersOf(casino, clan);
    // Any bot may write an ordinary post, but a notice (kind 1) needs a bot that is master or
    // co-master. The founder is looked at first, as MembersOf puts them in front.
    const auto writer = std::ranges::find_if(members, [kind](Account* member) {
        return IsBot(*member) && (kind != 1 || member->State<ClanRole>().job != kClanMember);
    });
    if (!founder || writer == members.end()) return;
    ClanBoard& board = founder->State<ClanBoard>();
    BoardPost post{++board.lastId,   kind,
                   casino.now(),     (*writer)->State<ClanRole>().job,
                   (*writer)->usn,   (*writer)->State<Profile>().nickname,
                   std::move(title), std::move(contents)};
    // The post is copied and not moved, because the message below is built from the same values.
    board.posts.push_back(post);
    CLLSGuildBoardWriteNt news;
    news.writeData = {post.id,     static_cast<uint8_t>(post.kind),
                      post.time,   static_cast<uint8_t>(post.job),
                      post.writer, post.writerName,
                      post.title,  post.contents};
    TellMembers(casino, clan, news);
}

void BotExpels(Casino& casino, int clan, int64_t usn) {
    Account* master = MasterOf(casino, clan);
    Account* member = casino.accounts.Find(usn);
    // Nothing happens unless the master is a bot and the player is in this very clan.
    if (!master || !IsBot(*master) || !member || member->State<ClanMembership>().clan != clan) return;
    // The expelled player gets the update from RemoveFromClan. As they are no longer a member
    // afterwards, TellMembers reaches only those who remain.
    RemoveFromClan(*member, static_cast<uint8_t>(GuildUpdateType::UT_EXPELL));
    CLLSGuildExpellAck news;
    news.m_i64ExpellUsn = usn;
    TellMembers(casino, clan, news);
}

}  // namespace standin
