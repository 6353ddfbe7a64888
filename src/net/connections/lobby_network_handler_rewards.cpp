// Rewards that the lobby pays after the window that claimed them stopped waiting. The server has paid all the
// same, so the balance learns of it here, once, and what the claim would have settled is settled; the window
// that asked has told the player nothing, or is gone. A claim asked again before the late answer comes takes
// that answer as its own, and the refusal that follows it is let be.

#include "framework/notifications/push_mgr.h"
#include "framework/utc_timer.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/define/notice_enums.h"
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
#include "ui/gui_controller.h"

namespace {

// As the store's own bonus does.
constexpr int kLateFreeBonusPushSeconds = 7200;

void CreditLateChips(const MoneyText& amount) {
    const BigInteger chips = BigInteger::TryParse(amount).value_or(BigInteger());
    if (chips <= BigInteger(0)) return;
    auto& balance = DB::Account().balance;
    balance.set_value(balance.value() + chips);
    EffectManager::instance()->StartIncreaseEffect(chips, balance.value(), INCREASETYPE::CHIP_TOPBAR);
}

void CreditLateGems(int64_t gems) {
    if (gems <= 0) return;
    auto& gem = DB::Account().gem;
    gem.set_value(gem.value() + gems);
    EffectManager::instance()->StartIncreaseEffect(gems, gem.value(), INCREASETYPE::GEM_SHORT);
}

void OnLateQuestReward(const Ref<CLLSGetUserDailyQuestRewardAck>& ack) {
    if (ack->m_Result == CLLSGetUserDailyQuestRewardAck::ResultType::SUCCESS)
        CreditLateChips(ack->m_iAddRewardMoney);
}

void OnLateAchievementReward(const Ref<CLLSGetUserAchievementsRewardAck>& ack) {
    if (ack->m_Result != CLLSGetUserAchievementsRewardAck::ResultType::SUCCESS) return;
    CreditLateChips(ack->m_iAddRewardMoney);
    CreditLateGems(ack->m_iAddRewardGem);
}

// The wheel has closed without a prize to show: today's spin is spent, with the gestures it counted.
void OnLateDailyWheel(const Ref<CLLSGetDailyBonusAck>& ack) {
    if (ack->m_Result != CLLSGetDailyBonusAck::ResultType::SUCCESS) return;
    AccountSection& account = DB::Account();
    account.dailyBonus.set_value(false);
    for (auto* count : {&account.likeCount, &account.drinkCount, &account.emoticonCount}) count->set_value(0);
    CreditLateChips(ack->m_iAddTotalWheelReward);
}

void OnLateDailyMileage(const Ref<CLLSGetDailyMileageAck>& ack) {
    if (ack->m_Result != CLLSGetDailyMileageAck::ResultType::SUCCESS) return;
    CreditLateChips(ack->m_iMileageMoney);
    if (const auto bar = WINDOW_TopBar::Find()) {
        bar->AddComp(-DB::Account().comp.value());
    } else {
        DB::Account().comp.set_value(BigInteger());
    }
}

void OnLateDailyGem(const Ref<CLLSDailyGemRewardAck>& ack) {
    PopGem::TakeLateClaim(*ack);
}

void OnLateReviewReward(const Ref<CLLSReviewRewardAck>& ack) {
    if (ack->m_Result != CLLSReviewRewardAck::ResultType::SUCCESS) return;
    if (const auto login = DB::Packet().cllsLoginAck.value()) login->m_wGameFlag |= Common::GF_REVIEW_REWARD;
    DB::Account().LastReviewRewardTime.set_value(UTCTimer::instance().serverTime());
    CreditLateGems(ack->m_iGem);
}

void OnLateClanBonus(const Ref<CLLSGuildBonusRecvAck>& ack) {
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
    if (ack->m_Result != CLLSBettingRangeIndexUpdateAck::ResultType::SUCCESS) return;
    if (const auto login = DB::Packet().cllsLoginAck.value())
        login->m_byBettingRangeIndex = ack->m_byBettingRangeIndex;
    CreditLateChips(ack->m_wszUpdateRewardMoney);
}

// The store's free bonus: its countdown starts again, in the store if it is open and on the top bar.
void OnLateFreeStoreBonus(const Ref<CLLSGetFreeStoreBonusAck>& ack) {
    if (ack->m_Result != CLLSGetFreeStoreBonusAck::ResultType::SUCCESS) return;
    DB::Account().freeStoreBonusNextTime.set_value(ack->m_NextTime);
    if (const auto store = GUIController::instance()->GetWindow<WINDOW_BuyChip>(WINDOW_KEY::buy);
        store && store->isActive())
        UTCTimer::instance().AddTicTocCheckCallback({store.get(), &WINDOW_BuyChip::TimeBonusTimer});
    if (const auto bar = WINDOW_TopBar::Find()) bar->RegisterBuyNewIconTimer();
    PushMgr::instance()->SetAndroidNotification(PUSH_ID::FREE_STORE, kLateFreeBonusPushSeconds);
    const BigInteger added = BigInteger::TryParse(ack->m_iAddMoney).value_or(BigInteger());
    auto& review = DB::Game().reviewBalanceCheck;
    if (review.value() > 0 && added > BigInteger(0)) review.set_value(review.value() + added);
    DB::Account().showBuyTutorial.set_value(false);
    if (const auto login = DB::Packet().cllsLoginAck.value())
        login->m_bFreeStoreBonusTutorialCompleted = true;
    CreditLateChips(ack->m_iAddMoney);
}

}  // namespace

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
