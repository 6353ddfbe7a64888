/*
 * Serves two requests from the clan's home: the list of players who want to join, and a member's
 * own marks. Both check membership first and answer a refusal with a result code instead of
 * staying silent. Listing applicants also tidies up, as it walks all accounts and drops the
 * requests that have run out.
 */
#include <algorithm>

#include "net/lobby/clan_members.h"
#include "net/lobby/clan_talk.h"
#include "net/records/clan_codes.h"
#include "standin/account/profile.h"
#include "standin/clan/clans.h"
#include "standin/clan/talk.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr uint16_t kDone = static_cast<uint16_t>(GR_TYPE::GR_TYPE_SUCCESS);
constexpr uint16_t kHomeNotMember = static_cast<uint16_t>(GR_TYPE::GR_TYPE_NOT_GUILD_MEMBER);
constexpr uint16_t kHomeNoRight = static_cast<uint16_t>(GR_TYPE::GR_TYPE_NOT_AUTHORITY);

// The players waiting to be let in, for the clan's officers only. Requests that have lapsed are gone.
void ListApplicants(Session& session, const CLLSGuildInviteInfoReq&) {
    Account& account = session.account();
    const int clan = account.State<ClanMembership>().clan;
    CLLSGuildInviteInfoAck reply;
    if (clan == 0) {
        reply.m_Result = kHomeNotMember;
    } else if (account.State<ClanRole>().job == kClanMember) {
        reply.m_Result = kHomeNoRight;
    } else {
        for (Account* other : session.casino.accounts.All()) {
            // For a request that has no lapse yet, this call starts one, so it is listed with its
            // full three days.
            const int lapse = LapseOf(*other, clan);
            if (lapse == 0) continue;
            // A request that lapses at this very second is already over. It is removed from the
            // applicant's own account, where requests are kept.
            if (lapse <= session.casino.now()) {
                ForgetRequest(*other, clan);
                continue;
            }
            PGUILD_INVITE_INFO entry;
            entry.m_nExitTime = lapse;
            entry.m_i64USN = other->usn;
            entry.m_wszNickName = other->State<Profile>().nickname;
            entry.m_CharInfo = other->Describe<CHARACTER_INFO>();
            reply.m_GuildInviteInfoList.push_back(std::move(entry));
        }
    }
    session.Send(reply);
}

// A member's own marks, such as having seen the welcome; they only ever gain bits.
void UpdateFlags(Session& session, const CLLSGuildMemberFlagUpdateReq& request) {
    Account& account = session.account();
    CLLSGuildMemberFlagUpdateAck reply;
    if (account.State<ClanMembership>().clan == 0) {
        reply.m_Result = kHomeNotMember;
    } else {
        ClanRole& role = account.State<ClanRole>();
        // Marks are added to those already set: 1 with a request of 4 gives 5, and a later request
        // of 1 leaves 5. A request of 0 changes nothing and just reads them back.
        role.flags |= request.m_nGMFlag;
        reply.m_Result = kDone;
        reply.m_nGMFlag = role.flags;
    }
    session.Send(reply);
}

const Handlers kHomeHandlers{
    On<CLLSGuildInviteInfoReq>(ListApplicants),
    On<CLLSGuildMemberFlagUpdateReq>(UpdateFlags),
};

}  // namespace
}  // namespace standin
