#include "framework/jobs/job.h"
#include "net/records/slot_records.h"
#include "slot/bonus/golden_vagas/window_golden_vagas_bonus.h"
#include "slot/bonus/shared/window_bonus_game.h"
#include "slot/room/bonus_rules.h"
#include "slot/room/slot_controller_with_bonus_game.h"
#include "ui/gui_controller.h"

// The golden mini slot: three spins, one for each entry of the result, whose kind names the symbols and whose
// value its share of the win. A resumed run plays the same. It closes its window itself.
class BonusGameGoldenVagas final : public WindowBonusGame {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::GOLDEN_VEGAS;
    static constexpr size_t kSpins = 3;

    Handle<Node> GetBonusSceneNode() override { return m_bonus ? m_bonus->node() : nullptr; }

    Routine InitAsync() override {
        m_bonus = GUIController::instance()->RegistWindow<WINDOW_GoldenVagas_Bonus>(
            "slot/goldenvagas/blueprints", "WINDOW_GoldenVagas_Bonus", WINDOW_KEY::golden_vegas_bonus_game);
        co_yield Job::Make(BonusGameBase::InitAsync())->routine();
    }

    // Whenever the run ends, its window goes with it.
    void Terminate() override {
        GUIController::instance()->CloseWindow(WINDOW_KEY::golden_vegas_bonus_game);
        WindowBonusGame::Terminate();
    }

    void DestroyWindow() override {
        m_bonus = nullptr;
        BonusGameBase::DestroyWindow();
    }

    // The bet that the three spins' shares made the win of.
    BigInteger ResultBet(const RESULT_SLOT_BONUS& result, const BigInteger& /*bet*/) const override {
        using BonusRules::ValueAt;
        return BonusRules::WinOver(result, {ValueAt(result, 0) + ValueAt(result, 1) + ValueAt(result, 2)});
    }
    // It closes its window itself, a second after the run.
    std::vector<WINDOW_KEY> ResultWindows() const override { return {}; }

private:
    // Three spins of known kinds, and something to share out.
    bool IsPlayable(const RESULT_SLOT_BONUS& result) const override {
        if (!HasExactly(result, kSpins)) return false;
        int64_t units = 0;
        for (const SLOT_BONUSGAME_RESULT_INFO& entry : result.m_BonusResultList) {
            if (entry.m_byType < 1 || entry.m_byType > WINDOW_GoldenVagas_Bonus::kKinds ||
                entry.m_nValue < 0) {
                LogFormat(LogTypeEx::Error, "A spin of kind {0} and value {1} cannot be played",
                          entry.m_byType, entry.m_nValue);
                return false;
            }
            units += entry.m_nValue;
        }
        if (units == 0) Log(LogTypeEx::Error, "The spins' values add up to nothing");
        return units > 0;
    }

    void SetUpWindow(Ref<RESULT_SLOT_BONUS> result, BigInteger /*betMoney*/) override {
        m_bonus->InitData(result);
    }

    std::optional<WINDOW_KEY> WindowKey() const override { return WINDOW_KEY::golden_vegas_bonus_game; }

    Routine PlayWindow() override {
        const Handle<WINDOW_GoldenVagas_Bonus> window = m_bonus;
        co_yield Job::Make(window->BonusGamePlaying())->routine();
    }

    Routine BonusGameOver() override {
        RaiseBonusGameComplete();
        co_yield Seconds(1);
        GUIController::instance()->CloseWindow(WINDOW_KEY::golden_vegas_bonus_game);
    }

    Handle<WINDOW_GoldenVagas_Bonus> m_bonus;
};

REGISTER_BONUS_GAME(BonusGameGoldenVagas);
