#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/records/clan_records.h"
#include "platform/core/big_integer.h"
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
    int season = 0;  // the last weekly season that has been settled; 0 until the rankings first see it
    JSON_FIELDS(index, name, symbol, rank, rankPoint, bank, joinType, conditionLevel, guard, season)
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

// When each of a player's open requests lapses, by clan.
struct ClanApplication {
    int clan = 0;
    int lapse = 0;
    JSON_FIELDS(clan, lapse)
};
struct ClanRequestLapses {
    static constexpr std::string_view kName = "clanRequestLapses";
    std::vector<ClanApplication> requests;
    JSON_FIELDS(requests)
};

// A post on a clan's board, kept by the founder's account with the clan.
struct BoardPost {
    int64_t id = 0;
    int kind = 2;  // 1 notice, 2 a member's post
    int time = 0;
    int job = 0;
    int64_t writer = 0;
    std::string writerName;
    std::string title;
    std::string contents;
    JSON_FIELDS(id, kind, time, job, writer, writerName, title, contents)
};
struct ClanBoard {
    static constexpr std::string_view kName = "clanBoard";
    std::vector<BoardPost> posts;  // oldest first
    int64_t lastId = 0;
    JSON_FIELDS(posts, lastId)
};

// A bonus that waits for a member. What the two values hold depends on the kind.
struct ClanBonus {
    int id = 0;
    int kind = 0;
    std::string value1;
    std::string value2;
    std::string reward = "0";
    int lapse = 0;
    JSON_FIELDS(id, kind, value1, value2, reward, lapse)
};
struct ClanBonuses {
    static constexpr std::string_view kName = "clanBonuses";
    std::vector<ClanBonus> bonuses;
    int lastId = 0;
    JSON_FIELDS(bonuses, lastId)
};
inline constexpr int kClanBonusRank = 1;
inline constexpr int kClanBonusLevelUp = 2;
inline constexpr int kClanBonusJackpot = 3;
inline constexpr int kClanBonusMission = 4;
inline constexpr int kClanBonusGift = 5;

// A clan's mission under way: what the clan has done of it, who did what, when it ends, and the highest
// star that it has paid (-1 for none).
struct ClanContribution {
    int64_t usn = 0;
    std::string amount = "0";
    JSON_FIELDS(usn, amount)
};
struct ClanMissionRun {
    int id = 0;
    std::string done = "0";
    int end = 0;
    int star = -1;
    std::vector<ClanContribution> contributions;
    JSON_FIELDS(id, done, end, star, contributions)
};
struct ClanMissions {
    static constexpr std::string_view kName = "clanMissions";
    std::vector<ClanMissionRun> runs;
    int next = 0;
    JSON_FIELDS(runs, next)
};

inline constexpr int kClanMaster = 2;
inline constexpr int kClanCoMaster = 1;
inline constexpr int kClanMember = 0;
inline constexpr int kMaxClanMembers = 100;
// How long a join request waits for an answer.
inline constexpr int kRequestSeconds = 3 * 86400;

// The founder's account of a clan, the house's clans made on first use; null for no such clan.
Account* FounderOf(Casino& casino, int clan);
// Every member, founder first.
std::vector<Account*> MembersOf(Casino& casino, int clan);
// How many co-leaders the clan's level allows.
int CoMastersAllowed(Casino& casino, int clan);
// The master of a clan; null for none.
Account* MasterOf(Casino& casino, int clan);
// The clan as the messages describe it.
PGUILD_INFO Describe(Casino& casino, const FoundedClan& clan);
PGUILD_MEMBER_INFO DescribeMember(Account& account);
// A clan of the house that only takes part in the rankings, with its members; false for no such clan.
bool DescribeRankedClan(Casino& casino, int index, PGUILD_INFO& info,
                        std::vector<PGUILD_MEMBER_INFO>& members);
// The names of the house's ranking clans, each once.
std::vector<std::string> RankedClanNames();

// The weekly season that `now` falls in.
int ClanSeasonOf(int now);
// Settles the seasons that have ended since each clan last saw one: every member is given the reward of the
// clan's place in its group, and the best three rise a step, the last falls one.
void SettleClanSeasons(Casino& casino);

// A player asks to join an invite-only clan; the request lapses after a while.
void AskToJoin(Account& account, int clan);
// When the request lapses, or 0 when there is none.
int LapseOf(Account& account, int clan);
void ForgetRequest(Account& account, int clan);
// Bots with no clan ask to join one that takes requests.
void BotsAskToJoin(Casino& casino, int clan);

// Sends a message to every member who is in the lobby, but for one.
template <class Message>
void TellMembers(Casino& casino, int clan, const Message& message, int64_t except = 0) {
    for (Account* member : MembersOf(casino, clan)) {
        if (member->usn == except) continue;
        if (Session* session = casino.SessionOf(member->usn, Server::Lobby)) session->Send(message);
    }
}
// Takes a member out of their clan, by their own will or not, and tells them so when they are there.
void RemoveFromClan(Account& account, uint8_t reason);

// A bonus for the member to collect, for a week.
void GiveClanBonus(Account& account, int kind, std::string value1, std::string value2, BigInteger reward);
// A donation gives the other members a gift and, when the clan reaches a level, everyone its share.
void OnDonated(Casino& casino, Account& donor, int levelBefore, int levelAfter, const BigInteger& total);

// The missions of an existing clan: those that have ended make way for the next, so that there are always
// three, in the order of the table.
std::vector<ClanMissionRun>& MissionsOf(Casino& casino, int clan);
// A member's bet in a game counts for the missions of that game.
inline constexpr int kClanMissionBlackjack = 2;
inline constexpr int kClanMissionSlot = 3;
inline constexpr int kClanMissionBaccarat = 4;
void CountClanBet(Account& account, int gameType, int machine, const BigInteger& bet);

// What a clan's bots do by themselves; a test can ask them to.
void BotPosts(Casino& casino, int clan, int kind, std::string title, std::string contents);
// The clan's master, a bot, expels a member.
void BotExpels(Casino& casino, int clan, int64_t usn);

}  // namespace standin
