/*
 * Hands a bonus result to a board on the machine and waits for the board to finish. StartAsync has
 * Derive turn the result into a type and a scale, and the state machine then goes from INIT
 * through START, PLAYING and RESULT to OVER, each phase before the last naming the next.
 * BonusGameStart fills in the board and starts its spin, BonusGamePlaying waits for its end, and
 * BonusGameOver raises the completion. The bonus and money fields carry the values from StartAsync
 * to BonusGameStart.
 */
#include "framework/sound/sound_controller.h"
#include "net/records/slot_records.h"
#include "slot/bonus/lampof_ginie/lampof_ginie_board.h"
#include "slot/bonus/shared/machine_hook.h"
#include "slot/room/bonus_rules.h"
#include "slot/room/slot_controller_with_bonus_game.h"

namespace {

constexpr int kMajorLamp = 99;
constexpr int kMinorLamp = 98;
constexpr int kMajorTimes = 5;
constexpr int kMinorTimes = 3;

}  // namespace

// The lamp's bonus, which has no window: it sets the machine's lamp board to the server's result, starts it,
// and waits until the board is back at its end. Every step is logged by name.
class BonusGameLampofGinie final : public BonusGameBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::LAMP_OF_GINIE;

    Handle<Node> GetBonusSceneNode() override { return nullptr; }

    Routine InitAsync() override {
        Log(LogTypeEx::Error, "InitAsync");
        // Passes on the base's routine instead of being a coroutine itself, so the log line is
        // written at the call.
        return BonusGameBase::InitAsync();
    }

    Routine StartAsync(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney, bool isSkip) override {
        Log(LogTypeEx::Error, "StartAsync");
        if (!result || !Derive(*result)) {
            co_yield BonusGameBase::StartAsync(result, betMoney, isSkip);
            co_return EndAtOnce();
        }
        // The amounts are stored after the start but with no wait in between, and BonusGameStart
        // lets a frame pass before it reads them.
        fsm->StartState(STATE_GAME_INIT);
        money_bet = betMoney;
        money_result = BonusRules::WinOf(*result);
        co_yield BonusGameBase::StartAsync(result, betMoney, isSkip);
    }

    void Reset() override {
        Log(LogTypeEx::Error, "Reset");
        BonusGameBase::Reset();
    }

    void Terminate() override {
        Log(LogTypeEx::Error, "Terminate");
        fsm->Stop();
        BonusGameBase::Terminate();
    }

    BigInteger money_bet;
    BigInteger money_result;
    int bonus_type = LampofGinieBoard::TYPE_BONUS_GAME_NORMAL;
    int bonus_scale = 0;

private:
    // From the first entry, or for a minor or major lamp from the second. False, logged, for a result that
    // gives no scale.
    bool Derive(const RESULT_SLOT_BONUS& result) {
        // A list of 20 alone is a normal game of scale 20; 99 and 50 make a major one of 50 / 5 =
        // 10; 98 and 30 make a minor one of 30 / 3 = 10. An empty list counts as 0 and fails the
        // size check, which also guards the read of the second entry.
        const auto& entries = result.m_BonusResultList;
        const int first = entries.empty() ? 0 : entries[0].m_nValue;
        const bool isLamp = first == kMajorLamp || first == kMinorLamp;
        const size_t count = isLamp ? 2 : 1;
        if (entries.size() != count) {
            LogFormat(LogTypeEx::Error, "resultSlotBonus.m_BonusResultList.Count is {0}, not {1}",
                      entries.size(), count);
            return false;
        }
        bonus_type = first == kMajorLamp   ? LampofGinieBoard::TYPE_BONUS_GAME_MAJOR
                     : first == kMinorLamp ? LampofGinieBoard::TYPE_BONUS_GAME_MINOR
                                           : LampofGinieBoard::TYPE_BONUS_GAME_NORMAL;
        bonus_scale =
            !isLamp ? first : entries[1].m_nValue / (first == kMajorLamp ? kMajorTimes : kMinorTimes);
        // The division is whole, so 99 and 4 give a scale of 0 and are refused.
        if (bonus_scale > 0) return true;
        LogFormat(LogTypeEx::Error, "The lamp's scale is {0}", bonus_scale);
        return false;
    }

    Routine BonusGameInit() override {
        Log(LogTypeEx::Error, "BonusGameInit");
        fsm->SetNextState(STATE_GAME_START);
        co_return;
    }

    Routine BonusGameStart() override {
        Log(LogTypeEx::Error, "BonusGameStart");
        co_yield NextFrame;
        SoundController::instance()->PlayBGM("B_Slot_Genie_Bonus", true, 1);
        MachineHook<LampofGinieBoard> slot;
        // The board may not be there yet, so each check looks for it until it is found, and then
        // waits until it is set up. slot lives in the coroutine's frame, so the captured reference
        // holds across the wait.
        co_yield WaitUntil([&slot] {
            if (!slot) slot = MachineHook<LampofGinieBoard>::Find();
            return slot && slot->is_setup;
        });
        Log(LogTypeEx::Error, "start bonus");
        slot->StartBonusGame();
        slot->type_bonus_game = bonus_type;
        slot->result_win_scale = bonus_scale;
        slot->money_bet = money_bet;
        // Needs the type, scale and bet set above. The win is written after it, so that Calc can't
        // replace that amount.
        slot->Calc();
        slot->money_real_win = money_result;  // the server's, whatever the board makes of it
        slot->BonusGameSpinFirst();
        slot_ = slot;
        fsm->SetNextState(STATE_GAME_PLAYING);
    }

    Routine BonusGamePlaying() override {
        Log(LogTypeEx::Error, "BonusGamePlaying");
        // An empty slot_ ends the wait as well, so the game doesn't hang without a board.
        co_yield WaitUntil([this] { return !slot_ || slot_->IsBonusGameEnd(); });
        Log(LogTypeEx::Error, "loop false");
        co_yield NextFrame;
        fsm->SetNextState(STATE_GAME_RESULT);
    }

    Routine BonusGameResult() override {
        Log(LogTypeEx::Error, "BonusGameResult");
        fsm->SetNextState(STATE_GAME_OVER);
        co_return;
    }

    Routine BonusGameOver() override {
        Log(LogTypeEx::Error, "BonusGameOver");
        Log(LogTypeEx::Error, "end bonus");
        RaiseBonusGameComplete();
        co_return;
    }

    MachineHook<LampofGinieBoard> slot_;
};

REGISTER_BONUS_GAME(BonusGameLampofGinie);
