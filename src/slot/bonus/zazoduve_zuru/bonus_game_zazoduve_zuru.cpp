#include <set>

#include "framework/jobs/job.h"
#include "net/records/slot_records.h"
#include "slot/bonus/shared/window_bonus_game.h"
#include "slot/bonus/zazoduve_zuru/window_zazoduve_zuru_wheel.h"
#include "slot/room/slot_controller_with_bonus_game.h"
#include "ui/gui_controller.h"

// The infinity cash wheel. Each entry of the result is a prize: a multiple of the bet (type 0) or a jackpot
// (type 1), which the wheel shows in turn before its closing spin. A resumed run plays the same.
class BonusGameZazoduveZuru final : public WindowBonusGame {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::ZAZODUVE_ZURU;

    Handle<Node> GetBonusSceneNode() override { return wheel ? wheel->node() : nullptr; }

    Routine InitAsync() override {
        wheel = WINDOW_ZazoduveZuru_Wheel::Regist();
        co_yield Job::Make(BonusGameBase::InitAsync())->routine();
    }

    void DestroyWindow() override {
        wheel = nullptr;
        BonusGameBase::DestroyWindow();
    }

    // The wheel shows its prizes as multiples of the whole bet, times what the symbols of the spin that won
    // it multiply them by, so that the result's amounts add up to the win beneath them.
    BigInteger ResultLinePrize(const BigInteger& bet, int /*payLineCount*/) const override {
        return bet * (wheel ? wheel->bonusMultiplier : 1);
    }

private:
    // At least one prize, and no more than the wheel has values: each spin covers all segments of its value.
    bool IsPlayable(const RESULT_SLOT_BONUS& result) const override {
        const std::set<int> values(wheel->wheelValues.begin(), wheel->wheelValues.end());
        const size_t entries = result.m_BonusResultList.size();
        if (entries >= 1 && entries <= values.size()) return true;
        LogFormat(LogTypeEx::Error, "resultSlotBonus.m_BonusResultList.Count is {0}, not 1 to {1}", entries,
                  values.size());
        return false;
    }

    void SetUpWindow(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney) override {
        wheel->SetBonusGameData(result, betMoney);
    }

    std::optional<WINDOW_KEY> WindowKey() const override { return WINDOW_KEY::zazoduve_zuru_wheel; }

    Routine PlayWindow() override { return wheel->BonusGamePlaying(); }

    Handle<WINDOW_ZazoduveZuru_Wheel> wheel;
};

REGISTER_BONUS_GAME(BonusGameZazoduveZuru);
