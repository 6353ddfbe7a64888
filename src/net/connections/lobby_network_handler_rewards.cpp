// Rewards that the lobby pays after the window that claimed them stopped waiting. The server has paid all the
// same, so the balance learns of it here, once, and what the claim would have settled is settled; the window
// that asked has told the player nothing, or is gone. A claim asked again before the late answer comes takes
// that answer as its own, and the refusal that follows it is let be.

#include "clan/bonus/window_clan_bonus.h"
#include "framework/utc_timer.h"
#include "hud/missions/window_quest.h"
#include "hud/window_top_bar.h"
#include "lobby/daily/window_wheel.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "net/connections/lobby_network_handler.h"
#include "net/connections/server_connection.h"
#include "net/lobby/account.h"
#include "net/lobby/buddies.h"
#include "net/lobby/clan_rewards.h"
#include "net/lobby/quests.h"
#include "net/lobby/rewards.h"
#include "net/lobby/slots.h"
#include "net/records/common.h"
#include "shop/store/window_buy_chip.h"
#include "ui/effects/effect_manager.h"
#include "ui/effects/pop_gem.h"

namespace {

// An amount that does not parse counts as zero, and zero or less returns before the balance or an
// effect is touched, so callers may pass the reply's text unchecked.
void CreditLateChips(const MoneyText& amount) {
    const BigInteger chips = BigInteger::TryParse(amount).value_or(BigInteger());
    if (chips <= BigInteger(0)) return;
    auto& balance = DB::Account().balance;
    // The balance is set before the effect starts, because the effect is also given the new total:
    // a balance of 500 and a late 200 hand it 200 and 700.
    balance.set_value(balance.value() + chips);
    EffectManager::instance()->StartIncreaseEffect(chips, balance.value(), INCREASETYPE::CHIP_TOPBAR);
}

// Zero gems, as in a reply that pays chips alone, change nothing and start no effect.
void CreditLateGems(int64_t gems) {
    if (gems <= 0) return;
    auto& gem = DB::Account().gem;
    gem.set_value(gem.value() + gems);
    EffectManager::instance()->StartIncreaseEffect(gems, gem.value(), INCREASETYPE::GEM_SHORT);
}

void OnLateQuestReward(const Ref<CLLSGetUserDailyQuestRewardAck>& ack) {
    // The window takes the reply whatever its result, so a late refusal reaches it too; only the
    // chips depend on success.
    WINDOW_Quest::TakeLateClaim(*ack);
    if (ack->m_Result == CLLSGetUserDailyQuestRewardAck::ResultType::SUCCESS)
        CreditLateChips(ack->m_iAddRewardMoney);
}

void OnLateAchievementReward(const Ref<CLLSGetUserAchievementsRewardAck>& ack) {
    // Comes before the check of the result, since the window has to hear of a failed claim as
    // well.
    WINDOW_Quest::TakeLateStarClaim(*ack);
    if (ack->m_Result != CLLSGetUserAchievementsRewardAck::ResultType::SUCCESS) return;
    CreditLateChips(ack->m_iAddRewardMoney);
    CreditLateGems(ack->m_iAddRewardGem);
}

// Changes no balance itself: the whole reply goes to the window, failed or not. Before adding a
// credit here, check what TakeLateSpin already does with it, or the reward could be paid twice.
void OnLateDailyWheel(const Ref<CLLSGetDailyBonusAck>& ack) {
    WINDOW_Wheel::TakeLateSpin(*ack);
}

void OnLateDailyMileage(const Ref<CLLSGetDailyMileageAck>& ack) {
    if (ack->m_Result != CLLSGetDailyMileageAck::ResultType::SUCCESS) return;
    CreditLateChips(ack->m_iMileageMoney);
    // The bar is given a change and not a total, so a comp of 120 is passed as -120. Without a bar
    // the stored value is set to zero directly, so the reset does not depend on that window being
    // there.
    if (const auto bar = WINDOW_TopBar::Find()) {
        bar->AddComp(-DB::Account().comp.value());
    } else {
        DB::Account().comp.set_value(BigInteger());
    }
}

void OnLateDailyGem(const Ref<CLLSDailyGemRewardAck>& ack) {
    PopGem::TakeLateClaim(ack->m_Result == CLLSDailyGemRewardAck::ResultType::SUCCESS, ack->m_iRewardGem);
}

void OnLateReviewReward(const Ref<CLLSReviewRewardAck>& ack) {
    if (ack->m_Result != CLLSReviewRewardAck::ResultType::SUCCESS) return;
    // The flag is added with an OR, which leaves the other bits of m_wGameFlag as they were. With
    // no login reply held, only this step is skipped; the time and the gems are still settled.
    if (const auto login = DB::Packet().cllsLoginAck.value()) login->m_wGameFlag |= Common::GF_REVIEW_REWARD;
    DB::Account().LastReviewRewardTime.set_value(UTCTimer::instance().serverTime());
    CreditLateGems(ack->m_iGem);
}

void OnLateClanBonus(const Ref<CLLSGuildBonusRecvAck>& ack) {
    WINDOW_Clan_Bonus::TakeLateCollection(*ack);
    // The result is a plain number here, with 0 for success, where the other replies compare with
    // an enum.
    if (ack->m_Result == 0) CreditLateChips(ack->m_wszRewardMoney);
}

void OnLateStarFriendGifts(const Ref<CLLSGetStarFriendGiftAllAck>& ack) {
    if (ack->m_Result == CLLSGetStarFriendGiftAllAck::ResultType::SUCCESS)
        CreditLateChips(ack->m_iTotalAddMoney);
}

void OnLateTournamentPrize(const Ref<CLLSGetSlotTournamentRewardAck>& ack) {
    if (ack->m_Result == CLLSGetSlotTournamentRewardAck::ResultType::SUCCESS)
        CreditLateChips(ack->m_iResultMoney);
}

// The level's bonus: the higher bets it opens are the player's too.
void OnLateLevelBonus(const Ref<CLLSBettingRangeIndexUpdateAck>& ack) {
    // A refusal returns before the index is copied, so the range of bets stays as it was.
    if (ack->m_Result != CLLSBettingRangeIndexUpdateAck::ResultType::SUCCESS) return;
    // The index goes into the login reply that is still held, replacing the one from login.
    // Without such a reply the chips are credited all the same.
    if (const auto login = DB::Packet().cllsLoginAck.value())
        login->m_byBettingRangeIndex = ack->m_byBettingRangeIndex;
    CreditLateChips(ack->m_wszUpdateRewardMoney);
}

void OnLateFreeStoreBonus(const Ref<CLLSGetFreeStoreBonusAck>& ack) {
    WINDOW_BuyChip::TakeLateTimeBonus(*ack);
}

}  // namespace

// A taker runs only for a reply that is still owed: the connection counts one when a request that
// was sent ends its wait unanswered, and forgets the count when the connection goes. A reply type
// without a taker is not counted, so its late reply is logged as one that nobody takes and no
// reward is credited.
void LobbyNetworkHandler::RegisterLateRewardEvents(ServerConnection& server) {
    server.AddLateReplyEvent<CLLSGetUserDailyQuestRewardAck>(&OnLateQuestReward);
    server.AddLateReplyEvent<CLLSGetUserAchievementsRewardAck>(&OnLateAchievementReward);
    server.AddLateReplyEvent<CLLSGetDailyBonusAck>(&OnLateDailyWheel);
    server.AddLateReplyEvent<CLLSGetDailyMileageAck>(&OnLateDailyMileage);
    server.AddLateReplyEvent<CLLSDailyGemRewardAck>(&OnLateDailyGem);
    server.AddLateReplyEvent<CLLSReviewRewardAck>(&OnLateReviewReward);
    server.AddLateReplyEvent<CLLSGuildBonusRecvAck>(&OnLateClanBonus);
    server.AddLateReplyEvent<CLLSGetStarFriendGiftAllAck>(&OnLateStarFriendGifts);
    server.AddLateReplyEvent<CLLSGetFreeStoreBonusAck>(&OnLateFreeStoreBonus);
    server.AddLateReplyEvent<CLLSGetSlotTournamentRewardAck>(&OnLateTournamentPrize);
    server.AddLateReplyEvent<CLLSBettingRangeIndexUpdateAck>(&OnLateLevelBonus);
}
