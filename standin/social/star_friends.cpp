/*
 * Runs star friendships and their daily chip gifts. When a day begins, the friend list is filled
 * or cut to the player's limit and the bots on it send their gifts through SendGift, which stores
 * them in the receiver's own state. From there they are shown in the inbox until Collect removes
 * them and credits the chips. In the other direction GiftAll sends the player's gifts and notes
 * for each friend when the next one is due.
 */
#include "standin/social/star_friends.h"

#include "net/lobby/buddies.h"
#include "net/lobby/friends.h"
#include "net/lobby/inbox.h"
#include "net/records/friend_codes.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/core/handlers.h"
#include "standin/lobby/daily.h"
#include "standin/social/buddies.h"
#include "standin/social/friend_graph.h"

namespace standin {
namespace {

constexpr size_t kFriendCount = 3;

struct ChipItemRow {
    static constexpr std::string_view kTable = "VIPCharacterItemDB";

    int itemIndex = 0;
    BigInteger price;

    JSON_FIELDS(itemIndex, price)
};

BigInteger ChipsOf(Casino& casino, const GiftMail& gift) {
    // The value is looked up when the gift is collected, not when it is sent, so a change of the
    // table's price also applies to gifts already waiting. An item without a row is worth 0.
    const ChipItemRow* row =
        casino.tables.Find<ChipItemRow>([&](const ChipItemRow& each) { return each.itemIndex == gift.item; });
    return row ? row->price : 0;
}

void ReceiveGifts(const DayBegan& event) {
    Account& player = event.account;
    std::vector<int64_t>& friends = player.State<StarFriends>().friends;
    // A negative limit is raised to 0 before the cast, since as a size_t it would become huge and
    // kFriendCount would win. A limit of 2 gives 2 friends, a limit of 5 gives 3.
    const size_t limit = std::min(kFriendCount, static_cast<size_t>(std::max(0, StarFriendLimit(player))));
    if (friends.empty()) {
        for (const Account* bot : Bots(player.casino)) friends.push_back(bot->usn);
        // The bots are taken in the order Bots lists them. Taking the smaller size matters when
        // there are fewer bots than slots: resizing up would append friends numbered 0.
        friends.resize(std::min(friends.size(), limit));
    }
    // Older accounts were given more than their slots hold.
    for (size_t i = limit; i < friends.size(); ++i)
        std::erase(player.casino.accounts.Find(friends[i])->State<StarFriends>().friends, player.usn);
    // Cut only after the loop above, which still needs the surplus entries to take the player off
    // the other side's lists.
    if (friends.size() > limit) friends.resize(limit);
    for (const int64_t usn : friends) {
        Account& star = *player.casino.accounts.Find(usn);
        // The friendship is the bot's too, whose profile counts it; older accounts kept only the player's
        // side.
        std::vector<int64_t>& theirs = star.State<StarFriends>().friends;
        // The check keeps the bond single, as this runs again every day.
        if (std::ranges::count(theirs, player.usn) == 0) theirs.push_back(player.usn);
        // Another player gives of their own accord, from their friends list.
        if (star.State<Profile>().isBot) SendGift(star, player, StarFriends::kSmallGift);
    }
}

void FillStarFriends(Account& account, CLLSGetFollowListAck& page) {
    for (const int64_t usn : account.State<StarFriends>().friends) {
        page.m_FollowListInfo.push_back(
            RecordOf(account, *account.casino.accounts.Find(usn),
                     static_cast<int>(eFRIEND_STATUS::eFRIEND_STATUS_STAR_FRIEND)));
    }
}

void FillStarInbox(Account& account, CLLSGetInboxAck& inbox) {
    for (const GiftMail& gift : account.State<StarFriends>().gifts) {
        MAIL_INFO& mail = inbox.m_MailList.emplace_back();
        // The client sends this number back in its request to collect, and Collect finds the gift
        // by it.
        mail.m_nIndex = gift.index;
        mail.m_sType = static_cast<int16_t>(MAIL_TYPE::eMAIL_TYPE_ATTACHED);
        mail.m_ContentType = static_cast<int16_t>(eMAIL_CONTENT_TYPE::eMAIL_CONTENT_TYPE_STAR_GIFT);
        mail.m_usn_Sender = gift.sender;
        mail.m_szSenderNickName = account.casino.accounts.Find(gift.sender)->State<Profile>().nickname;
        mail.m_tRecvTime = gift.sentAt;
        mail.m_arrItemList.front() = gift.item;
    }
}

CLLSGetStarFriendGiftAllAck Collect(Session& session, const CLLSGetStarFriendGiftAllReq& request) {
    using enum CLLSGetStarFriendGiftAllAck::ResultType;
    BigInteger total;
    // Adding up and removing happen in one pass, with the predicate run once for each gift. A
    // number listed twice in the request therefore still pays once, and numbers that match no gift
    // are passed over.
    std::erase_if(session.account().State<StarFriends>().gifts, [&](const GiftMail& gift) {
        const bool isAsked = std::ranges::count(request.m_MailIndexList, gift.index) > 0;
        if (isAsked) total += ChipsOf(session.casino, gift);
        return isAsked;
    });
    if (total == 0) return Refusal<CLLSGetStarFriendGiftAllAck>(RET_GET_STAR_FRIEND_GIFT_ALL_ACK_ERR_INVAILD);

    session.account().Credit(Currency::Chips, total, "star friends' gifts");
    CLLSGetStarFriendGiftAllAck reply;
    reply.m_iTotalAddMoney = total.ToString();
    return reply;
}

// Each star friend keeps a gift time of its own, so that one starred since the last gift to all can be gifted
// at once. The bots have no use for the chips; a player finds them among the star friends' gifts.
CLLSStarFriendGiftAck GiftAll(Session& session, const CLLSStarFriendGiftReq& request) {
    using enum CLLSStarFriendGiftAck::ResultType;
    StarFriends& stars = session.account().State<StarFriends>();
    // Asked before m_bAll, so a gift to all social friends goes to GiftBuddies too and does not
    // reach the loop below.
    if (request.m_bIsSocialFriend) return GiftBuddies(session, request);
    if (!request.m_bAll) return GiftOne(session, request);

    CLLSStarFriendGiftAck reply;
    reply.m_DayInitTime = NextMidnight(session.casino);
    for (const int64_t usn : stars.friends) {
        auto sent = std::ranges::find(stars.sentGifts, usn, &SentGift::usn);
        // A friend gifted at 15:00 is skipped at 20:00 and can be gifted again from midnight on,
        // as the comparison is strict.
        if (sent != stars.sentGifts.end() && session.casino.now() < sent->nextTime) continue;
        // The iterator is taken anew from insert because growing the vector can invalidate the old
        // one.
        if (sent == stars.sentGifts.end()) sent = stars.sentGifts.insert(sent, {usn, 0});
        sent->nextTime = reply.m_DayInitTime;
        // Bots are listed and get their next time like players, so the client sees them as gifted
        // although no mail is stored for them.
        reply.m_iDayInitFriendList.emplace_back().usn = usn;
        Account* other = session.casino.accounts.Find(usn);
        if (other && !other->State<Profile>().isBot)
            SendGift(session.account(), *other, StarFriends::kSmallGift);
    }
    if (reply.m_iDayInitFriendList.empty())
        return Refusal<CLLSStarFriendGiftAck>(RET_STAR_FRIEND_GIFT_ERR_NOBODY_GIFT);
    return reply;
}

const Handlers kStarFriendsHandlers{
    When<DayBegan>(ReceiveGifts),          Fills<CLLSGetFollowListAck>(FillStarFriends),
    Fills<CLLSGetInboxAck>(FillStarInbox), On<CLLSGetStarFriendGiftAllReq>(Collect),
    On<CLLSStarFriendGiftReq>(GiftAll),
};

}  // namespace

void SendGift(const Account& sender, Account& receiver, int item) {
    StarFriends& stars = receiver.State<StarFriends>();
    // The counter is raised before use, so the first gift is number 1. It is saved with the
    // account and not lowered when gifts are collected, so a number is not given out again.
    // Ordinary mails count from 100000, which keeps the two apart in the one inbox.
    stars.gifts.push_back({++stars.lastMailIndex, sender.usn, item, receiver.casino.now()});
}

}  // namespace standin
