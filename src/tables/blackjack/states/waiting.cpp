#include "platform/core/incidents.h"
#include "tables/blackjack/states/state_base.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"

namespace BlackJackStates {

namespace {

constexpr int kPlainAdvice = 2;

// Both cards count the same: a ten and a king may be split too.
bool IsPossibleSplit(const BlackJackTableManager& table, int hole, int hand) {
    if (table.GetCardCount(hole, 3) > 0 || table.GetCardCount(hole, hand) != 2) return false;
    const auto value = [](int rank) { return rank >= 10 && rank <= 13 ? 10 : rank; };
    return value(table.GetCardNumber(hole, hand, 0)) == value(table.GetCardNumber(hole, hand, 1));
}

}  // namespace

void PlayWaitState::Start(float playTime) {
    StateBase::Start(playTime);
    const int hole = bc->currTurnIndex, hand = bc->currCardSetIndex;
    if (!bc->gameUI || hole < 0 || hole >= BlackJackGameController::kHoles || hand < 0) return;
    if (bc->gameUI->playerInfos[hole].COMMANDER_USN != bc->GetMyUSN() || bc->GetMyUSN() == 0) return;
    bc->isDoubleDownRequest = false;
    bc->isSplitRequest = false;
    const BlackJackTableManager& table = *bc->tableMgr;
    const bool isTwo = table.GetCardCount(hole, hand) == 2;
    const bool isAceSplit = table.GetCardNumber(hole, hand, 0) == 14 && table.IsSplit(hole);
    NotBuilt("PlayWaitState: the advice of each decision over the unseen cards");
    bc->gameUI->ShowDecisions(true, true, isTwo && !isAceSplit, IsPossibleSplit(table, hole, hand),
                              kPlainAdvice);
    NotBuilt("WINDOW_BlackJackGameUI::SetTimer and Surrender: the turn's countdown and the surrender slide");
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
