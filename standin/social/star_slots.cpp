/*
 * Sells star-friend slots for gems, one step at a time, and works out how many star friends an
 * account may have. Buy stores just the index of the last step; StarFriendLimit later turns that
 * index back into a number of slots and adds what the tier grants.
 */
#include "net/lobby/friends.h"
#include "net/lobby/session.h"
#include "standin/account/profile.h"
#include "standin/core/handlers.h"
#include "standin/social/star_friends.h"

namespace standin {
namespace {

using SlotsReply = CLLSIncreaseMaxStarFriendCountByGemAck;

// The money_type of the steps that Buy accepts; a row with another one is refused.
constexpr int kGems = 2;

// The steps of star-friend slots that can be bought, one after the other.
struct StarSlotRow {
    static constexpr std::string_view kTable = "SratFriend_buy";

    int index = 0;
    int count_total = 0;
    int money_type = 0;
    BigInteger price;

    JSON_FIELDS(index, count_total, money_type, price)
};

struct StarSlots {
    static constexpr std::string_view kName = "starSlots";

    int bought = 0;  // the index of the last step bought

    JSON_FIELDS(bought)
};

struct TierStarsRow {
    static constexpr std::string_view kTable = "TierTable";

    int tier_level = 0;
    int starFriends = 0;

    JSON_FIELDS(tier_level, starFriends)
};

void FillLoginOfStarSlots(Account& account, CLLSLoginAck& reply) {
    reply.m_nGemFriendMaxIndex = account.State<StarSlots>().bought;
}

SlotsReply Buy(Session& session, const CLLSIncreaseMaxStarFriendCountByGemReq& request) {
    Account& account = session.account();
    StarSlots& slots = account.State<StarSlots>();
    const StarSlotRow* row = session.casino.tables.Find<StarSlotRow>(
        [&](const StarSlotRow& each) { return each.index == request.m_nGemFriendMaxIndex; });
    // With a step already bought, a missing row is taken to mean that the last one has been
    // reached; without one, the request itself is invalid.
    if (!row)
        return Refusal<SlotsReply>(slots.bought > 0 ? SlotsReply::ResultType::RET_OVER_MAX_STAR_FRIEND
                                                    : SlotsReply::ResultType::RET_INVALID);
    // Steps cannot be skipped or bought twice: after step 2 only step 3 is accepted.
    if (row->index != slots.bought + 1 || row->money_type != kGems)
        return Refusal<SlotsReply>(SlotsReply::ResultType::RET_INVALID);
    // The debit comes before the step is recorded, so an account with too few gems keeps its old
    // limit.
    if (!account.Debit(Currency::Gems, row->price, "star-friend slot"))
        return Refusal<SlotsReply>(SlotsReply::ResultType::RET_NOT_ENOUGH_GEM);
    slots.bought = row->index;
    SlotsReply reply;
    reply.m_i64UseGem = row->price.ToInt64();
    return reply;
}

const Handlers kStarSlotsHandlers{
    Fills<CLLSLoginAck>(FillLoginOfStarSlots),
    On<CLLSIncreaseMaxStarFriendCountByGemReq>(Buy),
};

}  // namespace

int StarFriendLimit(Account& account) {
    Tables& tables = account.casino.tables;
    const TierStarsRow* tier =
        tables.Find<TierStarsRow>([level = account.State<Profile>().tier](const TierStarsRow& each) {
            return each.tier_level == level;
        });
    const StarSlotRow* bought = tables.Find<StarSlotRow>(
        [index = account.State<StarSlots>().bought](const StarSlotRow& each) { return each.index == index; });
    // The count of the last step stands for all steps up to it; earlier rows are not added. A tier
    // with 2 star friends and a last step with a count_total of 3 give 5. A missing row on either
    // side adds 0.
    return (tier ? tier->starFriends : 0) + (bought ? bought->count_total : 0);
}

}  // namespace standin
