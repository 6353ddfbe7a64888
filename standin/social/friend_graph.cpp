/*
 * Keeps who is a friend of whom, and lets bots take part. Every relation is stored on both
 * accounts: star friends as bare usns in StarFriends, all other states in FriendGraph. StatusOf
 * reads the two stores as one status, and Relate writes both sides. Requests from players check
 * the present status, change it through Relate and then tell the other player if that one is in
 * the lobby. Bots answer requests by timer, and a login starts a repeating timer by which bots ask
 * for friendship themselves.
 */
#include "standin/social/friend_graph.h"

#include <algorithm>

#include "net/lobby/buddies.h"
#include "net/lobby/friends.h"
#include "net/records/friend_codes.h"
#include "standin/account/bots.h"
#include "standin/account/presence.h"
#include "standin/account/profile.h"
#include "standin/core/casino.h"
#include "standin/core/handlers.h"
#include "standin/social/mail.h"
#include "standin/social/star_friends.h"

namespace standin {
namespace {

using enum eFRIEND_STATUS;

// These numbers are sent to the client and kept in the stored relations, so they cannot be
// renumbered freely. Their order counts too: AnnounceLoginState takes everything from kFriends
// upwards as a friend.
constexpr int kNone = 0;
constexpr int kAsked = 1;
constexpr int kWasAsked = 2;
constexpr int kFriends = 3;
constexpr int kAskedStar = 4;
constexpr int kWasAskedStar = 5;
constexpr int kStars = 6;
constexpr int32_t kFriendGraphDay = 24 * 3600;

// The same relation seen from the other side. Asking and being asked change places, 1 with 2 and 4
// with 5, while none, friends and star friends look alike from both.
int Mirror(int status) {
    switch (status) {
        case kAsked: return kWasAsked;
        case kWasAsked: return kAsked;
        case kAskedStar: return kWasAskedStar;
        case kWasAskedStar: return kAskedStar;
        default: return status;
    }
}

void SetOneSide(Account& player, int64_t other, int status) {
    auto& stars = player.State<StarFriends>().friends;
    // Any former entry is taken out of both stores before a new one is added. So an account stands
    // in at most one of them, and once at most, which StatusOf and the counting of friends rely
    // on. With kNone nothing is added, and the relation is gone.
    std::erase(stars, other);
    auto& relations = player.State<FriendGraph>().relations;
    std::erase_if(relations, [&](const Relation& each) { return each.usn == other; });
    if (status == kStars) {
        stars.push_back(other);
    } else if (status != kNone) {
        relations.push_back({other, status});
    }
}

// A player who has as many star friends as the slots hold can gain no more.
bool HasRoomForAStar(Account& player) {
    return static_cast<int>(player.State<StarFriends>().friends.size()) < StarFriendLimit(player);
}

bool IsBot(Account& account) {
    // Accounts are compared by address, so this asks whether this very account is in the house's
    // list.
    const std::vector<Account*> bots = Bots(account.casino);
    return std::ranges::find(bots, &account) != bots.end();
}

// Bots that come first in the house's list say yes, the others no.
bool Agrees(Account& bot) {
    const std::vector<Account*> bots = Bots(bot.casino);
    const auto at = std::ranges::find(bots, &bot);
    // Every second place agrees: 0, 2 and 4 say yes, 1 and 3 no. An account that is not in the
    // list says no.
    return at != bots.end() && (at - bots.begin()) % 2 == 0;
}

// Tells a player who is in the lobby of a change that someone else made.
void Tell(Account& player, Account& other) {
    if (Session* session = player.casino.SessionOf(player.usn, Server::Lobby)) {
        CLLSFriendInfoUpdateAck update;
        // The status is read here and from the receiving player's side, so Relate has to come
        // before Tell. A player out of the lobby is sent nothing.
        update.m_FriendInfo = RecordOf(player, other, StatusOf(player, other.usn));
        session->Send(update);
    }
}

// A bot answers a request of the player after a while, unless it has been taken back by then.
void LetBotAnswer(Account& player, Account& bot, int asked) {
    // The timer keeps usns instead of references and finds the accounts again when it fires.
    const int64_t playerUsn = player.usn, botUsn = bot.usn;
    Casino& casino = player.casino;
    casino.After(FriendGraph::kBotThinking, [&casino, playerUsn, botUsn, asked] {
        Account* player = casino.accounts.Find(playerUsn);
        Account* bot = casino.accounts.Find(botUsn);
        // If the player has taken the request back, or the relation has moved on in another way,
        // the bot has nothing left to answer.
        if (!player || !bot || StatusOf(*player, botUsn) != asked) return;
        // The player had room for a star when asking, but may have filled the last slot while the
        // bot was thinking, so it is checked again.
        const bool yes = Agrees(*bot) && (asked == kAsked || HasRoomForAStar(*player));
        // A request for friendship (1) ends as 3 or 0. A request to be star friends (4) ends as 6
        // or falls back to 3, so a no to the star does not cost the friendship.
        Relate(*player, *bot, asked == kAsked ? (yes ? kFriends : kNone) : (yes ? kStars : kFriends));
        Tell(*player, *bot);
    });
}

void AskOnce(Account& player) {
    for (const Relation& relation : player.State<FriendGraph>().relations) {
        Account* other = player.casino.accounts.Find(relation.usn);
        // One open request from a bot is enough; no other bot asks until the player has dealt with
        // it.
        if (relation.status == kWasAsked && other && IsBot(*other)) return;
    }
    for (Account* bot : Bots(player.casino)) {
        // The first bot in list order without any relation asks, one for each call. A bot that was
        // refused or deleted is back at kNone and may ask again. Once all the bots are related to
        // the player, nothing happens.
        if (StatusOf(player, bot->usn) != kNone) continue;
        Relate(player, *bot, kWasAsked);
        return Tell(player, *bot);
    }
}

void AskNowAndThen(Casino& casino, int64_t playerUsn, int round) {
    // Each timer sets the next one, so a login keeps a single chain going. A return before the
    // last line ends that chain.
    casino.After(FriendGraph::kBotAsking, [&casino, playerUsn, round] {
        Account* player = casino.accounts.Find(playerUsn);
        // A newer login has begun a chain of its own. If one login began round 4 and the next
        // round 5, the timer of round 4 finds 5 here and stops, so bots do not ask twice as often.
        if (!player || player->State<FriendGraph>().askingRound != round) return;
        // The player has left the lobby. The chain ends here, and the next login starts another.
        if (!casino.SessionOf(playerUsn, Server::Lobby)) return;
        AskOnce(*player);
        AskNowAndThen(casino, playerUsn, round);
    });
}

void StartAsking(const LoggedIn& event) {
    if (IsBot(event.account)) return;
    // Raised before the timer is set, so that the timer carries the new round and those of earlier
    // logins no longer match.
    const int round = ++event.account.State<FriendGraph>().askingRound;
    AskNowAndThen(event.account.casino, event.account.usn, round);
}

// A friend who is in the lobby hears when the player comes in or goes out: 1 in, 0 out.
void AnnounceLoginState(Account& player, uint8_t state) {
    // A copy, because friends from the other store are added to it. Star friends are not kept
    // among the relations, so nobody is told twice.
    std::vector<int64_t> friends = player.State<StarFriends>().friends;
    for (const Relation& relation : player.State<FriendGraph>().relations) {
        // Statuses 3, 4 and 5 are friends, the last two with a star request open. Those with a
        // mere friend request, 1 or 2, hear nothing.
        if (relation.status >= kFriends) friends.push_back(relation.usn);
    }
    CLLSFriendLoginStateUpdateNt note;
    note.m_iFriendUsn = player.usn;
    note.m_byLoginState = state;
    for (const int64_t usn : friends) {
        if (Session* session = player.casino.SessionOf(usn, Server::Lobby)) session->Send(note);
    }
}

void AnnounceLogin(const LoggedIn& event) {
    AnnounceLoginState(event.account, 1);
}

void AnnounceLogout(const LoggingOut& event) {
    // Only the end of a lobby session counts as going out.
    if (event.session.server == Server::Lobby) AnnounceLoginState(event.session.account(), 0);
}

void CountFriends(Account& account, USER_PROFILE_INFO& info) {
    const auto& relations = account.State<FriendGraph>().relations;
    const int stars = static_cast<int>(account.State<StarFriends>().friends.size());
    info.m_nStarFriendCount = stars;
    // Star friends count as friends too, and so do friends with an open star request. With two
    // star friends and relations of status 3, 4 and 1, the count is 2 + 2 = 4, as the request for
    // friendship is left out.
    info.m_nFriendCount =
        stars + static_cast<int>(std::ranges::count_if(relations, [](const Relation& each) {
            return each.status == kFriends || each.status == kAskedStar || each.status == kWasAskedStar;
        }));
}

void FillFriends(Account& account, CLLSGetFollowListAck& page) {
    // Open requests are listed along with friends. Star friends are not, since they are kept in
    // the other store. A relation whose account is not found is left out.
    for (const Relation& relation : account.State<FriendGraph>().relations) {
        if (Account* other = account.casino.accounts.Find(relation.usn))
            page.m_FollowListInfo.push_back(RecordOf(account, *other, relation.status));
    }
}

CLLSApplyFriendAck Apply(Session& session, const CLLSApplyFriendReq& request) {
    using enum CLLSApplyFriendAck::ResultType;
    Account& player = session.account();
    Account* other = session.casino.accounts.Find(request.m_iFriendUsn);
    if (!other) return Refusal<CLLSApplyFriendAck>(RET_APPLY_FRIEND_ACK_ERR_NOT_FIND_FRIEND_INFO);
    // With the same account on both sides, the second write in Relate would replace the first.
    if (other == &player) return Refusal<CLLSApplyFriendAck>(RET_APPLY_FRIEND_ACK_ERR);

    const int before = StatusOf(player, other->usn);
    int after = before;
    // One kind of request serves every step up: from nothing to asked, from friends to asked for a
    // star. Applying to someone who has already asked is taken as a yes, so 2 goes straight to 3
    // and 5 to 6.
    switch (before) {
        case kNone: after = kAsked; break;
        case kWasAsked: after = kFriends; break;
        case kFriends: after = kAskedStar; break;
        case kWasAskedStar: after = kStars; break;
        case kStars: return Refusal<CLLSApplyFriendAck>(RET_APPLY_FRIEND_ACK_ERR_ALREADY_STAR_FRIEND);
        // The player's own request, 1 or 4, is still open.
        default: return Refusal<CLLSApplyFriendAck>(RET_APPLY_FRIEND_ACK_ERR_ALREADY_APPLY);
    }
    // Checked before Relate, so a refusal changes nothing. Asking already needs a free slot,
    // although the slot is not taken until the other agrees.
    if ((after == kAskedStar || after == kStars) && !HasRoomForAStar(player))
        return Refusal<CLLSApplyFriendAck>(RET_APPLY_FRIEND_ACK_ERR_MY_STAR_FRIEND_MAX_COUNT_OVER);
    Relate(player, *other, after);
    // A bot is given time to think only when a request is left open. If the bot had asked first,
    // the relation is already settled.
    if (IsBot(*other) && (after == kAsked || after == kAskedStar)) LetBotAnswer(player, *other, after);
    if (!IsBot(*other)) Tell(*other, player);

    CLLSApplyFriendAck reply;
    reply.m_FriendInfo = RecordOf(player, *other, after);
    return reply;
}

CLLSAcceptFriendAck Accept(Session& session, const CLLSAcceptFriendReq& request) {
    using enum CLLSAcceptFriendAck::ResultType;
    Account& player = session.account();
    CLLSAcceptFriendAck reply;
    for (const int64_t usn : request.m_iFriendList) {
        Account* other = session.casino.accounts.Find(usn);
        // An unknown account counts as kNone and is passed over below, so the pointer is not null
        // where it is used after that.
        const int status = other ? StatusOf(player, usn) : kNone;
        if (status == kFriends) return Refusal<CLLSAcceptFriendAck>(RET_ACCEPT_FRIEND_ACK_ERR_ALREADY_FRIEND);
        if (status == kStars)
            return Refusal<CLLSAcceptFriendAck>(RET_ACCEPT_FRIEND_ACK_ERR_ALREADY_BEST_FRIEND);
        // Only requests made by the other side can be accepted. The player's own, 1 and 4, are
        // passed over.
        if (status != kWasAsked && status != kWasAskedStar) continue;
        if (status == kWasAskedStar && !HasRoomForAStar(player))
            return Refusal<CLLSAcceptFriendAck>(RET_ACCEPT_FRIEND_ACK_ERR_MAX_STAR_FRIEND);
        // From 2 to 3 or from 5 to 6. The usn then goes into the reply's list for the new
        // standing.
        Relate(player, *other, status == kWasAsked ? kFriends : kStars);
        (status == kWasAsked ? reply.m_i64FriendList : reply.m_i64StarFriendList).push_back(usn);
        if (!IsBot(*other)) Tell(*other, player);
    }
    return reply;
}

CLLSDeleteFriendAck Delete(Session& session, const CLLSDeleteFriendReq& request) {
    Account& player = session.account();
    CLLSDeleteFriendAck reply;
    for (const int64_t usn : request.m_iDeleteFriendList) {
        Account* other = session.casino.accounts.Find(usn);
        const int status = other ? StatusOf(player, usn) : kNone;
        if (status == kNone) continue;
        // Deleting goes down one step at a time: 4, 5 and 6 fall back to friends, while 1, 2 and 3
        // end at none. The same request therefore also takes back a request of one's own or
        // declines someone else's.
        const bool staysFriend = status == kAskedStar || status == kWasAskedStar || status == kStars;
        Relate(player, *other, staysFriend ? kFriends : kNone);
        (staysFriend ? reply.m_i64FriendList : reply.m_i64DeleteList).push_back(usn);
        if (!IsBot(*other)) Tell(*other, player);
    }
    return reply;
}

CLLSGetLoginUserListAck ListPlayers(Session& session) {
    CLLSGetLoginUserListAck reply;
    const auto add = [&](Account& other) {
        USER_PROFILE_LIST_INFO& info = reply.m_LoginUserList.emplace_back();
        info.m_usn = other.usn;
        info.m_nTierLevel = other.State<Profile>().tier;
        info.m_wLevel = static_cast<uint16_t>(other.State<Profile>().level);
        info.m_szNickName = other.State<Profile>().nickname;
        info.m_CharacterInfo = other.Describe<CHARACTER_INFO>();
    };
    for (const auto& other : session.casino.Sessions(Server::Lobby)) add(other->account());
    for (Account* bot : Bots(session.casino)) {
        if (IsOnline(*bot)) add(*bot);
    }
    return reply;
}

}  // namespace

// A gift to one star friend, which a bot thanks for with chips by mail and a player finds among the star
// friends' gifts.
CLLSStarFriendGiftAck GiftOne(Session& session, const CLLSStarFriendGiftReq& request) {
    using enum CLLSStarFriendGiftAck::ResultType;
    Account& player = session.account();
    Account* other = session.casino.accounts.Find(request.m_i64Usn);
    if (!other || StatusOf(player, request.m_i64Usn) != kStars)
        return Refusal<CLLSStarFriendGiftAck>(RET_STAR_FRIEND_GIFT_ERR_NOT_STAR_FRIEND);
    StarFriends& stars = player.State<StarFriends>();
    // Sent gifts are kept by usn apart from the star list, so unstarring a friend and starring
    // them again does not shorten the wait.
    auto sent = std::ranges::find(stars.sentGifts, request.m_i64Usn, &SentGift::usn);
    if (sent != stars.sentGifts.end() && session.casino.now() < sent->nextTime)
        return Refusal<CLLSStarFriendGiftAck>(RET_STAR_FRIEND_GIFT_ERR_NOT_GIFT_TIME);
    // The insertion may move the entries, so the iterator has to be taken anew from its result.
    // The zero is overwritten on the next line.
    if (sent == stars.sentGifts.end()) sent = stars.sentGifts.insert(sent, {request.m_i64Usn, 0});
    // A full day from this gift, not until midnight: after a gift at 1000 the next is allowed from
    // 87400 on, that second included.
    sent->nextTime = session.casino.now() + kFriendGraphDay;

    if (IsBot(*other)) {
        Deliver(player, {.type = static_cast<int>(MAIL_TYPE::eMAIL_TYPE_ATTACHED),
                         .sender = other->usn,
                         .senderName = other->State<Profile>().nickname,
                         .text = "Thanks for the gift! Here is one back.",
                         .items = {Mailbox::kChips, 0, 0, 0, 0}});
    } else if (!other->State<Profile>().isBot) {
        SendGift(player, *other, StarFriends::kSmallGift);
    }
    CLLSStarFriendGiftAck reply;
    reply.m_DayInitTime = sent->nextTime;
    reply.m_iDayInitFriendList.emplace_back().usn = request.m_i64Usn;
    return reply;
}

// The status is handed in by the caller and not looked up, so it must be the one seen from the
// viewer's side.
FRIEND_INFO RecordOf(Account& viewer, Account& other, int status) {
    FRIEND_INFO info;
    info.m_usn = other.usn;
    info.m_byStatus = static_cast<uint8_t>(status);
    info.m_szNickName = other.State<Profile>().nickname;
    info.m_wLevel = static_cast<uint16_t>(other.State<Profile>().level);
    info.m_nTierLevel = other.State<Profile>().tier;
    info.m_CharInfo = other.Describe<CHARACTER_INFO>();
    info.m_iMoney = other.Balance().ToString();
    info.m_byLoginState = IsOnline(other) ? 1 : 0;
    info.m_nLoginTime = LastSeen(other);
    const std::vector<SentGift>& sent = viewer.State<StarFriends>().sentGifts;
    const auto gift = std::ranges::find(sent, other.usn, &SentGift::usn);
    // 0 if the viewer has sent no gift to this account. Otherwise the time may already be past,
    // which also means that a gift is allowed.
    info.m_nDayInitTime = gift == sent.end() ? 0 : gift->nextTime;
    return info;
}

int StatusOf(Account& player, int64_t other) {
    // The star list is asked first, then the relations. An account in neither is kNone, and so is
    // a usn that belongs to nobody.
    if (std::ranges::count(player.State<StarFriends>().friends, other) > 0) return kStars;
    for (const Relation& relation : player.State<FriendGraph>().relations) {
        if (relation.usn == other) return relation.status;
    }
    return kNone;
}

// Changes to a relation go through here so that the two sides keep agreeing: Relate(a, b, 4)
// stores 4 with a and 5 with b. It checks nothing and tells nobody; both are left to the callers.
void Relate(Account& player, Account& other, int status) {
    SetOneSide(player, other.usn, status);
    SetOneSide(other, player.usn, Mirror(status));
}

void TellFriendsOf(Account& other) {
    // Since relations are stored on both sides, this account's own lists name everybody who has it
    // in theirs, those with open requests included.
    std::vector<int64_t> related = other.State<StarFriends>().friends;
    for (const Relation& relation : other.State<FriendGraph>().relations) related.push_back(relation.usn);
    for (const int64_t usn : related) {
        if (Account* player = other.casino.accounts.Find(usn)) Tell(*player, other);
    }
}

namespace {

const Handlers kFriendGraphHandlers{
    When<LoggedIn>(StartAsking),
    When<LoggedIn>(AnnounceLogin),
    When<LoggingOut>(AnnounceLogout),
    Fills<CLLSGetFollowListAck>(FillFriends),
    Fills<USER_PROFILE_INFO>(CountFriends),
    On<CLLSApplyFriendReq>(Apply),
    On<CLLSAcceptFriendReq>(Accept),
    On<CLLSDeleteFriendReq>(Delete),
    On<CLLSGetLoginUserListReq>(ListPlayers),
};

}  // namespace

}  // namespace standin
