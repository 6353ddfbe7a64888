/*
 * Runs a player's daily round of rewards: when a day begins, the wheel and the exchange of comps
 * come due, and each can be taken once. BeginDay sets the flags in the account's DailyRewards and
 * raises DayBegan for other areas; SpinWheel and ChangeMileage test and clear those flags before
 * they pay. FillDailyInfo reports the same state to the client. A login begins a day only in a
 * casino for which KeepDays was called.
 */
#include "standin/lobby/daily.h"

#include "net/lobby/account.h"
#include "net/lobby/rewards.h"
#include "net/records/common.h"
#include "platform/core/parse.h"
#include "standin/account/profile.h"
#include "standin/account/tutorials.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

// By sector, from 1.
constexpr std::array kWheelPrizes{10'000'000, 200'000,   1'000'000, 5'000'000, 800'000,   2'000'000,
                                  400'000,    1'000'000, 5'000'000, 800'000,   2'000'000, 1'000'000};
constexpr int kChipsPerGesture = 1000;
// Applies to likes, drinks and emoticons separately, so the three together add at most 300,000
// chips before the tier's percentage.
constexpr int kMostRewardedGestures = 100;
constexpr int kMileageTutorialChips = 100'000;

struct TierBonusRow {
    static constexpr std::string_view kTable = "TierTable";

    int tier_level = 0;
    std::string _dailyBonus;

    JSON_FIELDS(tier_level, _dailyBonus)
};

// Held in the casino's state, not an account's, so one call of KeepDays switches it on for all
// players.
struct Days {
    bool areKept = false;
};

// The division drops the time of day, so two moments can be compared by day alone.
int Today(const Casino& casino) {
    return casino.now() / Common::ONE_DAY;
}

// A second login on the same day changes nothing, and neither does one after the clock was set
// back. An account that never had a day holds 0 and so starts one at its first login.
void BeginNewDay(const LoggedIn& event) {
    Account& account = event.account;
    if (account.casino.State<Days>().areKept && account.State<DailyRewards>().day < Today(account.casino))
        BeginDay(account);
}

void FillDailyInfo(Account& account, CLLSGetUserDailyInfoAck& reply) {
    const DailyRewards& rewards = account.State<DailyRewards>();
    reply.m_bDailyBonus = rewards.isBonusDue;
    reply.m_bDailyMileage = rewards.isMileageDue;
    reply.m_nLikeCount = rewards.likes;
    reply.m_nDrinkCount = rewards.drinks;
    reply.m_nEmoticonCount = rewards.emoticons;

    const int32_t midnight = NextMidnight(account.casino);
    reply.m_tNextDailyBonusTime = midnight;
    reply.m_tQuestResetNextTime = midnight;
    reply.m_tAdsNextTime = midnight;
}

// A tier without a row in the table gets 100, which leaves the sum as it is.
int BonusPercent(Account& account) {
    const TierBonusRow* row = account.casino.tables.Find<TierBonusRow>(
        [tier = account.State<Profile>().tier](const TierBonusRow& each) { return each.tier_level == tier; });
    return row ? ParseInt(row->_dailyBonus) : 100;
}

CLLSGetDailyBonusAck SpinWheel(Session& session) {
    Account& account = session.account();
    DailyRewards& rewards = account.State<DailyRewards>();
    // Testing and clearing in one step means that a repeated request is refused. A refusal returns
    // before the gestures are touched, so they stay for the next bonus.
    if (!std::exchange(rewards.isBonusDue, false))
        return Refusal<CLLSGetDailyBonusAck>(
            CLLSGetDailyBonusAck::ResultType::RET_GET_DAILY_BONUS_ERR_INVALID);

    const int sector = session.casino.random.Range(0, static_cast<int>(kWheelPrizes.size()));
    BigInteger sum = kWheelPrizes[sector];
    // The exchange empties each count, and what lies above the limit is lost. 150 likes and 20
    // drinks add 100,000 + 20,000 = 120,000 chips.
    for (int* count : {&rewards.likes, &rewards.drinks, &rewards.emoticons})
        sum += std::min(std::exchange(*count, 0), kMostRewardedGestures) * kChipsPerGesture;
    // Multiplied before it is divided, so that only the final result is rounded. A prize of
    // 200,000 with 120,000 from gestures at 150 percent gives 320,000 * 150 / 100 = 480,000.
    const BigInteger total = sum * BonusPercent(account) / 100;
    account.Credit(Currency::Chips, total, "daily wheel");

    CLLSGetDailyBonusAck reply;
    reply.m_sWheelRewardNo = sector + 1;
    // The bare prize of the sector, without gestures or percentage; only the total below is what
    // was credited.
    reply.m_iAddWheelReward = std::to_string(kWheelPrizes[sector]);
    reply.m_iAddTotalWheelReward = total.ToString();
    return reply;
}

// The flag is set in the same step that reads it, so the tutorial's chips are paid once per
// account.
void RewardFirstMileage(Session& session) {
    if (std::exchange(session.account().State<Tutorials>().mileage, true)) return;
    session.account().Credit(Currency::Chips, kMileageTutorialChips, "tutorial");
    CLLSTutorialRewardRq reward;
    reward.byTutorialType = Common::TUTORIAL_TYPE_MILEAGEREWARD;
    reward.m_iRewardMoney = std::to_string(kMileageTutorialChips);
    session.Send(reward);
}

// A comp becomes a chip.
void ChangeMileage(Session& session) {
    using enum CLLSGetDailyMileageAck::ResultType;
    Account& account = session.account();
    if (!std::exchange(account.State<DailyRewards>().isMileageDue, false))
        return session.Send(Refusal<CLLSGetDailyMileageAck>(RET_GET_DAILY_MILEAGE_ERR_INVALID));

    // Read before the balance is set to 0, since both the credit and the reply need the old
    // amount.
    const BigInteger comps = account.Balance(Currency::Comps);
    account.SetBalance(Currency::Comps, 0, "daily mileage");
    account.Credit(Currency::Chips, comps, "daily mileage");
    CLLSGetDailyMileageAck reply;
    reply.m_iMileageMoney = comps.ToString();
    session.Send(reply);
    // Comes after the reply, so the client gets the answer to its request before the tutorial's
    // message.
    RewardFirstMileage(session);
}

const Handlers kDailyHandlers{
    When<LoggedIn>(BeginNewDay),
    Fills<CLLSGetUserDailyInfoAck>(FillDailyInfo),
    On<CLLSGetUserDailyInfoReq>(DescribeAccount<CLLSGetUserDailyInfoAck>),
    On<CLLSGetDailyBonusReq>(SpinWheel),
    On<CLLSGetDailyMileageReq>(ChangeMileage),
};

}  // namespace

// Unused rewards do not pile up: a flag that is still set just stays set. The gesture counts are
// left alone, as they run from one spin to the next and not by day. The event is raised last, so
// its listeners find the new day already in place.
void BeginDay(Account& account) {
    DailyRewards& rewards = account.State<DailyRewards>();
    rewards.day = Today(account.casino);
    rewards.isBonusDue = true;
    rewards.isMileageDue = account.Balance(Currency::Comps) > 0;
    Raise(DayBegan{account});
}

void KeepDays(Casino& casino) {
    casino.State<Days>().areKept = true;
}

// At the very moment of midnight this gives the following one, a full day ahead.
int32_t NextMidnight(const Casino& casino) {
    return (Today(casino) + 1) * Common::ONE_DAY;
}

}  // namespace standin
