#include "platform/core/incidents.h"
#include "tables/blackjack/advice.h"
#include "tables/blackjack/states/state_base.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"

namespace BlackJackStates {

namespace {

// Both cards count the same: a ten and a king may be split too.
bool IsPossibleSplit(const BlackJackTableManager& table, int hole, int hand) {
    if (table.GetCardCount(hole, 3) > 0 || table.GetCardCount(hole, hand) != 2) return false;
    const auto value = [](int rank) { return rank >= 10 && rank <= 13 ? 10 : rank; };
    return value(table.GetCardNumber(hole, hand, 0)) == value(table.GetCardNumber(hole, hand, 1));
}

}  // namespace

void PlayWaitState::Start(float playTime) {
    StateBase::Start(playTime);
    NotBuilt("WINDOW_BlackJackGameUI::CloseTimer and SetTimer: the seats' countdowns");
    const int hole = bc->currTurnIndex, hand = bc->currCardSetIndex;
    if (!bc->gameUI || hole < 0 || hole >= BlackJackGameController::kHoles || hand < 0) return;
    const BlackJackTableManager& table = *bc->tableMgr;
    const int count = table.GetCardCount(hole, hand);
    int soft = 0;
    const int total = table.GetCardSum2(hole, hand, soft);
    // Split aces and a two-card 21 are the server's to decide.
    if (table.GetCardNumber(hole, hand, 0) == 14 && table.IsSplit(hole)) return;
    if (count == 2 && total == 21) return;
    if (bc->gameUI->playerInfos[hole].COMMANDER_USN != bc->GetMyUSN() || bc->GetMyUSN() == 0) {
        if (bc->GetPlayerCount() > 1) NotBuilt("WINDOW_BlackJackGameUI::OpenEmoticonBJ");
        return;
    }
    bc->isDoubleDownRequest = false;
    bc->isSplitRequest = false;
    const bool canDouble = count == 2;
    if (canDouble) NotBuilt("BlackJackSoundPlayers::SFXMyTurn");
    const bool canSplit = IsPossibleSplit(table, hole, hand);
    const BlackJackAdvice::Hand played{
        .total = total,
        .soft = soft,
        .cardCount = count,
        .pairRank = canSplit ? table.GetCardNumber(hole, hand, 0) : 0,
        .dealerUp = table.GetCardNumber(BlackJackGameController::kDealer, 0, 0)};
    const int unseen = bc->decNum * 52 - bc->totalReceiveCardCount;
    const BlackJackAdvice::Advice advice = BlackJackAdvice::Advise(played, bc->receiveCardCounts, unseen);
    using Decision = WINDOW_BlackJackGameUI::Decision;
    bc->gameUI->ShowDecision(Decision::Stand, advice.stand, advice.standReturn);
    bc->gameUI->ShowDecision(Decision::Hit, advice.hit, advice.hitReturn);
    if (canDouble) bc->gameUI->ShowDecision(Decision::Double, advice.doubleDown, advice.doubleReturn);
    if (canSplit) bc->gameUI->ShowDecision(Decision::Split, advice.split, advice.splitReturn);
    const bool mayGiveUp = count == 2 && table.GetCardNumber(BlackJackGameController::kDealer, 0, 1) != 14 &&
                           hand == 0 && !table.IsSplit(hole);
    if (mayGiveUp) NotBuilt("WINDOW_BlackJackGameUI::Surrender: the surrender slide");
    NotBuilt("WINDOW_BlackJackGameUI::OpenEmoticonBJ");
}

void InsuranceOrEvenWaitState::Start(float playTime) {
    StateBase::Start(playTime);
    bc->insurancePlayerCount = 0;
    NotBuilt("InsuranceOrEvenWaitState: the insurance and even-money offer");
}

void InsuranceOrEvenResultWaitState::Start(float playTime) {
    StateBase::Start(playTime);
    NotBuilt("InsuranceOrEvenResultWaitState: the settlement of the insurance");
}

void InsuranceOrEvenResultWaitState::Finish() {
    bc->resultPair.Init();
    bc->ChangedState(eBlackJackState::Wait, 0);
}

void EvenMoney::Start(float playTime) {
    StateBase::Start(playTime);
    NotBuilt("EvenMoney: the even-money payout of the naturals");
}

}  // namespace BlackJackStates
