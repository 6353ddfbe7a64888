#include "net/lobby/matching.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/rooms/room.h"

namespace standin {
namespace {

constexpr double kSecondsUntilBotJoins = 4;

// What a lobby connection is waiting for.
struct Wish {
    int machine = 0;      // 0 while there is none
    int64_t partner = 0;  // 0 for anybody
    double since = 0;
};

Session* FindWaiting(Casino& casino, const auto& matches) {
    for (const auto& session : casino.Sessions(Server::Lobby)) {
        if (session->isLoggedIn() && session->State<Wish>().machine != 0 && matches(session->State<Wish>()))
            return session.get();
    }
    return nullptr;
}

// A bot takes its seat at once. Players are told where to go.
void Match(Session& seeker, Account& partner) {
    Casino& casino = seeker.casino;
    Room& room = casino.State<Rooms>().Open({.machine = seeker.State<Wish>().machine,
                                             .type = GAME_ROOM_TYPE::eGAME_ROOM_TYPE_MATCH,
                                             .isPrivate = true});
    if (partner.State<Profile>().isBot) room.Seat(partner);

    CLLSStartSlotMatchingAck match;
    match.m_sGameServerNo = Addresses::kGameServerNo;
    match.m_sRoomNo = room.number;
    match.m_nGameNo = room.kind.machine;
    for (Session* session : {&seeker, casino.SessionOf(partner.usn, Server::Lobby)}) {
        if (!session) continue;
        session->State<Wish>() = {};
        session->Send(match);
    }
}

void WaitForBot(Session& session, Account& bot) {
    session.After(kSecondsUntilBotJoins, [&bot, since = session.State<Wish>().since](Session& session) {
        if (session.isLoggedIn() && session.State<Wish>().since == since) Match(session, bot);
    });
}

void SeekAnybody(Session& session, const CLLSStartSlotMatchingReq& request) {
    Casino& casino = session.casino;
    session.State<Wish>() = {};
    const auto isOpen = [&](const Wish& wish) {
        return wish.machine == request.m_nGameNo && wish.partner == 0;
    };
    if (Session* other = FindWaiting(casino, isOpen)) return Match(*other, session.account());

    session.State<Wish>() = {request.m_nGameNo, 0, casino.time()};
    std::vector<Account*> bots = Bots(casino);
    casino.random.Shuffle(bots);
    WaitForBot(session, *bots.front());
}

void AskFriend(Session& session, const CLLSStartSlotMatchingTogetherFriendReq& request) {
    using Reply = CLLSStartSlotMatchingTogetherFriendAck;
    using enum Reply::ResultType;
    Casino& casino = session.casino;
    const int64_t usn = request.m_iInviteFriendUsn;
    Account* partner = casino.accounts.Find(usn);
    Session* theirs = casino.SessionOf(usn, Server::Lobby);
    if (!partner || theirs == &session || (!theirs && !partner->State<Profile>().isBot))
        return session.Send(Refusal<Reply>(RET_START_SLOT_MATCHING_TOGETHER_FRIEND_INVALID));
    if (FindWaiting(casino, [&](const Wish& wish) { return wish.partner == usn; }))
        return session.Send(Refusal<Reply>(RET_START_SLOT_MATCHING_TOGETHER_FRIEND_ALREADY_INVITEED));

    session.State<Wish>() = {request.m_nGameNo, usn, casino.time()};
    session.Send(Reply());
    if (!theirs) return WaitForBot(session, *partner);

    CLLSInviteSlotMatchingReq invitation;
    invitation.m_usn = session.account().usn;
    invitation.m_szNickName = session.account().State<Profile>().nickname;
    invitation.m_nGameNo = request.m_nGameNo;
    theirs->Send(invitation);
}

void HearAnswer(Session& session, const CLLSInviteSlotMatchingAck& answer) {
    using Reply = CLLSStartSlotMatchingTogetherFriendAck;
    Session* inviter = session.casino.SessionOf(answer.m_iInviteFriendUsn, Server::Lobby);
    if (!inviter || inviter->State<Wish>().partner != session.account().usn) {
        session.Send(Refusal<CLLSInviteSlotMatchingNT>(
            CLLSInviteSlotMatchingNT::ResultType::RET_INVITE_SLOT_MATCHING_INVALID));
    } else if (answer.m_Result == CLLSInviteSlotMatchingAck::ResultType::SUCCESS) {
        Match(*inviter, session.account());
    } else {
        inviter->State<Wish>() = {};
        inviter->Send(
            Refusal<Reply>(Reply::ResultType::RET_START_SLOT_MATCHING_TOGETHER_FRIEND_INVITE_REJECT));
    }
}

CLLSSlotMatchingCancelAck Cancel(Session& session) {
    session.State<Wish>() = {};
    return {};
}

const Handlers kHandlers{
    On<CLLSStartSlotMatchingReq>(SeekAnybody),
    On<CLLSStartSlotMatchingTogetherFriendReq>(AskFriend),
    On<CLLSInviteSlotMatchingAck>(HearAnswer),
    On<CLLSSlotMatchingCancelReq>(Cancel),
};

}  // namespace

}  // namespace standin
