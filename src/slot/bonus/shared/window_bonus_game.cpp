/*
 * Takes one window through a run of the state machine: it opens the window, waits for PlayWindow,
 * and ends by raising the completion event. StartAsync starts the machine first, then waits for
 * the base's start before it hands the result to the window.
 */
#include "slot/bonus/shared/window_bonus_game.h"

#include "framework/jobs/job.h"
#include "net/records/slot_records.h"
#include "ui/gui_controller.h"

Routine WindowBonusGame::StartAsync(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney, bool isSkip) {
    this->isSkip = isSkip;
    // The checks run left to right, so IsPlayable does not see a null result.
    const bool isPlayable = result && GetBonusSceneNode() && IsPlayable(*result);
    // The machine starts ahead of the base's own start; the frame waits in BonusGameInit and
    // BonusGameStart come between this and the opening of the window.
    if (isPlayable) fsm->StartState(STATE_GAME_INIT);
    co_yield Job::Make(BonusGameBase::StartAsync(result, betMoney, isSkip))->routine();
    if (!isPlayable) co_return EndAtOnce();
    SetUpWindow(result, betMoney);
}

void WindowBonusGame::Terminate() {
    fsm->Stop();
    BonusGameBase::Terminate();
}

std::vector<WINDOW_KEY> WindowBonusGame::ResultWindows() const {
    const std::optional<WINDOW_KEY> key = WindowKey();
    return key ? std::vector{*key} : std::vector<WINDOW_KEY>{};
}

Routine WindowBonusGame::BonusGameInit() {
    co_yield NextFrame;
    fsm->SetNextState(STATE_GAME_START);
}

Routine WindowBonusGame::BonusGameStart() {
    co_yield NextFrame;
    const std::optional<WINDOW_KEY> key = WindowKey();
    if (!key) co_return;
    GUIController::instance()->OpenWindow(*key);
    OnWindowOpened();
    fsm->SetNextState(STATE_GAME_PLAYING);
}

Routine WindowBonusGame::BonusGamePlaying() {
    co_yield Job::Make(PlayWindow())->routine();
    fsm->SetNextState(STATE_GAME_RESULT);
}

Routine WindowBonusGame::BonusGameResult() {
    co_yield NextFrame;
    fsm->SetNextState(STATE_GAME_OVER);
}

Routine WindowBonusGame::BonusGameOver() {
    co_yield NextFrame;
    RaiseBonusGameComplete();
}
