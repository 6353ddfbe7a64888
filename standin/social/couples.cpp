/*
 * Brings two accounts together at a machine and opens a private match room for them. Each lobby
 * session carries one Wish, set by looking for anybody or by asking a friend, and cleared by a
 * match, a refusal or a cancel. Bot answers come by timer; each timer remembers when its wish
 * began and does nothing if the session's wish has another start by then. Lobby requests and
 * timers alike end in Match, while BotTakesInvitation works without wishes on a room that already
 * exists.
 */
#include "standin/social/couples.h"

#include "net/game/slot.h"
#include "net/lobby/matching.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/rooms/room.h"
#include "standin/social/matching_profile.h"

namespace standin {
namespace {

constexpr double kSecondsUntilBotJoins = 4;
constexpr double kBotThinking = 3;

// What a bot says when a friend asks it to a couple slot goes by its place in the house's list: yes, no, and
// nothing at all, by turns.
enum class BotAnswer { Yes, No, Silence };

// The place in the list modulo three is cast straight to the enum, so the order of its values
// decides who says what: places 0 and 3 give Yes, 1 and 4 No, 2 and 5 Silence.
BotAnswer AnswerOf(Casino& casino, const Account& bot) {
    const std::vector<Account*> bots = Bots(casino);
    const auto place = std::ranges::find(bots, &bot) - bots.begin();
    return static_cast<BotAnswer>(place % 3);
}

// Both must want each other. Nobody suits himself, which keeps a player's own session out of his
// search and his list.
bool AreSuited(Account& one, Account& other) {
    return &one != &other && Wants(one, other) && Wants(other, one);
}

// What a lobby connection is waiting for.
struct Wish {
    int machine = 0;      // 0 while there is none
    int64_t partner = 0;  // 0 for anybody
    // Casino time at which the wish began. Timers compare it to tell this wish from a later one.
    double since = 0;
};

// Gives the first match in session order. The predicate is called only for sessions that are
// logged in and have a wish, so it may use their account.
Session* FindWaiting(Casino& casino, const auto& matches) {
    for (const auto& session : casino.Sessions(Server::Lobby)) {
        if (session->isLoggedIn() && session->State<Wish>().machine != 0 && matches(*session))
            return session.get();
    }
    return nullptr;
}

// A bot takes its seat at once. Players are told where to go.
void Match(Session& seeker, Account& partner) {
    Casino& casino = seeker.casino;
    // The machine comes from the seeker's wish, so the room must be opened before the loop below
    // clears it.
    Room& room = casino.State<Rooms>().Open({.machine = seeker.State<Wish>().machine,
                                             .type = GAME_ROOM_TYPE::eGAME_ROOM_TYPE_MATCH,
                                             .isPrivate = true});
    if (partner.State<Profile>().isBot) room.Seat(partner);

    CLLSStartSlotMatchingAck match;
    match.m_sGameServerNo = Addresses::kGameServerNo;
    match.m_sRoomNo = room.number;
    match.m_nGameNo = room.kind.machine;
    // The partner may have no lobby session, as a bot may not, and is then passed over. Clearing
    // both wishes takes the two out of later searches and makes their pending timers lapse.
    for (Session* session : {&seeker, casino.SessionOf(partner.usn, Server::Lobby)}) {
        if (!session) continue;
        session->State<Wish>() = {};
        session->Send(match);
    }
}

void WaitForBot(Session& session, Account& bot) {
    // The start time is captured by value. Say a wish begun at 100 is cancelled and a new one made
    // at 102: the first timer fires at 104, sees 102 and does nothing, and the second one makes
    // the match at 106.
    session.After(kSecondsUntilBotJoins, [&bot, since = session.State<Wish>().since](Session& session) {
        if (session.isLoggedIn() && session.State<Wish>().since == since) Match(session, bot);
    });
}

// Someone who suits the player, and whom the player suits, waiting for the same machine, or else a bot.
// Without one the player waits until he cancels.
void SeekAnybody(Session& session, const CLLSStartSlotMatchingReq& request) {
    using Reply = CLLSStartSlotMatchingAck;
    Casino& casino = session.casino;
    Account& player = session.account();
    // The old wish goes first, so that a refused request also leaves the player waiting for
    // nothing.
    session.State<Wish>() = {};
    if (!MayBePaired(player))
        return session.Send(Refusal<Reply>(Reply::ResultType::RET_START_SLOT_MATCHING_INVALID));
    // Someone who waits for a particular friend is not open to others, even at the same machine.
    const auto isOpen = [&](Session& other) {
        const Wish& wish = other.State<Wish>();
        return wish.machine == request.m_nGameNo && wish.partner == 0 && AreSuited(other.account(), player);
    };
    // The one who has been waiting is passed as the seeker, because Match reads the machine from
    // the seeker's wish and this player's was just cleared.
    if (Session* other = FindWaiting(casino, isOpen)) return Match(*other, player);

    // This must be set before WaitForBot, which captures its start time.
    session.State<Wish>() = {request.m_nGameNo, 0, casino.time()};
    std::vector<Account*> bots = Bots(casino);
    // The list is shuffled so that the first bot left after the filter is a random one among those
    // suited.
    casino.random.Shuffle(bots);
    std::erase_if(bots, [&](Account* bot) { return !AreSuited(player, *bot); });
    // Until the bot comes, the wish stays open to other players. If one of them matches first, the
    // wish is cleared and the bot's timer lapses.
    if (!bots.empty()) WaitForBot(session, *bots.front());
}

void RefuseLater(Session& session) {
    using Reply = CLLSStartSlotMatchingTogetherFriendAck;
    // Guarded by the wish's start like WaitForBot, so a player who has cancelled or asked again
    // meanwhile gets no late refusal.
    session.After(kBotThinking, [since = session.State<Wish>().since](Session& session) {
        if (!session.isLoggedIn() || session.State<Wish>().since != since) return;
        session.State<Wish>() = {};
        session.Send(
            Refusal<Reply>(Reply::ResultType::RET_START_SLOT_MATCHING_TOGETHER_FRIEND_INVITE_REJECT));
    });
}

void AskFriend(Session& session, const CLLSStartSlotMatchingTogetherFriendReq& request) {
    using Reply = CLLSStartSlotMatchingTogetherFriendAck;
    using enum Reply::ResultType;
    Casino& casino = session.casino;
    const int64_t usn = request.m_iInviteFriendUsn;
    Account* partner = casino.accounts.Find(usn);
    Session* theirs = casino.SessionOf(usn, Server::Lobby);
    // Turned away are an unknown account, the player himself, anyone out of the lobby who is not a
    // bot, and a pair of whom either may not be paired.
    if (!partner || theirs == &session || (!theirs && !partner->State<Profile>().isBot) ||
        !MayBePaired(session.account()) || !MayBePaired(*partner))
        return session.Send(Refusal<Reply>(RET_START_SLOT_MATCHING_TOGETHER_FRIEND_INVALID));
    // One open invitation for each friend, whoever sent it. The player's own wish is searched too,
    // so asking the same friend twice is refused as well.
    if (FindWaiting(casino, [&](Session& other) { return other.State<Wish>().partner == usn; }))
        return session.Send(Refusal<Reply>(RET_START_SLOT_MATCHING_TOGETHER_FRIEND_ALREADY_INVITEED));

    // Replaces whatever the player was waiting for. The plain reply below confirms the asking; the
    // friend's answer follows later as a match or a refusal.
    session.State<Wish>() = {request.m_nGameNo, usn, casino.time()};
    session.Send(Reply());
    // Without a lobby session the partner must be a bot, since the check above let no one else
    // through.
    if (!theirs) {
        switch (AnswerOf(casino, *partner)) {
            case BotAnswer::Yes: return WaitForBot(session, *partner);
            case BotAnswer::No: return RefuseLater(session);
            // The wish stays until the player cancels it or makes another.
            case BotAnswer::Silence: return;
        }
    }

    CLLSInviteSlotMatchingReq invitation;
    invitation.m_usn = session.account().usn;
    invitation.m_szNickName = session.account().State<Profile>().nickname;
    invitation.m_nGameNo = request.m_nGameNo;
    theirs->Send(invitation);
}

void HearAnswer(Session& session, const CLLSInviteSlotMatchingAck& answer) {
    using Reply = CLLSStartSlotMatchingTogetherFriendAck;
    Session* inviter = session.casino.SessionOf(answer.m_iInviteFriendUsn, Server::Lobby);
    // The answer counts only while the inviter still waits for this very player. One that comes
    // after a cancel, or after the inviter has turned to somebody else, is told that it is
    // invalid.
    if (!inviter || inviter->State<Wish>().partner != session.account().usn) {
        session.Send(Refusal<CLLSInviteSlotMatchingNT>(
            CLLSInviteSlotMatchingNT::ResultType::RET_INVITE_SLOT_MATCHING_INVALID));
    } else if (answer.m_Result == CLLSInviteSlotMatchingAck::ResultType::SUCCESS) {
        // The inviter is the seeker, since his wish holds the machine.
        Match(*inviter, session.account());
    } else {
        inviter->State<Wish>() = {};
        inviter->Send(
            Refusal<Reply>(Reply::ResultType::RET_START_SLOT_MATCHING_TOGETHER_FRIEND_INVITE_REJECT));
    }
}

// Those whom the player might meet, both ways.
CLLSGetSlotMatchingUserListAck ListSuited(Session& session) {
    CLLSGetSlotMatchingUserListAck reply;
    Account& player = session.account();
    const auto add = [&](Account& other) {
        if (!AreSuited(player, other)) return;
        USER_PROFILE_LIST_INFO& info = reply.m_UserList.emplace_back();
        info.m_usn = other.usn;
        info.m_nTierLevel = other.State<Profile>().tier;
        info.m_wLevel = static_cast<uint16_t>(other.State<Profile>().level);
        info.m_szNickName = other.State<Profile>().nickname;
        info.m_CharacterInfo = other.Describe<CHARACTER_INFO>();
    };
    for (const auto& other : session.casino.Sessions(Server::Lobby)) {
        if (other->isLoggedIn()) add(other->account());
    }
    for (Account* bot : Bots(session.casino)) add(*bot);
    return reply;
}

CLLSSlotMatchingCancelAck Cancel(Session& session) {
    // This also resets the start time that a pending bot timer compares.
    session.State<Wish>() = {};
    return {};
}

const Handlers kCouplesHandlers{
    On<CLLSStartSlotMatchingReq>(SeekAnybody),      On<CLLSStartSlotMatchingTogetherFriendReq>(AskFriend),
    On<CLLSInviteSlotMatchingAck>(HearAnswer),      On<CLLSSlotMatchingCancelReq>(Cancel),
    On<CLLSGetSlotMatchingUserListReq>(ListSuited),
};

}  // namespace

bool BotTakesInvitation(Room& room, Account& bot) {
    if (room.kind.type != GAME_ROOM_TYPE::eGAME_ROOM_TYPE_MATCH || !bot.State<Profile>().isBot) return false;
    // True here as well, though no timer is set: the invitation went to a bot in a couple's room
    // and is dealt with.
    if (AnswerOf(room.casino, bot) != BotAnswer::Yes) return true;
    Casino& casino = room.casino;
    const int number = room.number;
    const int64_t usn = bot.usn;
    // The room's number and the bot's usn are captured rather than references, and both are looked
    // up again when the timer fires, as either may be gone by then.
    casino.After(kSecondsUntilBotJoins, [&casino, number, usn] {
        Room* room = casino.State<Rooms>().Find(number);
        Account* bot = casino.accounts.Find(usn);
        // The seat may have been filled during the wait, or the bot may already sit here, for
        // instance after a second invitation.
        if (!room || !bot || room->isFull() || room->SeatOf(bot) >= 0) return;
        room->Seat(*bot);
        EnterSlotRoomBr news;
        news.m_EnterMember = bot->Describe<GAME_ROOM_MEMBER>();
        room->Broadcast(news, bot);
    });
    return true;
}

}  // namespace standin
