// What a clan's officers may do with its members, and leaving a clan. Every right is judged here from the
// stored accounts, whatever the client believes.
#include <algorithm>

#include "net/lobby/clan.h"
#include "net/lobby/clan_members.h"
#include "net/records/clan_codes.h"
#include "standin/clan/clans.h"
#include "standin/clan/talk.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

// Five lobby requests come in through the handler table at the end, and each is answered from
// state kept on accounts: ClanMembership for the clan, ClanRole for the job in it, ClanRequests
// for applications and refusals. The clan's own settings sit in FoundedClan on its founder's
// account, so an officer's change is written there and not on the officer. A handler looks up who
// is asking and whom it concerns, tests the asker's right before the target's condition, and puts
// the outcome in the reply. Changes to a membership or role reach others through TellMembers,
// RemoveFromClan or a direct message to the player's lobby session.
constexpr uint16_t kMembersDone = static_cast<uint16_t>(GR_TYPE::GR_TYPE_SUCCESS);
constexpr uint16_t kMembersInvalid = static_cast<uint16_t>(GR_TYPE::GR_TYPE_INVALID);
constexpr uint16_t kMembersNotMember = static_cast<uint16_t>(GR_TYPE::GR_TYPE_NOT_GUILD_MEMBER);
constexpr uint16_t kFull = static_cast<uint16_t>(GR_TYPE::GR_TYPE_FULL_GUILD_MEMBER);
constexpr uint16_t kIsLeader = static_cast<uint16_t>(GR_TYPE::GR_TYPE_IS_LEADER);
constexpr uint16_t kMembersNoRight = static_cast<uint16_t>(GR_TYPE::GR_TYPE_NOT_AUTHORITY);
constexpr uint16_t kNotThatRight = static_cast<uint16_t>(GR_TYPE::GR_TYPE_NOT_USE_AUTHORITY);
constexpr uint16_t kInAnother = static_cast<uint16_t>(GR_TYPE::GR_TYPE_ALREADY_OTHER_GUILD_MEMBER);
// In the role change's reply: the clan has as many co-leaders as it may.
constexpr uint16_t kTooManyCoMasters = 3;
// AnswerRequest takes these two choices and treats other values as invalid.
constexpr uint8_t kAccept = 0;
constexpr uint8_t kReject = 1;
constexpr int kMembersInviteOnly = 2;
// Level and guard settings must be exactly one of the listed values, not merely within the range:
// a level of 50 is refused, 60 is accepted.
constexpr int kMembersLevels[] = {0, 30, 60, 100, 300};
constexpr int kMembersGuardDays[] = {0, 3, 5, 7, 14, 30};
constexpr int kMembersSymbols = 15;

// Zero means the account is in no clan.
int MembersClanOf(Account& account) {
    return account.State<ClanMembership>().clan;
}

int JobOf(Account& account) {
    return account.State<ClanRole>().job;
}

// Another member of the officer's own clan; null for anyone else.
Account* FellowMember(Session& session, int64_t usn) {
    // The asker's own account is turned away, so officers cannot expel themselves or change their
    // own role through here. An asker without a clan has clan 0, which would match any other
    // clanless account, so callers must test for clan 0 before they use the result.
    Account* other = session.casino.accounts.Find(usn);
    const int clan = MembersClanOf(session.account());
    if (!other || other == &session.account() || MembersClanOf(*other) != clan) return nullptr;
    return other;
}

// A master may expel anyone else in the clan, a co-master only plain members. The right to expel
// at all is tested first, so someone without it learns nothing about whether the target is a
// member.
void Expel(Session& session, const CLLSGuildExpellReq& request) {
    Account& officer = session.account();
    CLLSGuildExpellAck reply;
    reply.m_i64ExpellUsn = request.m_i64ExpellUsn;
    Account* member = FellowMember(session, request.m_i64ExpellUsn);
    const int clan = MembersClanOf(officer);
    if (clan == 0 || JobOf(officer) == kClanMember) {
        reply.m_Result = kMembersNoRight;
    } else if (!member) {
        reply.m_Result = kMembersNotMember;
    } else if (JobOf(*member) == kClanMaster ||
               (JobOf(officer) == kClanCoMaster && JobOf(*member) != kClanMember)) {
        reply.m_Result = kNotThatRight;
    } else {
        RemoveFromClan(*member, static_cast<uint8_t>(GuildUpdateType::UT_EXPELL));
        reply.m_Result = kMembersDone;
        // The officer's own answer comes from the Send below, which serves success and refusal
        // alike.
        TellMembers(session.casino, clan, reply, officer.usn);
    }
    session.Send(reply);
}

// Only the master names co-leaders, demotes them, or hands the lead to one of them.
void ChangeRole(Session& session, const CLLSGuildJobUpdateReq& request) {
    Account& master = session.account();
    CLLSGuildJobUpdateAck reply;
    reply.m_i64JobUsn = request.m_i64JobUsn;
    reply.m_byJob = request.m_byJob;
    Account* member = FellowMember(session, request.m_i64JobUsn);
    const int clan = MembersClanOf(master);
    const int wanted = request.m_byJob;
    if (clan == 0 || JobOf(master) != kClanMaster) {
        reply.m_Result = kMembersNoRight;
        return session.Send(reply);
    }
    if (!member) {
        reply.m_Result = kMembersNotMember;
        return session.Send(reply);
    }
    // Three changes are possible: member to co-master, co-master to member, co-master to master. A
    // plain member must therefore be promoted before being handed the lead, and asking for the
    // role already held is refused.
    const int now = JobOf(*member);
    const bool isPromotion = now == kClanMember && wanted == kClanCoMaster;
    const bool isDemotion = now == kClanCoMaster && wanted == kClanMember;
    const bool isHandover = now == kClanCoMaster && wanted == kClanMaster;
    if (!isPromotion && !isDemotion && !isHandover) {
        reply.m_Result = kNotThatRight;
        return session.Send(reply);
    }
    const std::vector<Account*> members = MembersOf(session.casino, clan);
    const auto coMasters =
        std::ranges::count_if(members, [](Account* m) { return JobOf(*m) == kClanCoMaster; });
    // Only a promotion can meet the limit. With two allowed and two in place, a third is refused,
    // while a handover lowers the number by one, since the co-master moves up and the old master
    // becomes a plain member.
    if (isPromotion && coMasters >= CoMastersAllowed(session.casino, clan)) {
        reply.m_Result = kTooManyCoMasters;
        return session.Send(reply);
    }
    member->State<ClanRole>().job = wanted;
    // The old master's own change goes unsaid: every client makes it when it learns of the new master.
    if (isHandover) master.State<ClanRole>().job = kClanMember;
    reply.m_Result = kMembersDone;
    // Success has no Send of its own here, unlike the refusals above: the reply goes out through
    // TellMembers alone, called without a usn.
    TellMembers(session.casino, clan, reply);
}

void Leave(Session& session, const CLLSGuildLeaveReq&) {
    Account& account = session.account();
    CLLSGuildLeaveAck reply;
    const int clan = MembersClanOf(account);
    if (clan == 0) {
        reply.m_Result = kMembersNotMember;
        return session.Send(reply);
    }
    const bool isMaster = JobOf(account) == kClanMaster;
    // A master with others still in the clan must first hand over the lead through ChangeRole,
    // which makes them a plain member who may go. A master who is the only member passes this
    // test.
    if (isMaster && MembersOf(session.casino, clan).size() > 1) {
        reply.m_Result = kIsLeader;
        return session.Send(reply);
    }
    session.Send(reply);
    // The last one out closes the clan.
    if (isMaster) account.State<FoundedClan>() = FoundedClan{};
    RemoveFromClan(account, static_cast<uint8_t>(GuildUpdateType::UT_LEAVE));
}

// The tests run from the officer's right, to whether there is a request to answer, to the choice
// made, and only an acceptance looks at the applicant's present clan and the room left.
void AnswerRequest(Session& session, const CLLSGuildInviteSelectReq& request) {
    Account& officer = session.account();
    const int clan = MembersClanOf(officer);
    CLLSGuildInviteSelectAck reply;
    reply.m_nGuildIndex = clan;
    reply.m_bySelect = request.m_bySelect;
    Account* applicant = session.casino.accounts.Find(request.m_i64InviteUsn);
    // A LapseOf of 0 counts as having no request from this applicant to this clan, so an officer
    // cannot pull in a player who never asked.
    if (clan == 0 || JobOf(officer) == kClanMember) {
        reply.m_Result = kMembersNoRight;
    } else if (!applicant || LapseOf(*applicant, clan) == 0 ||
               (request.m_bySelect != kAccept && request.m_bySelect != kReject)) {
        reply.m_Result = kMembersInvalid;
    } else if (request.m_bySelect == kReject) {
        // The refusal is remembered on the applicant's account, where Join finds it and turns them
        // away until they put it away themselves.
        ForgetRequest(*applicant, clan);
        applicant->State<ClanRequests>().refused.push_back(clan);
        reply.m_Result = kMembersDone;
    } else if (MembersClanOf(*applicant) != 0) {
        // The applicant has found a clan meanwhile, so the request is of no more use and is
        // dropped.
        ForgetRequest(*applicant, clan);
        reply.m_Result = kInAnother;
    } else if (MembersOf(session.casino, clan).size() >= kMaxClanMembers) {
        // The request is kept here, so it can still be accepted once a place is free.
        reply.m_Result = kFull;
    } else {
        ForgetRequest(*applicant, clan);
        // A player belongs to one clan at a time, so requests to other clans go too. Refusals
        // stay. The role is reset so that nothing from an earlier clan carries over.
        applicant->State<ClanRequests>().clans.clear();
        applicant->State<ClanMembership>().clan = clan;
        applicant->State<ClanRole>() = ClanRole{};
        reply.m_Result = kMembersDone;
        // The membership is already stored, so an applicant with no lobby session has joined all
        // the same and merely gets no message.
        if (Session* theirs = session.casino.SessionOf(applicant->usn, Server::Lobby)) {
            CLLSGuildIdUpdateAck news;
            news.m_PGuildInfo.m_nGuildIndex = clan;
            news.m_UpdateType = static_cast<uint8_t>(GuildUpdateType::UT_GUILD_JOIN);
            theirs->Send(news);
        }
    }
    session.Send(reply);
}

bool IsOneOf(int value, const auto& list) {
    return std::ranges::count(list, value) > 0;
}

void ChangeOptions(Session& session, const CLLSGuildUpdateReq& request) {
    Account& officer = session.account();
    const int clan = MembersClanOf(officer);
    CLLSGuildUpdateAck reply;
    // The founder's account holds the settings, whoever of the officers is asking. A missing
    // founder also covers an asker who is in no clan.
    Account* founder = FounderOf(session.casino, clan);
    if (!founder || JobOf(officer) == kClanMember) {
        reply.m_Result = kMembersNoRight;
    } else if ((request.m_byIsInvite != 1 && request.m_byIsInvite != kMembersInviteOnly) ||
               !IsOneOf(request.m_nConditionUserLevel, kMembersLevels) ||
               !IsOneOf(request.m_byGuildGuard, kMembersGuardDays) || request.m_sSimbol < 0 ||
               request.m_sSimbol >= kMembersSymbols) {
        reply.m_Result = kMembersInvalid;
    } else {
        // All values have passed by now, so a request with one bad value changes nothing.
        FoundedClan& stored = founder->State<FoundedClan>();
        stored.joinType = request.m_byIsInvite;
        stored.conditionLevel = request.m_nConditionUserLevel;
        stored.guard = request.m_byGuildGuard;
        stored.symbol = request.m_sSimbol;
        reply.m_Result = kMembersDone;
        // This runs on each accepted save that leaves the clan invite-only, even if it was so
        // before.
        if (stored.joinType == kMembersInviteOnly) BotsAskToJoin(session.casino, clan);
    }
    session.Send(reply);
}

const Handlers kMembersHandlers{
    On<CLLSGuildExpellReq>(Expel),         On<CLLSGuildJobUpdateReq>(ChangeRole),
    On<CLLSGuildLeaveReq>(Leave),          On<CLLSGuildInviteSelectReq>(AnswerRequest),
    On<CLLSGuildUpdateReq>(ChangeOptions),
};

}  // namespace
}  // namespace standin
