/*
 * Runs a one-spin wheel bonus through two windows of the same class, with BonusGame_Type deciding
 * which of them takes part. InitAsync registers both windows, SetUpWindow hands the result to the
 * chosen one, and PlayWindow starts it and waits for its finished flag. SetUpWindow must come
 * before PlayWindow, since the window reads its multiplier from the result it was given.
 */
#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "net/records/slot_records.h"
#include "slot/bonus/derevu_rereru/window_derevu_rereru_wheel.h"
#include "slot/bonus/shared/window_bonus_game.h"
#include "slot/room/slot_controller_with_bonus_game.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kPack = "slot/derevurereru/blueprints";

}  // namespace

// The golden knight's wheel: silver for bonus symbols, gold for extend-bonus symbols. The one entry of the
// result is the multiplier that it lands on. A resumed run plays the same.
class BonusGameDerevuRereru final : public WindowBonusGame {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::GOLDEN_KNIGHT;

    Handle<Node> GetBonusSceneNode() override {
        // Counts as ready only when both wheels are registered, and answers with the silver node
        // even if gold is the one to play.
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

    void DestroyWindow() override {
        window_SilverWheel = nullptr;
        window_GoldWheel = nullptr;
        BonusGameBase::DestroyWindow();
    }

private:
    Handle<WINDOW_DerevuRereru_Wheel> Window() const {
        // Every type except 1 gets the silver wheel here, while WindowKey gives no key for a type
        // other than 0 or 1.
        return BonusGame_Type == 1 ? window_GoldWheel : window_SilverWheel;
    }

    // The window reads entry 0 without checking the list, so a result with no entry must not get
    // that far.
    bool IsPlayable(const RESULT_SLOT_BONUS& result) const override { return HasExactly(result, 1); }

    void SetUpWindow(Ref<RESULT_SLOT_BONUS> result, BigInteger /*betMoney*/) override {
        Window()->wheelType = BonusGame_Type;
        Window()->wheelResult = result;
    }

    std::optional<WINDOW_KEY> WindowKey() const override {
        if (BonusGame_Type == 1) return WINDOW_KEY::derevurereru_bonus_wheel_gold;
        if (BonusGame_Type == 0) return WINDOW_KEY::derevurereru_bonus_wheel_silver;
        return std::nullopt;
    }

    void OnWindowOpened() override { SoundController::instance()->PlaySFX("E_Slot_DerevuRererus_WheelShow"); }

    Routine PlayWindow() override {
        // The local copy goes into the lambda, so the wait does not depend on the member that
        // DestroyWindow clears.
        const Handle<WINDOW_DerevuRereru_Wheel> window = Window();
        // This routine ends once the spin has been started, not when the wheel rests, hence the
        // second wait. ResetWheel clears the flag when the window closes, so the window has to
        // stay open until the wait has seen it.
        co_yield Job::Make(window->BonusGamePlaying(isSkip))->routine();
        co_yield WaitUntil([window] { return window->wheelSpinFinished; });
    }

    Handle<WINDOW_DerevuRereru_Wheel> window_SilverWheel;
    Handle<WINDOW_DerevuRereru_Wheel> window_GoldWheel;
};

REGISTER_BONUS_GAME(BonusGameDerevuRereru);
