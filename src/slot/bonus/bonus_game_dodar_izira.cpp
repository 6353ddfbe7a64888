/*
 * Runs a bonus round on a single wheel window through a chain of states, each naming the next,
 * with the spin itself left to the window. InitAsync must have registered the window before
 * StartAsync can play; StartAsync then checks the result, starts the states and passes the result
 * on.
 */
#include "framework/jobs/job.h"
#include "net/records/slot_records.h"
#include "slot/bonus/window_piggy_bank_wheel.h"
#include "slot/room/slot_controller_with_bonus_game.h"
#include "ui/gui_controller.h"

// The piggy bank's double wheel. The result's two entries are the multipliers of the small and the big wheel.
class BonusGameDodarIzira final : public BonusGameBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::PIGGY_MONEY;

    Handle<Node> GetBonusSceneNode() override { return m_windowWheel ? m_windowWheel->node() : nullptr; }

    Routine InitAsync() override {
        m_windowWheel = GUIController::instance()->RegistWindow<WINDOW_PiggyBank_Wheel>(
            "slot/dodarizira/blueprints", "WINDOW_PiggyBank_Wheel", WINDOW_KEY::slot_piggybank_wheel);
        co_yield Job::Make(BonusGameBase::InitAsync())->routine();
    }

    Routine StartAsync(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney, bool isSkip) override {
        m_isSkip = isSkip;
        co_yield Job::Make(BonusGameBase::StartAsync(result, betMoney, isSkip))->routine();
        // The base class has already started by this point, so a round that cannot be played is
        // closed through EndAtOnce and never enters the states.
        if (!result || !m_windowWheel || !HasExactly(2)) co_return EndAtOnce();
        fsm->StartState(STATE_GAME_INIT);
        // Set after StartState, yet in time: two state routines each wait a frame before the
        // window opens and spins.
        m_windowWheel->m_WheelBonusResut = result;
    }

    void Terminate() override {
        fsm->Stop();
        BonusGameBase::Terminate();
    }

    bool m_isSkip = false;  // a resumed run plays the same

private:
    Routine BonusGameInit() override {
        co_yield NextFrame;
        fsm->SetNextState(STATE_GAME_START);
    }

    Routine BonusGameStart() override {
        co_yield NextFrame;
        GUIController::instance()->OpenWindow(WINDOW_KEY::slot_piggybank_wheel);
        fsm->SetNextState(STATE_GAME_PLAYING);
    }

    Routine BonusGamePlaying() override {
        co_yield Job::Make(m_windowWheel->BonusGamePlaying(m_isSkip))->routine();
        fsm->SetNextState(STATE_GAME_RESULT);
    }

    Routine BonusGameResult() override {
        co_yield NextFrame;
        fsm->SetNextState(STATE_GAME_OVER);
    }

    Routine BonusGameOver() override {
        co_yield NextFrame;
        RaiseBonusGameComplete();
    }

    Handle<WINDOW_PiggyBank_Wheel> m_windowWheel;
};

REGISTER_BONUS_GAME(BonusGameDodarIzira);
