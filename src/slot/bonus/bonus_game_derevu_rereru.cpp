/*
 * Runs a bonus round on one of two wheel windows as a chain of states, where each state routine
 * names the next. InitAsync registers both windows, and BonusGame_Type picks the one that a round
 * uses. StartAsync lets the base class start first, checks the result, then starts the state
 * machine and gives the window its data. The window does the spinning, and the round reports
 * completion from the last state.
 */
#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "net/records/slot_records.h"
#include "slot/bonus/window_derevu_rereru_wheel.h"
#include "slot/room/slot_controller_with_bonus_game.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kPack = "slot/derevurereru/blueprints";

}  // namespace

// The golden knight's wheel: silver for bonus symbols, gold for extend-bonus symbols. The one entry of the
// result is the multiplier that it lands on.
class BonusGameDerevuRereru final : public BonusGameBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::GOLDEN_KNIGHT;

    Handle<Node> GetBonusSceneNode() override {
        // Both windows must be registered before there is a scene node, and the silver one stands
        // for the pair even when the round is gold.
        return window_SilverWheel && window_GoldWheel ? window_SilverWheel->node() : nullptr;
    }

    Routine InitAsync() override {
        const auto gui = GUIController::instance();
        window_SilverWheel = gui->RegistWindow<WINDOW_DerevuRereru_Wheel>(
            kPack, "WINDOW_DerevuRereru_Wheel_Silver", WINDOW_KEY::derevurereru_bonus_wheel_silver);
        window_GoldWheel = gui->RegistWindow<WINDOW_DerevuRereru_Wheel>(
            kPack, "WINDOW_DerevuRereru_Wheel_Gold", WINDOW_KEY::derevurereru_bonus_wheel_gold);
        co_yield Job::Make(BonusGameBase::InitAsync())->routine();
    }

    Routine StartAsync(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney, bool isSkip) override {
        this->isSkip = isSkip;
        co_yield Job::Make(BonusGameBase::StartAsync(result, betMoney, isSkip))->routine();
        const Handle<WINDOW_DerevuRereru_Wheel> window = Window();
        if (!result || !window || !HasExactly(1)) co_return EndAtOnce();
        // The state machine starts before the window has its data. That works because
        // BonusGameInit and BonusGameStart each wait a frame first, so both fields are set by the
        // time the window opens.
        fsm->StartState(STATE_GAME_INIT);
        window->wheelType = BonusGame_Type;
        window->wheelResult = result;
    }

    void Terminate() override {
        fsm->Stop();
        BonusGameBase::Terminate();
    }

    void DestroyWindow() override {
        // With the handles dropped, Window() yields null and a later StartAsync ends at once
        // instead of using a destroyed window.
        window_SilverWheel = nullptr;
        window_GoldWheel = nullptr;
        BonusGameBase::DestroyWindow();
    }

    bool isSkip = false;  // a resumed run plays the same

private:
    Handle<WINDOW_DerevuRereru_Wheel> Window() const {
        return BonusGame_Type == 1 ? window_GoldWheel : window_SilverWheel;
    }

    Routine BonusGameInit() override {
        co_yield NextFrame;
        fsm->SetNextState(STATE_GAME_START);
    }

    Routine BonusGameStart() override {
        co_yield NextFrame;
        if (BonusGame_Type != 0 && BonusGame_Type != 1) co_return;
        GUIController::instance()->OpenWindow(BonusGame_Type == 1
                                                  ? WINDOW_KEY::derevurereru_bonus_wheel_gold
                                                  : WINDOW_KEY::derevurereru_bonus_wheel_silver);
        SoundController::instance()->PlaySFX("E_Slot_DerevuRererus_WheelShow");
        fsm->SetNextState(STATE_GAME_PLAYING);
    }

    Routine BonusGamePlaying() override {
        const Handle<WINDOW_DerevuRereru_Wheel> window = Window();
        co_yield Job::Make(window->BonusGamePlaying(isSkip))->routine();
        // The end of the window's routine is not enough to go on: the result state waits until the
        // window itself sets wheelSpinFinished.
        co_yield WaitUntil([window] { return window->wheelSpinFinished; });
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

    Handle<WINDOW_DerevuRereru_Wheel> window_SilverWheel;
    Handle<WINDOW_DerevuRereru_Wheel> window_GoldWheel;
};

REGISTER_BONUS_GAME(BonusGameDerevuRereru);
