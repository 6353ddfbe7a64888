/*
 * Serves the invited-buddies feature: the list, the event's dates and rewards, and daily gifts.
 * The handlers and GiftBuddies reach the list through BuddiesOf, which fills it with bots on first
 * use and returns the stored state itself, so gifts written through it persist there. Rewards are
 * recomputed from the buddies' present number and levels, and the event's dates from the clock. A
 * login schedules the event notice to the lobby.
 */
#include "standin/social/buddies.h"

#include <algorithm>
#include <array>

#include "platform/core/date_time.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/core/handlers.h"
#include "standin/core/session.h"
#include "standin/lobby/daily.h"

namespace standin {
namespace {

constexpr int32_t kDay = 24 * 60 * 60;
constexpr int kFirstDay = 13;
constexpr int kInvitingDays = 2;
constexpr int kEventDays = 3;
// Which of the house's bots, and how many days ago they joined.
constexpr std::array kBuddyBots{6, 7, 8, 9};
// Paired by position with the bots above: bot 6 joined 40 days ago, bot 9 two days ago.
constexpr std::array kDaysAgo{40, 21, 9, 2};
// The steps of the event: buddies brought in, and the levels that they reach.
constexpr std::array kCountSteps{1, 3, 5, 10, 20};
// Must be as long as kCountSteps, because one loop in ListRewards walks both.
constexpr std::array kLevelSteps{10, 30, 50, 100, 150};
constexpr uint8_t kFirstCountType = 1;
constexpr uint8_t kFirstLevelType = 11;

// The flag, not an empty list, decides whether to seed, so it happens once per player. The house
// needs at least ten bots, or at() throws.
Buddies& BuddiesOf(Account& player) {
    Buddies& buddies = player.State<Buddies>();
    if (!std::exchange(buddies.isSeeded, true)) {
        const std::vector<Account*> bots = Bots(player.casino);
        for (size_t i = 0; i < kBuddyBots.size(); ++i)
            buddies.all.push_back(
                {bots.at(kBuddyBots[i])->usn, player.casino.now() - kDaysAgo[i] * kDay, 0, 0});
    }
    return buddies;
}

// Gives the start of the 13th, the event's first day, and not of the 1st.
int32_t StartOfMonth(int year, int month) {
    return static_cast<int32_t>(DateTime(year, month, kFirstDay).unixSeconds());
}

void AnnounceEvent(const LoggedIn& event) {
    if (event.account.State<Profile>().isBot) return;
    Casino& casino = event.account.casino;
    const int64_t usn = event.account.usn;
    // After the login's reply.
    casino.After(1, [&casino, usn] {
        // The session is looked up again by user number, because the player may have left or
        // reconnected during the delay.
        if (Session* lobby = casino.SessionOf(usn, Server::Lobby)) lobby->Send(BuddyEventOf(casino));
    });
}

CLLSSocialFriendInviteListAck ListBuddies(Session& session) {
    CLLSSocialFriendInviteListAck reply;
    for (const Buddies::Buddy& buddy : BuddiesOf(session.account()).all) {
        Account* other = session.casino.accounts.Find(buddy.usn);
        if (!other) continue;
        SOCIAL_FRIEND_INVITE_INFO& info = reply.m_socialFriendInviteList.emplace_back();
        info.usn = buddy.usn;
        info.nickName = other->State<Profile>().nickname;
        info.createTime = buddy.joined;
        // An invented time that stays steady for each buddy: the user number picks 0 to 6 thirds
        // of a day. A remainder of 4 gives 4 * 86,400 / 3 = 115,200 seconds, or 32 hours ago.
        info.loginTime = session.casino.now() - static_cast<int32_t>(buddy.usn % 7) * kDay / 3;
        info.level = static_cast<uint16_t>(other->State<Profile>().level);
        info.socialGiftTime = buddy.nextGiftTime;
        info.socialGiftCount = static_cast<uint8_t>(buddy.giftCount);
    }
    return reply;
}

// Count steps are reported with a 0, level steps with the number of buddies who reached them. Four
// buddies at levels 8, 12, 35 and 60 give types 1 and 2 for the count, then type 11 with 3, type
// 12 with 2 and type 13 with 1.
CLLSSocialFriendInviteEventRewardListAck ListRewards(Session& session) {
    CLLSSocialFriendInviteEventRewardListAck reply;
    std::vector<int> levels;
    for (const Buddies::Buddy& buddy : BuddiesOf(session.account()).all) {
        if (Account* other = session.casino.accounts.Find(buddy.usn))
            levels.push_back(other->State<Profile>().level);
    }
    for (size_t step = 0; step < kCountSteps.size(); ++step) {
        if (static_cast<int>(levels.size()) >= kCountSteps[step])
            reply.m_eventRewardList.push_back({static_cast<uint8_t>(kFirstCountType + step), 0});
        const auto reached =
            std::ranges::count_if(levels, [&](int level) { return level >= kLevelSteps[step]; });
        if (reached > 0)
            reply.m_eventRewardList.push_back(
                {static_cast<uint8_t>(kFirstLevelType + step), static_cast<int32_t>(reached)});
    }
    return reply;
}

const Handlers kBuddiesHandlers{
    When<LoggedIn>(AnnounceEvent),
    On<CLLSSocialFriendInviteListReq>(ListBuddies),
    On<CLLSSocialFriendInviteEventRewardListReq>(ListRewards),
};

}  // namespace

CLLSSocialFriendInviteEventTimeNt BuddyEventOf(Casino& casino) {
    const DateTime now = DateTime::FromUnixSeconds(casino.now());
    int year = now.year(), month = now.month();
    // From the start of the 16th the next month's event is meant; before the 13th it is this
    // month's, still to come. On 20 December, 12 % 12 + 1 gives January, and the year moves on.
    if (casino.now() >= StartOfMonth(year, month) + kEventDays * kDay) {
        month = month % 12 + 1;
        if (month == 1) ++year;
    }
    CLLSSocialFriendInviteEventTimeNt event;
    event.eventStartTime = StartOfMonth(year, month);
    // One second is taken off because the end is the last second that still counts, not the
    // midnight after it.
    event.inviteEndTime = event.eventStartTime + kInvitingDays * kDay - 1;
    event.eventEndTime = event.eventStartTime + kEventDays * kDay - 1;
    return event;
}

// Each buddy can get one gift a day and 30 in all, as giftCount is not reset here. A single gift
// is refused for an unknown buddy first, then for a full count, then for coming too early, so a
// buddy at 30 is reported as full even on the day of the last gift.
CLLSStarFriendGiftAck GiftBuddies(Session& session, const CLLSStarFriendGiftReq& request) {
    using enum CLLSStarFriendGiftAck::ResultType;
    const int32_t now = session.casino.now();
    std::vector<Buddies::Buddy>& buddies = BuddiesOf(session.account()).all;
    CLLSStarFriendGiftAck reply;
    reply.m_DayInitTime = NextMidnight(session.casino);
    // Checks nothing itself: both callers test the count and the time first. It reads
    // m_DayInitTime, so that must be set beforehand.
    const auto give = [&](Buddies::Buddy& buddy) {
        ++buddy.giftCount;
        buddy.nextGiftTime = reply.m_DayInitTime;
        reply.m_iDayInitFriendList.push_back({buddy.usn, static_cast<uint8_t>(buddy.giftCount)});
    };
    if (request.m_bAll) {
        for (Buddies::Buddy& buddy : buddies) {
            if (buddy.giftCount < Buddies::kMostGifts && now >= buddy.nextGiftTime) give(buddy);
        }
        // Buddies who cannot have a gift are passed over silently; the request fails only if
        // nobody got one, and then nothing has changed.
        if (reply.m_iDayInitFriendList.empty())
            return Refusal<CLLSStarFriendGiftAck>(RET_STAR_FRIEND_GIFT_ERR_NOBODY_GIFT);
        return reply;
    }
    const auto buddy = std::ranges::find(buddies, request.m_i64Usn, &Buddies::Buddy::usn);
    if (buddy == buddies.end())
        return Refusal<CLLSStarFriendGiftAck>(RET_STAR_FRIEND_GIFT_ERR_NOT_SOCIAL_FRIEND);
    if (buddy->giftCount >= Buddies::kMostGifts)
        return Refusal<CLLSStarFriendGiftAck>(RET_STAR_FRIEND_GIFT_ERR_GIFT_OVER);
    if (now < buddy->nextGiftTime)
        return Refusal<CLLSStarFriendGiftAck>(RET_STAR_FRIEND_GIFT_ERR_NOT_GIFT_TIME);
    give(*buddy);
    return reply;
}

}  // namespace standin
