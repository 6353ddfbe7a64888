/*
 * Decides the main bet from the two card totals, then announces it, lights the winner's effect and
 * books the winnings. It builds on `ResultPairState`, which has already started `resultInfo` and
 * `winMoney` for the round, and leaves the chips themselves to the `ChipCalculate` state that
 * follows. `TurnMark` is the shared animation that flips the winning side's marker about its
 * anchor.
 */
#include "framework/utils/money.h"
#include "hud/missions/achievement_manager.h"
#include "net/records/mission_codes.h"
#include "platform/widgets/ux_label.h"
#include "tables/baccarat/states/helpers.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"

namespace BaccaratStates {

using C = BaccaratGameController;

void ResultState::Start(float playTime) {
    StateBase::Start(playTime);
    ct->baccaratUI->SetGameState(WINDOW_BaccaratUI::BACCARAT_TABLE_GAME_STATE::RESULT,
                                 static_cast<WINDOW_BaccaratUI::BACCARAT_TABLE_INFO_NUM>(ct->tableIndex),
                                 false, true);
    WINDOW_BaccaratGameInfo& info = *ct->baccaratGameInfo;
    const int p = ct->GetCardSum(C::Player);
    const int b = ct->GetCardSum(C::Banker);
    BigInteger won;
    if (p == b) {
        if (ct->isFocus) info.Tie(true);
        // The pair bits 0x01 and 0x02 are already in the field, so the outcome is combined with
        // them: a tie with a player pair gives 0x31.
        ct->resultInfo |= 0x30;
        // The factors include the stake. With 100 on the tie and 50 on the player, the sum is 1000
        // + 50 = 1050, the 50 being a returned stake.
        won = ct->GetBettingSum(C::Tie, 0) * 10 + ct->GetBettingSum(C::Player, 0) +
              ct->GetBettingSum(C::Banker, 0);
        ct->Sound("Tie", won.sign() > 0);
        ShowWinEffect(ct->winEffectTie, true);
        if (!ct->GetBettingSum(C::Tie, 0).isZero())
            ct->CheckBaccaratAchievements(
                static_cast<int>(MISSION_BACCARAT_FOURTH_TYPE::MISSION_BACCARAT_FOURTH_TYPE_WIN_BY_TIE));
    } else if (p > b) {
        ct->resultInfo |= 0x10;
        if (ct->isFocus) info.PlayerWin(true);
        TurnMark(ct->playerMark, ct->playerMarkTrans, -1, 0);
        const BigInteger own = ct->GetBettingSum(C::Player, 0);
        // Only a round the player bet on decides whether his summary shows the bonus.
        if (ct->isRebet) ct->isPlayerWinBonus = p == 1;
        // A winning total of 1 can only stand against 0. It turns a stake of 100 into 700 instead
        // of 200.
        if (p == 1) {
            won = own * 7;
            if (!own.isZero())
                ct->CheckBaccaratAchievements(static_cast<int>(
                    MISSION_BACCARAT_FOURTH_TYPE::MISSION_BACCARAT_FOURTH_TYPE_WIN_WITH_PLAYER_ONE));
        } else {
            won = own * 2;
        }
        ct->Sound("PlayerWin", won.sign() > 0);
        ShowWinEffect(ct->winEffectPlayer, true);
    } else {
        ct->resultInfo |= 0x20;
        if (ct->isFocus) info.BankerWin(true);
        TurnMark(ct->bankerMark, ct->bankerMarkTrans, -1, 0);
        won = ct->GetBettingSum(C::Banker, 0) * 2;
        ct->Sound("BankerWin", won.sign() > 0);
        ShowWinEffect(ct->winEffectBanker, true);
    }
    // Added rather than assigned, because `winMoney` already holds the pair winnings.
    ct->winMoney += won;
    if (ct->isFocus) {
        info.TotalTitle(true, 1);
        info.totalMoney->set_text(
            Utils::GetMoneyStringWithColor(info.totalMoney, ct->winMoney, INCREASETYPE::CHIP_SHORT));
    }
    AchievementManager::instance()->AddCount(
        MISSION_TYPE_1::CHIP, MISSION_MONEY_SECOND_TYPE::MISSION_MONEY_SECOND_TYPE_INGAME, 0,
        MISSION_MONEY_FOURTH_TYPE::MISSION_MONEY_FOURTH_TYPE_GET_MONEY, ct->winMoney, false);
    if (ct->isRebet) {
        // Codes are 2 for won, 1 for stake returned and 0 for lost; a field that holds 3 is left
        // alone. A tie gives 2 for the tie and 1 for both player and banker.
        const auto code = [](uint8_t& result, bool won, bool returned) {
            if (result != 3) result = won ? 2 : returned ? 1 : 0;
        };
        code(ct->tieResult, p == b, false);
        code(ct->playerResult, p > b, p == b);
        code(ct->bankerResult, b > p, p == b);
    }
}

void ResultState::Finish() {
    ct->ChangedState(GameState::ChipCalculate, 0);
}

void ResultState::Focus(bool isFocus) {
    if (!isFocus) ct->baccaratGameInfo->Clear();
}

void TurnMark(Handle<GOAnimation> mark, Handle<Node> anchor, float direction, float delay) {
    if (!mark || !anchor) return;
    // The keys are built from the anchor and not from the mark's current pose, so repeated turns
    // do not drift.
    const Vector3 p = anchor->position();
    const Quaternion r = anchor->rotation();
    const auto turned = [&](float degrees) { return r * Quaternion::AngleAxis(degrees, {0, 1, 0}); };
    // Over by a half turn against the anchor's up axis; back the same way, through the same quarter turn.
    const bool isOver = direction < 0;
    mark->node()->SetActive(true);
    mark->AddPosAndRot(p + Vector3{0, 0.1f, 0}, isOver ? r : turned(-180), 0.15f);
    // The quarter turn fixes which way the mark goes round; between poses half a turn apart either
    // way would be equally short.
    mark->AddPosAndRot(p + Vector3{0, 0.12f, 0}, turned(-90), 0.15f);
    mark->AddPosAndRot(p + Vector3{0, 0.1f, 0}, isOver ? turned(-180) : r, 0.15f);
    mark->AddPosAndRot(p, isOver ? turned(-180) : r, 0.15f);
    mark->Play(delay);
}

}  // namespace BaccaratStates
