/*
 * Settles the pair bets as soon as both hands have two cards, before any third card is drawn.
 * `Start` opens the round's result bits and winnings, which `ResultState` later adds to, and picks
 * the call and the effects. `IsPair` and `ShowWinEffect` are shared with the payout states, which
 * test the hands again and switch the effects off.
 */
#include "model/db/account.h"
#include "net/records/mission_codes.h"
#include "tables/baccarat/states/helpers.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"

namespace BaccaratStates {

using C = BaccaratGameController;

bool IsPair(const BaccaratGameController& ct, uint8_t hand) {
    const int first = ct.GetCardIndex(hand, 0);
    // The sign test keeps two negative indices, which are equal too, from counting as a pair.
    return first >= 0 && first == ct.GetCardIndex(hand, 1);
}

void ShowWinEffect(Handle<Node> effect, bool isShown) {
    if (effect) effect->SetActive(isShown);
}

void ResultPairState::Start(float playTime) {
    isPlayerPair = IsPair(*ct, C::Player);
    isBankerPair = IsPair(*ct, C::Banker);
    ct->resultInfo = 0;
    if (isPlayerPair) ct->resultInfo |= 0x01;
    if (isBankerPair) ct->resultInfo |= 0x02;
    if ((isPlayerPair || isBankerPair) && !ct->GetBettingAllSum(0).isZero())
        ct->CheckBaccaratAchievements(
            static_cast<int>(MISSION_BACCARAT_FOURTH_TYPE::MISSION_BACCARAT_FOURTH_TYPE_WIN_BY_PAIR));

    const BigInteger pp = ct->GetBettingSum(C::PlayerPair, 0);
    const BigInteger bp = ct->GetBettingSum(C::BankerPair, 0);
    // Pair stakes leave the open total whether they won or lost, since they are settled here.
    ct->totalBetMoney -= pp + bp;
    // An assignment, so it drops the previous round's winnings. With 100 on a player pair that
    // came and 50 on a banker pair that did not, the result is 1300.
    ct->winMoney = (isPlayerPair ? pp * 13 : BigInteger()) + (isBankerPair ? bp * 13 : BigInteger());

    const bool winsPlayerPair = isPlayerPair && pp.sign() > 0;
    const bool winsBankerPair = isBankerPair && bp.sign() > 0;
    // The cheer follows what the player won; without a win, the pairs that came are only called.
    if (winsPlayerPair && winsBankerPair) {
        ct->Sound("Pairs", true);
    } else if (winsPlayerPair || winsBankerPair) {
        ct->Sound(winsPlayerPair ? "PlayerPair" : "BankerPair", true);
    } else if (isPlayerPair && isBankerPair) {
        ct->Sound("Pairs", false);
    } else if (isPlayerPair || isBankerPair) {
        ct->Sound(isPlayerPair ? "PlayerPair" : "BankerPair", false);
    }
    // A pair the player won hides one that came without his bet; if he won neither, every pair
    // that came is lit.
    ShowWinEffect(ct->winEffectPPair, winsPlayerPair || (isPlayerPair && !winsBankerPair));
    ShowWinEffect(ct->winEffectBPair, winsBankerPair || (isBankerPair && !winsPlayerPair));

    if (ct->isRebet) {
        if (ct->PPairResult != 3) ct->PPairResult = isPlayerPair ? 2 : 0;
        if (ct->BPairResult != 3) ct->BPairResult = isBankerPair ? 2 : 0;
    }
    // Without a pair there is nothing to show, so the state finishes on its next update.
    StateBase::Start(isPlayerPair || isBankerPair ? playTime : 0);
}

void ResultPairState::Finish() {
    ct->ChangedState(GameState::PairChipCalculate, 0);
}

void ResultPairState::Focus(bool isFocus) {
    if (!isFocus) ct->baccaratGameInfo->Clear();
}

}  // namespace BaccaratStates
