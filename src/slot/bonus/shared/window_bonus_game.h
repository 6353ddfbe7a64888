#pragma once

#include <optional>

#include "model/define/window_key.h"
#include "slot/engine/bonus_game_base.h"

// The family's common shape: a game of one window a run, which it opens by key and whose play routine is the
// run. A member says which window, what result it can play and how the window takes it.
class WindowBonusGame : public BonusGameBase {
public:
    // A result that the game cannot play ends the run at once.
    Routine StartAsync(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney, bool isSkip) override;
    void Terminate() override;
    // Its window of the run.
    std::vector<WINDOW_KEY> ResultWindows() const override;

    bool isSkip = false;

protected:
    // Logs what it cannot play.
    virtual bool IsPlayable(const RESULT_SLOT_BONUS& result) const = 0;
    // Hands the run's result to the window, once the state machine has started.
    virtual void SetUpWindow(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney) = 0;
    // The window of this run. With none, the run goes no further than its start.
    virtual std::optional<WINDOW_KEY> WindowKey() const = 0;
    // As the window opens: its sound.
    virtual void OnWindowOpened() {}
    // Until the window has played.
    virtual Routine PlayWindow() = 0;

    Routine BonusGameInit() override;
    Routine BonusGameStart() override;
    Routine BonusGamePlaying() override;
    Routine BonusGameResult() override;
    Routine BonusGameOver() override;
};
