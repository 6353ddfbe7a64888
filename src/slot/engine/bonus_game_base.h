#pragma once

#include <string_view>
#include <vector>

#include "framework/jobs/fsm.h"
#include "framework/log/base_log.h"
#include "model/define/window_key.h"
#include "net/records/fwd.h"
#include "platform/core/action_list.h"
#include "platform/core/big_integer.h"
#include "platform/core/handle.h"

class Node;

// A machine's bonus game. It only stages an outcome that the server has decided. Its room sets it up once,
// and for each run calls StartAsync, waits for onBonusGameEnd, and calls Reset and Terminate.
class BonusGameBase : public Object, protected BaseLog {
public:
    static constexpr std::string_view STATE_GAME_INIT = "STATE_GAME_INIT";
    static constexpr std::string_view STATE_GAME_START = "STATE_GAME_START";
    static constexpr std::string_view STATE_GAME_PLAYING = "STATE_GAME_PLAYING";
    static constexpr std::string_view STATE_GAME_RESULT = "STATE_GAME_RESULT";
    static constexpr std::string_view STATE_GAME_OVER = "STATEGAME_OVER";

    BonusGameBase();

    // Of its main window. Empty when that is missing.
    virtual Handle<Node> GetBonusSceneNode() = 0;
    // An override registers its windows first.
    virtual Routine InitAsync();
    // An override starts `fsm`. A run with `isSkip` was under way when the room was entered, and waits for no
    // choice of the player's.
    virtual Routine StartAsync(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney, bool isSkip);
    virtual void Reset() {}
    // An override stops its jobs and `fsm` first.
    virtual void Terminate() { onTermed.Raise(); }
    // At the room's end. Nothing of the game runs or is called back afterwards.
    virtual void DestroyWindow();

    // What the result window that follows a run shows and closes. The amount that its factors apply to:
    virtual BigInteger ResultBet(const RESULT_SLOT_BONUS& result, const BigInteger& bet) const;
    // what the value of each entry multiplies, by default the line bet;
    virtual BigInteger ResultLinePrize(const BigInteger& bet, int payLineCount) const {
        return LineBet(bet, payLineCount);
    }
    // and the game's windows that close with it.
    virtual std::vector<WINDOW_KEY> ResultWindows() const { return {WINDOW_KEY::slot_bonusgame}; }

    // A bet shared over the lines; all of it without lines.
    static BigInteger LineBet(const BigInteger& bet, int payLineCount) {
        return bet / (payLineCount == 0 ? 1 : payLineCount);
    }

    ActionList<> onInited;
    ActionList<> onTermed;
    ActionList<> onBonusGameEnd;
    ActionList<> onCountDownStart;
    ActionList<> onCountDownEnd;

    Ref<FSM> fsm = New<FSM>();
    Ref<RESULT_SLOT_BONUS> resultSlotBonus;
    int BonusGame_Type = 0;  // 1 for a run that extend-bonus symbols have won

protected:
    // The states. Each names the next itself.
    virtual Routine BonusGameInit() { co_yield NextFrame; }
    virtual Routine BonusGameStart() { co_yield NextFrame; }
    virtual Routine BonusGamePlaying() { co_yield NextFrame; }
    virtual Routine BonusGameResult() { co_yield NextFrame; }
    virtual Routine BonusGameOver() { co_yield NextFrame; }

    // A missing result is logged, and leaves the last one.
    bool Set(Ref<RESULT_SLOT_BONUS> result);
    // Logs a result that is missing or has another number of entries. A game that cannot play it completes at
    // once (EndAtOnce).
    bool HasExactly(const RESULT_SLOT_BONUS& result, size_t count) const;
    // For a result that cannot be played: the run completes at once, with the input free.
    void EndAtOnce();

    // Once a run.
    void RaiseBonusGameComplete() { onBonusGameEnd.Raise(); }
    void OnCountDownStart() { onCountDownStart.Raise(); }
    void OnCountDownEnd() { onCountDownEnd.Raise(); }
};
