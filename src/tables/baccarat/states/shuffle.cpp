/*
 * Runs the shuffle and, when free hands arrive, reveals their scores one after another on a
 * ten-second countdown. `SetFreeHandInfo` has to come after `Start`, which clears `isFreeHand` and
 * the count. `End` draws whatever scores are still missing, so the score table is complete however
 * early the state is left.
 */
#include "platform/core/clock.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"

namespace {

// Seconds left of the ten when each of the first three free hands is drawn.
constexpr std::array kFreeHandAt{6.0f, 4.0f, 2.0f};

}  // namespace

namespace BaccaratStates {

void ShuffleState::Start(float playTime) {
    StateBase::Start(playTime);
    freeHandCount = 0;
    isFreeHand = false;
    ct->baccaratUI->SetGameState(WINDOW_BaccaratUI::BACCARAT_TABLE_GAME_STATE::SHUFFLE,
                                 static_cast<WINDOW_BaccaratUI::BACCARAT_TABLE_INFO_NUM>(ct->tableIndex),
                                 false, true);
    ct->Sound("Shuffle");
    if (ct->isFocus) {
        ct->baccaratGameInfo->Shuffling(true, true);
        ct->baccaratGameInfo->FreeHand(false, false);
    }
}

void ShuffleState::SetFreeHandInfo(Ref<TempBaccaratBaseTableSettingBr> br) {
    freeHandTime = 10;
    if (ct->isFocus) ct->baccaratGameInfo->FreeHand(true, true);
    freeHandInfo = std::move(br);
    isFreeHand = true;
    // Clears the way for the new markers, so it has to come before the first of them is drawn.
    ct->baccaratUI->ResetTable(ct->tableIndex, true);
}

void ShuffleState::Update() {
    StateBase::Update();
    if (!isFreeHand) return;
    freeHandTime -= Clock::deltaTime();
    // A loop and not a single test, so a long frame catches up: falling from 6.5 to 3.9 seconds
    // draws two hands.
    while (freeHandCount < std::ssize(kFreeHandAt) && freeHandTime <= kFreeHandAt[freeHandCount])
        DrawFreeHand();
    if (freeHandCount >= std::ssize(kFreeHandAt)) isFreeHand = false;
}

void ShuffleState::DrawFreeHand() {
    if (freeHandInfo && freeHandCount < std::ssize(freeHandInfo->m_ScoreInfo))
        ct->baccaratUI->DrawNewMarker(freeHandInfo->m_ScoreInfo[freeHandCount], ct->tableIndex);
    // Counts even when there is no score to draw; otherwise the loop in `Update` would not end.
    ++freeHandCount;
}

void ShuffleState::End() {
    if (ct->isFocus) {
        ct->baccaratGameInfo->Shuffling(false, false);
        ct->baccaratGameInfo->FreeHand(false, false);
    }
    if (freeHandInfo) {
        // Continues from the count. With five scores and two drawn, indices 2 to 4 follow at once.
        for (; freeHandCount < std::ssize(freeHandInfo->m_ScoreInfo); ++freeHandCount)
            ct->baccaratUI->DrawNewMarker(freeHandInfo->m_ScoreInfo[freeHandCount], ct->tableIndex);
    }
    ct->isResetCard = false;
    freeHandInfo = nullptr;
}

void ShuffleState::Focus(bool isFocus) {
    ct->baccaratGameInfo->Shuffling(isFocus, false);
    ct->baccaratGameInfo->FreeHand(isFocus && this->isFreeHand, false);
}

}  // namespace BaccaratStates
