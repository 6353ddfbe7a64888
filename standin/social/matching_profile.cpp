/*
 * Keeps what a player says of himself and of whom he wants to meet, and decides from it who may be
 * paired. Seasoned accounts get a ready profile from Describe, the two save handlers replace one
 * half of it each, and Wants compares the halves of two accounts. Ages are not stored: they follow
 * from the year of birth and the casino's clock, so they rise with each new year.
 */
#include "standin/social/matching_profile.h"

#include "net/lobby/matching.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "platform/core/date_time.h"
#include "standin/account/profile.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr int kFirstYear = 1900;
constexpr int kYoungest = 12;
constexpr int kOldest = 70;
constexpr int kBoth = 3;

struct CoupleRow {
    static constexpr std::string_view kTable = "CoupleSlots_GameTable";
    int index = 0;
    JSON_FIELDS(index)
};

int ThisYear(Casino& casino) {
    return DateTime::FromUnixSeconds(casino.now()).year();
}

// Seasoned players have said who they are: the house's are men and women as their avatars are, by turns where
// the name does not tell, of 19 to 58, and the others men of 30. All of them would meet anybody.
void Describe(const AccountSeasoned& event) {
    Account& account = event.account;
    MatchingProfile& profile = account.State<MatchingProfile>();
    const bool isBot = account.State<Profile>().isBot;
    // The seed follows from the account number, so a bot gets the same answers whenever it is
    // described in the same year. Number 1047 gives 47 less 40, so 7: gender 2 if the event names
    // none, and an age of 19 + 7 = 26. The fixed 11 gives the others their 30.
    const int seed = isBot ? static_cast<int>(account.usn % 40) : 11;
    profile.gender = event.gender != 0 ? event.gender : isBot ? 1 + seed % 2 : 1;
    profile.yearOfBirth = ThisYear(account.casino) - 19 - seed;
    profile.targetGender = kBoth;
    profile.targetMinAge = kYoungest;
    profile.targetMaxAge = kOldest;
}

// The couple machine and the recommended one change daily. The game moves the couple machine on to the next
// row when the day changes and keeps the recommendation of its login, so the recommendation is the row
// before the couple machine's, which that does not reach for days.
void FillLoginOfMatchingProfile(Account& account, CLLSLoginAck& reply) {
    const auto& rows = account.casino.tables.Rows<CoupleRow>();
    if (rows.empty()) return;
    const size_t day = account.casino.now() / Common::ONE_DAY;
    // With 5 rows on day 12 the couple machine is row 2 and the recommended one is row (12 + 4) %
    // 5 = 1. Adding the size less one, instead of subtracting one, keeps the unsigned sum from
    // wrapping on day 0. A table of a single row gives the same machine for both.
    reply.m_bySlotMatchingIndex = rows[day % rows.size()].index;
    reply.m_bySlotRecommendIndex = rows[(day + rows.size() - 1) % rows.size()].index;
}

void FillProfile(Account& account, CLLSGetSlotMatchingProfileInfoAck& reply) {
    const MatchingProfile& profile = account.State<MatchingProfile>();
    reply.m_MatchingInfo.m_byGender = static_cast<uint8_t>(profile.gender);
    reply.m_MatchingInfo.m_sYearofBirth = static_cast<uint16_t>(profile.yearOfBirth);
    reply.m_MatchingInfo.m_byTargetGender = static_cast<uint8_t>(profile.targetGender);
    reply.m_MatchingInfo.m_byTargetMinYear = static_cast<uint8_t>(profile.targetMinAge);
    reply.m_MatchingInfo.m_byTargetMaxYear = static_cast<uint8_t>(profile.targetMaxAge);
}

CLLSUpdateSlotMatchingProfileInfoAck SaveWho(Session& session,
                                             const CLLSUpdateSlotMatchingProfileInfoReq& request) {
    using Reply = CLLSUpdateSlotMatchingProfileInfoAck;
    // The current year itself is accepted and gives an age of 0. A young age is no reason to
    // refuse here; it is MayBePaired that keeps such an account from being paired.
    const int year = request.m_sYearofBirth;
    if (request.m_byGender < 1 || request.m_byGender > 2 || year < kFirstYear ||
        year > ThisYear(session.casino))
        return Refusal<Reply>(Reply::ResultType::RET_UPDATE_SLOT_MATCHING_PROFILE_INFO_INVALID);
    MatchingProfile& profile = session.account().State<MatchingProfile>();
    profile.gender = request.m_byGender;
    profile.yearOfBirth = year;
    return {};
}

CLLSUpdateSlotMatchingInfoAck SaveWhom(Session& session, const CLLSUpdateSlotMatchingInfoReq& request) {
    using Reply = CLLSUpdateSlotMatchingInfoAck;
    // The limits are ages although the fields speak of years. Equal limits are allowed and ask for
    // one age only. All checks come before the profile is touched, so a refused request leaves the
    // old wishes whole.
    const int least = request.m_byTargetMinYear;
    const int most = request.m_byTargetMaxYear;
    if (request.m_byTargetGender < 1 || request.m_byTargetGender > kBoth || least < kYoungest ||
        most > kOldest || least > most)
        return Refusal<Reply>(Reply::ResultType::RET_UPDATE_SLOT_MATCHING_INFO_INVALID);
    MatchingProfile& profile = session.account().State<MatchingProfile>();
    profile.targetGender = request.m_byTargetGender;
    profile.targetMinAge = least;
    profile.targetMaxAge = most;
    return {};
}

const Handlers kMatchingProfileHandlers{
    When<AccountSeasoned>(Describe),
    Fills<CLLSLoginAck>(FillLoginOfMatchingProfile),
    Fills<CLLSGetSlotMatchingProfileInfoAck>(FillProfile),
    On<CLLSGetSlotMatchingProfileInfoReq>(DescribeAccount<CLLSGetSlotMatchingProfileInfoAck>),
    On<CLLSUpdateSlotMatchingProfileInfoReq>(SaveWho),
    On<CLLSUpdateSlotMatchingInfoReq>(SaveWhom),
};

}  // namespace

int AgeOf(Account& account) {
    // Only the years are subtracted, so someone born in December 2000 counts as 20 from the first
    // day of 2020. The test for 0 keeps an unsaid year from giving an age of some two thousand,
    // which would pass as adult.
    const int year = account.State<MatchingProfile>().yearOfBirth;
    return year == 0 ? 0 : ThisYear(account.casino) - year;
}

bool MayBePaired(Account& account) {
    // An account that has not said its year has the age 0 and so fails here too.
    return AgeOf(account) >= MatchingProfile::kAdult;
}

bool Wants(Account& seeker, Account& other) {
    // This comes before the wishes because the lowest age a seeker may ask for is 12, below the
    // adult age. The answer holds for one direction only; a mutual match needs a second call with
    // the accounts swapped.
    if (!MayBePaired(seeker) || !MayBePaired(other)) return false;
    const MatchingProfile& wish = seeker.State<MatchingProfile>();
    const int gender = other.State<MatchingProfile>().gender;
    const bool genderFits =
        wish.targetGender == 0 || wish.targetGender == kBoth || wish.targetGender == gender;
    const int age = AgeOf(other);
    // A limit of 0 was not set and leaves its side open: 0 and 30 accept any adult up to 30, both
    // ends included.
    const bool ageFits = (wish.targetMinAge == 0 || age >= wish.targetMinAge) &&
                         (wish.targetMaxAge == 0 || age <= wish.targetMaxAge);
    return genderFits && ageFits;
}

}  // namespace standin
