#include <vector>

#include "flow/info/game_info_control.h"
#include "framework/log/debug.h"
#include "hud/window_level_up.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/blackjack.h"
#include "model/db/game.h"
#include "model/db/table.h"
#include "model/tables/progress_records.h"
#include "net/records/account_records.h"
#include "platform/core/format.h"
#include "platform/core/incidents.h"
#include "tables/blackjack/game_controller.h"
#include "tables/blackjack/window_game_ui.h"

// The level-up of the player holds the table in LevelUp, which takes no snapshot, until the window, the
// experience bar and the tutorial or the mascot are through; then the table waits for the server again.

void BlackJackGameController::UserLevelUp(const TempUserLevelUp& packet) {
    if (packet.m_usn != DB::Account().usn.value()) {
        if (!gameUI) return;
        for (const int hole : HolesOf(packet.m_usn)) {
            gameUI->SetPlayerMoney(hole, gameUI->playerInfos[hole].money + packet.m_RewardMoney);
            gameUI->LevelUp(hole);
        }
        return;
    }
    ChangedState(eBlackJackState::LevelUp, 0);
    isLevelingUp = true;
    const bool rewarded = !packet.m_RewardItemList.empty();
    std::vector<Ref<LevelTable>> rows;
    for (int level = DB::Account().level.value() + 1; level <= packet.m_sLevel; ++level) {
        if (const Ref<LevelTable> row = DB::Table().levelTable.Find(level)) rows.push_back(row);
    }
    if (!window_levelUp) window_levelUp = WINDOW_LevelUp::Register();
    if (window_levelUp) {
        window_levelUp->Show();
        window_levelUp->RegisterCallbackAndStartToShow(rows, false,
                                                       {this, &BlackJackGameController::LevelUpEachCall},
                                                       {this, [this, rewarded] { LevelUpClose(rewarded); }});
    } else {
        // Without the window the levels are paid all the same.
        for (const Ref<LevelTable>& row : rows) LevelUpEachCall(row->levBonus);
        LevelUpClose(rewarded);
    }
    auto& inventory = DB::Account().inventoryInfos;
    for (const int32_t item : packet.m_RewardItemList)
        inventory.Add(New<INVENTORY_INFO>(INVENTORY_INFO{.m_nItemIndex = item, .m_byIsGift = 0}));
}

void BlackJackGameController::LevelUpEachCall(const BigInteger& reward) {
    totalMoney += reward;
    TotalMoney(DB::Account().balance.value() + reward);
}

void BlackJackGameController::LevelUpClose(bool bRewardedItem) {
    const int64_t addExp = DB::Blackjack().addExp.value();
    const Action<int> end{this, [this, bRewardedItem, addExp](int levelUpCount) {
                              LevelUpEnd(bRewardedItem, addExp, levelUpCount);
                          }};
    if (topBar) {
        topBar->LevelUpStart(addExp, nullptr, end, false, false);
    } else {
        end(0);
    }
    if (gameUI) NotBuilt("WINDOW_BlackJackGameUI::ResetMinMaxBet");
}

void BlackJackGameController::LevelUpEnd(bool bRewardedItem, int64_t addExp, int levelUpCount) {
    auto& account = DB::Account();
    account.exp.set_value(account.exp.value() + addExp);
    account.level.set_value(static_cast<int16_t>(account.level.value() + levelUpCount));
    if (bRewardedItem && gameUI && !HolesOf(account.usn.value()).empty())
        NotBuilt("WINDOW_BlackJackGameUI::SetCharacterInfo: the seat's character");
    // However the tutorial ends, the table goes back to waiting, once. It may end before it is known to have
    // taken over.
    levelUpTutorial = LevelUpTutorial::Asking;
    const Action<bool> afterTutorial{this, [this](bool) {
                                         if (levelUpTutorial == LevelUpTutorial::Asking) {
                                             levelUpTutorial = LevelUpTutorial::Ended;
                                         } else if (levelUpTutorial == LevelUpTutorial::Running) {
                                             LeaveLevelUp();
                                         }
                                     }};
    if (GameInfoControl::instance()->ItemBuyTutorialCheck(afterTutorial)) {
        if (levelUpTutorial == LevelUpTutorial::Ended) return LeaveLevelUp();
        levelUpTutorial = LevelUpTutorial::Running;
        return;
    }
    levelUpTutorial = LevelUpTutorial::None;
    const Action<bool> afterMascot{this, &BlackJackGameController::OnNaliaConditionCheckEnd};
    if (!GameInfoControl::instance()->NaliaConditionCheck(NALIA_POPUP_TYPE::NONE, afterMascot))
        LeaveLevelUp();
}

void BlackJackGameController::OnNaliaConditionCheckEnd(bool isGoToLobby) {
    if (isGoToLobby) {
        DB::Game().gameLeaveType.set_value(GAME_LEAVE_TYPE::RESERVE_TO_LOBBY);
        // The betting reads the top bar's reserve.
        if (topBar && !topBar->IsLeaveRoomReserve()) topBar->OnClickWait();
    }
    LeaveLevelUp();
}

void BlackJackGameController::LeaveLevelUp() {
    levelUpTutorial = LevelUpTutorial::None;
    if (!std::exchange(isLevelingUp, false)) return;
    ChangedState(eBlackJackState::Wait, 0);
}
