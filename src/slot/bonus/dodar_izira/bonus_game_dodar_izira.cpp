#include "framework/jobs/job.h"
#include "net/records/slot_records.h"
#include "slot/bonus/dodar_izira/window_piggy_bank_wheel.h"
#include "slot/bonus/shared/window_bonus_game.h"
#include "slot/room/bonus_rules.h"
#include "slot/room/slot_controller_with_bonus_game.h"
#include "ui/gui_controller.h"

// The piggy bank's double wheel. The result's two entries are the multipliers of the small and the big wheel.
// A resumed run plays the same.
class BonusGameDodarIzira final : public WindowBonusGame {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::PIGGY_MONEY;

    Handle<Node> GetBonusSceneNode() override { return m_windowWheel ? m_windowWheel->node() : nullptr; }

    Routine InitAsync() override {
        m_windowWheel = GUIController::instance()->RegistWindow<WINDOW_PiggyBank_Wheel>(
            "slot/dodarizira/blueprints", "WINDOW_PiggyBank_Wheel", WINDOW_KEY::slot_piggybank_wheel);
        co_yield Job::Make(BonusGameBase::InitAsync())->routine();
    }

    // The bet that the two wheels' multipliers made the win of.
    BigInteger ResultBet(const RESULT_SLOT_BONUS& result, const BigInteger& /*bet*/) const override {
        return BonusRules::WinOver(result, {BonusRules::ValueAt(result, 0), BonusRules::ValueAt(result, 1)});
    }

private:
    bool IsPlayable(const RESULT_SLOT_BONUS& result) const override { return HasExactly(result, 2); }

    void SetUpWindow(Ref<RESULT_SLOT_BONUS> result, BigInteger /*betMoney*/) override {
        m_windowWheel->m_WheelBonusResut = result;
    }

    std::optional<WINDOW_KEY> WindowKey() const override { return WINDOW_KEY::slot_piggybank_wheel; }

    Routine PlayWindow() override { return m_windowWheel->BonusGamePlaying(isSkip); }

    Handle<WINDOW_PiggyBank_Wheel> m_windowWheel;
};

REGISTER_BONUS_GAME(BonusGameDodarIzira);
