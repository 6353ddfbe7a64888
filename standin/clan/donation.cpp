// Donations to the clan bank: chips and gems, each up to what the clan's level takes, once a waiting period.
#include "net/lobby/clan_rewards.h"
#include "net/records/clan_codes.h"
#include "platform/core/big_integer.h"
#include "platform/core/parse.h"
#include "standin/clan/clans.h"
#include "standin/clan/talk.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

// Brings gems and chips to one unit, so that the bank and the contributions each need a single
// figure.
constexpr int kPointsAGem = 100000;
// Within a day, so that the countdown, which shows no days, tells it whole.
constexpr int kWaitSeconds = 23 * 3600;
constexpr int kDonationInvalid = static_cast<int>(GR_TYPE::GR_TYPE_INVALID);
constexpr int kDonationNotMember = static_cast<int>(GR_TYPE::GR_TYPE_NOT_GUILD_MEMBER);
constexpr int kTopLevel = static_cast<int>(GR_TYPE::GR_TYPE_MAX_GUILD_LEVEL);
constexpr int kTooSoon = static_cast<int>(GR_TYPE::GR_TYPE_TIME_OVER);

// Reads other columns of the same table that gives the clan levels, so both agree on what a level
// is.
struct DonationRow {
    static constexpr std::string_view kTable = "Clan";
    int Level = 0;
    int64_t Donate_MaxChip = 0;
    int Donate_MaxGem = 0;
    JSON_FIELDS(Level, Donate_MaxChip, Donate_MaxGem)
};

// Checks run from the clan to the waiting time to the amounts, and the first that fails sets the
// result. No balance or record changes until all have passed.
CLLSGuildDonationAck Donate(Session& session, const CLLSGuildDonationReq& request) {
    CLLSGuildDonationAck reply;
    Account& account = session.account();
    Account* founder = FounderOf(session.casino, account.State<ClanMembership>().clan);
    if (!founder) {
        reply.m_Result = kDonationNotMember;
        return reply;
    }
    FoundedClan& clan = founder->State<FoundedClan>();
    // The level before the donation: it picks the limits and is later handed to OnDonated for
    // comparison.
    const int level = Describe(session.casino, clan).m_nGuildLevel;
    const auto& rows = session.casino.tables.Rows<DonationRow>();
    const DonationRow* row = nullptr;
    for (const DonationRow& candidate : rows)
        if (candidate.Level == level) row = &candidate;
    ClanRole& role = account.State<ClanRole>();
    // An empty field means no chips, so gems can be given alone. Text that is not a number leaves
    // this without a value and is refused with the amounts below.
    const std::optional<int64_t> chips = TryParseInt64(request.m_szChips.empty() ? "0" : request.m_szChips);
    // Counts on levels numbered from 1 without gaps: with ten rows, level 10 is the top and takes
    // no more. A level without a row is answered the same way.
    if (!row || level >= static_cast<int>(rows.size())) {
        reply.m_Result = kTopLevel;
    } else if (role.nextDonation > session.casino.now()) {
        reply.m_Result = kTooSoon;
    } else if (!chips || *chips < 0 || *chips > row->Donate_MaxChip || request.m_i64Gems < 0 ||
               request.m_i64Gems > row->Donate_MaxGem || (*chips == 0 && request.m_i64Gems == 0) ||
               account.Balance() < BigInteger(*chips) ||
               account.Balance(Currency::Gems) < BigInteger(request.m_i64Gems)) {
        // Covers negative amounts, amounts above the level's limit, a donation of nothing at all,
        // and more than the player has.
        reply.m_Result = kDonationInvalid;
    } else {
        if (!account.Debit(Currency::Chips, BigInteger(*chips), "a clan donation") ||
            !account.Debit(Currency::Gems, BigInteger(request.m_i64Gems), "a clan donation")) {
            reply.m_Result = kDonationInvalid;
            return reply;
        }
        // 2,000,000 chips and 3 gems make 2,000,000 + 3 * 100,000 = 2,300,000.
        const BigInteger total = BigInteger(*chips) + BigInteger(request.m_i64Gems) * BigInteger(kPointsAGem);
        clan.bank = (BigInteger::Parse(clan.bank) + total).ToString();
        // Must follow the change to the bank, since the second level is worked out from the new
        // amount.
        OnDonated(session.casino, account, level, Describe(session.casino, clan).m_nGuildLevel, total);
        role.contributed = (BigInteger::Parse(role.contributed) + total).ToString();
        // The wait belongs to the member's role, so each member has their own.
        role.nextDonation = session.casino.now() + kWaitSeconds;
        reply.m_szChips = std::to_string(*chips);
        reply.m_i64Gems = request.m_i64Gems;
        reply.m_szTotalDonation = total.ToString();
        reply.m_nDonationInitTime = role.nextDonation;
    }
    return reply;
}

const Handlers kDonationHandlers{
    On<CLLSGuildDonationReq>(Donate),
};

}  // namespace
}  // namespace standin
