#include "framework/jobs/job.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/tables/progress_records.h"
#include "net/records/account_records.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/table_manager.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"

using C = BaccaratGameController;

namespace {

constexpr float kToBasket = 0.15f;
constexpr float kStagger = 0.05f;
constexpr float kLevelUpWait = 4;

// Sends a card to the basket; it is destroyed when it lands.
void ToBasket(BaccaratGameController& ct, Handle<BaccaratCard> card, float delay) {
    if (!card) return;
    card->isDelete = true;
    card->AddPosition(ct.basketCardPoint->position(), kToBasket);
    card->Play(delay);
}

// A hand's cards go third first, then first and second; gives when the last starts.
float SweepHand(BaccaratGameController& ct, uint8_t hand, float start) {
    const std::vector<Handle<BaccaratCard>> cards = ct.playCards.at(hand);
    float at = start;
    if (cards.size() > 2) {
        ToBasket(ct, cards[2], at);
        at += kStagger;
    }
    for (size_t i = 0; i < std::min<size_t>(cards.size(), 2); ++i) {
        ToBasket(ct, cards[i], at);
        if (i + 1 < std::min<size_t>(cards.size(), 2)) at += kStagger;
    }
    return at;
}

}  // namespace

void ClearTableState::Start(float) {
    if (ct->isFocus) {
        ct->baccaratGameInfo->Clear();
        ct->baccaratGameInfo->ScoreBoard(false, false);
    }
    const float playerStart = ct->playCards.at(C::Player).size() > 2 ? kStagger : 0;
    SweepHand(*ct, C::Player, 0);
    const float bankerLast = SweepHand(*ct, C::Banker, playerStart + 0.1f);
    const float landed = bankerLast + kToBasket;
    const int p = ct->GetCardSum(C::Player), b = ct->GetCardSum(C::Banker);
    if (p != b) {
        const bool isPlayer = p > b;
        const Handle<GOAnimation> mark = isPlayer ? ct->playerMark : ct->bankerMark;
        const Handle<Node> anchor = isPlayer ? ct->playerMarkTrans : ct->bankerMarkTrans;
        if (mark && anchor) TurnMark(mark, anchor, 1, landed);
    }
    StateBase::Start(landed + 1);
}

void ClearTableState::Finish() {
    ct->ResultMark();
    const int table = ct->gameResult ? ct->gameResult->byTableNo : ct->tableIndex - 1;
    const Handle<BaccaratTableManager> manager = ct->tableMgr;
    const Handle<BaccaratGameController> owner = manager->tables.at(static_cast<size_t>(table));
    if (!owner->levelUp) return manager->CheckItemTutorial(table);
    const Handle<BaccaratGameController> main = manager->tables.at(ct->baccaratUI->GetMainTableNum());
    const bool betsElsewhere =
        !main->totalBetMoney.isZero() && ct->baccaratUI->_mainBaccaratTimer->gameState !=
                                             WINDOW_BaccaratUI::BACCARAT_TABLE_GAME_STATE::BETTING;
    if (!ct->isFocus && betsElsewhere) {
        manager->CheckItemTutorial(table);
        Job::Make(manager->LevelUpRewardEffect(table));
        return;
    }
    manager->EnableLevelUp(table);
}

void ClearTableState::Focus(bool isFocus) {
    if (isFocus) ct->baccaratGameInfo->Clear();
}

Routine BaccaratTableManager::LevelUpRewardEffect(int table) {
    const Handle<BaccaratGameController> owner = tables.at(static_cast<size_t>(table));
    // Taken off its table at once, so that a focus change meanwhile does not show it a second time.
    const Ref<TempUserLevelUp> levelUp = std::exchange(owner->levelUp, nullptr);
    if (!levelUp) co_return;
    ++rewardsOnTheWay_;
    // The rewards of the levels that no other level-up has paid yet: those the server booked for this one.
    BigInteger chips;
    int gems = 0;
    for (const Ref<LevelTable>& level : TakeUnpaidLevels(levelUp->m_sLevel)) {
        chips += level->levBonus;
        gems += level->gemReward;
    }
    const Ref<CLLSLoginAck> login = DB::Packet().cllsLoginAck.value();
    co_yield Seconds(kLevelUpWait);
    --rewardsOnTheWay_;
    // A login meanwhile brought a balance and items that hold the reward already.
    if (DB::Packet().cllsLoginAck.value() != login) co_return;
    using TableNum = WINDOW_BaccaratUI::BACCARAT_TABLE_INFO_NUM;
    LevelUpEachCall(chips);
    if (baccaratUI)
        baccaratUI->AccountLevelupRewardEffect(true, chips, static_cast<TableNum>(table + 1),
                                               levelUp->addExp);
    // The items come with the reward, as with the level-up window.
    for (const int32_t item : levelUp->m_RewardItemList)
        DB::Account().inventoryInfos.Add(
            New<INVENTORY_INFO>(INVENTORY_INFO{.m_nItemIndex = item, .m_byIsGift = 0}));
    if (gems > 0) {
        LevelupAddGem(gems);
        if (baccaratUI)
            baccaratUI->AccountLevelupRewardEffect(false, gems, static_cast<TableNum>(table + 1), 0);
    }
    // A leave asked for meanwhile waited for this reward.
    if (DB::Game().isLeaveReserved.value() && topBar) topBar->OnExit();
}
