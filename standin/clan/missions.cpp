// A clan's missions: three at a time from the mission table, each to bet so many chips in its game by a
// day or two. Bets at the machines and the card tables count for them. Each star reached pays every member a
// bonus and the clan bank and ranking their share; a mission that has ended makes way for the next.
#include <algorithm>

#include "net/lobby/clan_rewards.h"
#include "net/records/clan_codes.h"
#include "platform/core/big_integer.h"
#include "standin/clan/clans.h"
#include "standin/clan/talk.h"
#include "standin/core/handlers.h"
#include "standin/slot/play.h"

namespace standin {
namespace {

// Bets flow through CountClanBet, which adds them to each matching run, works out the star with
// StarOf and lets Pay hand out what is newly earned. The runs live in ClanMissions on the
// founder's account, and MissionsOf is the way to them: it drops ended runs and starts new ones
// each time it is called, so no timer is needed. It uses the founder without a test, so callers
// check FounderOf first. Totals and rewards are decimal strings, turned into BigInteger for the
// sums.
constexpr size_t kRunning = 3;
// Missions that start together end an hour apart.
constexpr int kStagger = 3600;
// The stars, at these percents of the target.
constexpr int kStars[] = {15, 45, 100};
constexpr uint16_t kMissionsNotMember = static_cast<uint16_t>(GR_TYPE::GR_TYPE_NOT_GUILD_MEMBER);

// Period is in seconds. Type_1 is compared with the game type and Type_3 with the machine, where 0
// fits any. The target is _value, and the rewards numbered 1 to 3 belong to stars 0 to 2.
struct MissionRow {
    static constexpr std::string_view kTable = "ClanMission";
    int index = 0;
    int Period = 86400;
    int Type_1 = 0;
    int Type_3 = 0;
    std::string _value;
    std::string _Reward_Bank1, _Reward_Bank2, _Reward_Bank3;
    std::string _Reward_Rank1, _Reward_Rank2, _Reward_Rank3;
    std::string _Reward_Member1, _Reward_Member2, _Reward_Member3;
    JSON_FIELDS(index, Period, Type_1, Type_3, _value, _Reward_Bank1, _Reward_Bank2, _Reward_Bank3,
                _Reward_Rank1, _Reward_Rank2, _Reward_Rank3, _Reward_Member1, _Reward_Member2,
                _Reward_Member3)
};

// Null when the table has no such mission; CountClanBet then passes over the run.
const MissionRow* RowOf(Casino& casino, int id) {
    for (const MissionRow& row : casino.tables.Rows<MissionRow>())
        if (row.index == id) return &row;
    return nullptr;
}

// The star reached, from -1 for none to 2, counted in whole thousands as the game shows it.
int StarOf(const std::string& target, const std::string& done) {
    // Cutting three digits divides by a thousand, rounding down. A target below 1000 would become
    // zero and give every star at once, so it gives none.
    if (target.size() < 4) return -1;
    const BigInteger whole = BigInteger::Parse(target.substr(0, target.size() - 3));
    const BigInteger part =
        done.size() < 4 ? BigInteger(0) : BigInteger::Parse(done.substr(0, done.size() - 3));
    // Multiplying both sides avoids a rounding division. For a target of 1000000, a total of
    // 150000 gives 150 * 100 = 15000 against 1000 * 15 = 15000, so star 0 is reached; 149999
    // counts as 149 and falls short. The percents rise, so the last match is the highest star.
    int star = -1;
    for (int s = 0; s < 3; ++s)
        if (part * BigInteger(100) >= whole * BigInteger(kStars[s])) star = s;
    return star;
}

void Pay(Casino& casino, int clan, const MissionRow& row, ClanMissionRun& run, int star) {
    const std::string* member[] = {&row._Reward_Member1, &row._Reward_Member2, &row._Reward_Member3};
    const std::string* bank[] = {&row._Reward_Bank1, &row._Reward_Bank2, &row._Reward_Bank3};
    const std::string* rank[] = {&row._Reward_Rank1, &row._Reward_Rank2, &row._Reward_Rank3};
    // Starting after the last paid star means none is paid twice and none is skipped: a big bet
    // that goes from -1 to 1 pays stars 0 and 1. With no new star the loop does nothing.
    for (int s = run.star + 1; s <= star; ++s) {
        // Whoever is a member at this moment is paid in full, whether or not they bet on the
        // mission.
        for (Account* account : MembersOf(casino, clan))
            GiveClanBonus(*account, kClanBonusMission, std::to_string(s), std::to_string(row.index),
                          BigInteger::Parse(*member[s]));
        FoundedClan& founded = FounderOf(casino, clan)->State<FoundedClan>();
        founded.bank = (BigInteger::Parse(founded.bank) + BigInteger::Parse(*bank[s])).ToString();
        founded.rankPoint = (BigInteger::Parse(founded.rankPoint) + BigInteger::Parse(*rank[s])).ToString();
    }
    // The star never goes back down, or it could be paid again.
    run.star = std::max(run.star, star);
}

CLLSGuildMissionInfoAck MissionList(Session& session) {
    CLLSGuildMissionInfoAck reply;
    const int clan = session.account().State<ClanMembership>().clan;
    if (!FounderOf(session.casino, clan)) {
        reply.m_Result = kMissionsNotMember;
        return reply;
    }
    for (const ClanMissionRun& run : MissionsOf(session.casino, clan)) {
        PGUILD_MISSION_INFO info;
        info.m_nGuildMissionID = run.id;
        info.m_wszCompleteValue = run.done;
        info.m_nDeleteTime = run.end;
        reply.m_vecPGuildMission.push_back(std::move(info));
    }
    return reply;
}

CLLSGuildMissionContributionInfoAck Contributions(Session& session,
                                                  const CLLSGuildMissionContributionInfoReq& request) {
    CLLSGuildMissionContributionInfoAck reply;
    const int clan = session.account().State<ClanMembership>().clan;
    if (!FounderOf(session.casino, clan)) {
        reply.m_Result = kMissionsNotMember;
        return reply;
    }
    // Contributions of an ended or unknown mission come back as an empty list, not as an error.
    for (const ClanMissionRun& run : MissionsOf(session.casino, clan)) {
        if (run.id != request.m_nGuildMissionID) continue;
        for (const ClanContribution& part : run.contributions)
            reply.m_vecPGuildMissionContribution.push_back({part.usn, part.amount});
    }
    return reply;
}

// A paid spin's bet counts for the slot missions of the player's clan that ask for that machine or any.
void CountSpin(const SpinDrawn& event) {
    const SlotSeat& seat = event.seat;
    if (!seat.round.isFree)
        CountClanBet(seat.account, kClanMissionSlot, seat.room.kind.machine, seat.round.bet);
}

const Handlers kMissionsHandlers{
    On<CLLSGuildMissionInfoReq>(MissionList),
    On<CLLSGuildMissionContributionInfoReq>(Contributions),
    When<SpinDrawn>(CountSpin),
};

}  // namespace

// Bets of players without a clan, and bets of zero or less, are ignored.
void CountClanBet(Account& account, int gameType, int machine, const BigInteger& bet) {
    Casino& casino = account.casino;
    const int clan = account.State<ClanMembership>().clan;
    if (!FounderOf(casino, clan) || bet <= BigInteger(0)) return;
    // One bet can count for several missions, as the loop does not stop at a match. MissionsOf may
    // erase or add runs and so invalidate these references; it must not be called inside the loop.
    for (ClanMissionRun& run : MissionsOf(casino, clan)) {
        const MissionRow* row = RowOf(casino, run.id);
        if (!row || row->Type_1 != gameType || (row->Type_3 != 0 && row->Type_3 != machine)) continue;
        run.done = (BigInteger::Parse(run.done.empty() ? "0" : run.done) + bet).ToString();
        // A member's first bet on a mission adds their entry; later bets add to it.
        auto part = std::ranges::find(run.contributions, account.usn, &ClanContribution::usn);
        if (part == run.contributions.end())
            part = run.contributions.insert(run.contributions.end(), {account.usn, "0"});
        part->amount = (BigInteger::Parse(part->amount) + bet).ToString();
        // Bets go on counting after the last star, until the run ends.
        Pay(casino, clan, *row, run, StarOf(row->_value, run.done));
    }
}

std::vector<ClanMissionRun>& MissionsOf(Casino& casino, int clan) {
    ClanMissions& missions = FounderOf(casino, clan)->State<ClanMissions>();
    const int now = casino.now();
    std::erase_if(missions.runs, [now](const ClanMissionRun& run) { return run.end <= now; });
    const auto& rows = casino.tables.Rows<MissionRow>();
    // Each row is tried at most once per call, so a table with fewer than three missions cannot
    // loop forever, and an empty one never reaches the modulo.
    for (size_t tried = 0; missions.runs.size() < kRunning && tried < rows.size(); ++tried) {
        // The stored counter carries on where the last call stopped and wraps round the table. It
        // moves on even when the row is skipped as already running.
        const MissionRow& row = rows.at(static_cast<size_t>(missions.next++) % rows.size());
        if (std::ranges::count(missions.runs, row.index, &ClanMissionRun::id)) continue;
        // Three runs of 86400 seconds started together end after 86400, 90000 and 93600. A single
        // replacement beside two others gets the 7200 seconds.
        const int stagger = static_cast<int>(missions.runs.size()) * kStagger;
        missions.runs.push_back({row.index, "0", now + row.Period + stagger, -1, {}});
    }
    return missions.runs;
}

}  // namespace standin
