#include <set>

#include "framework/jobs/job.h"
#include "net/records/slot_records.h"
#include "slot/bonus/window_zazoduve_zuru_wheel.h"
#include "slot/room/slot_controller_with_bonus_game.h"
#include "ui/gui_controller.h"

// The infinity cash wheel. Each entry of the result is a prize: a multiple of the bet (type 0) or a jackpot
// (type 1), which the wheel shows in turn before its closing spin.
class BonusGameZazoduveZuru final : public BonusGameBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::ZAZODUVE_ZURU;

    Handle<Node> GetBonusSceneNode() override { return wheel ? wheel->node() : nullptr; }

    Routine InitAsync() override {
        wheel = GUIController::instance()->RegistWindow<WINDOW_ZazoduveZuru_Wheel>(
            "slot/zazoduvezuru/blueprints", "WINDOW_ZazoduveZuru_Bonus", WINDOW_KEY::zazoduve_zuru_wheel);
        co_yield Job::Make(BonusGameBase::InitAsync())->routine();
    }

    Routine StartAsync(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney, bool isSkip) override {
        this->isSkip = isSkip;
        co_yield Job::Make(BonusGameBase::StartAsync(result, betMoney, isSkip))->routine();
        if (!result || !wheel || !IsPlayable(*result)) co_return EndAtOnce();
        fsm->StartState(STATE_GAME_INIT);
        wheel->SetBonusGameData(result, betMoney);
    }

    void Terminate() override {
        fsm->Stop();
        BonusGameBase::Terminate();
    }

    void DestroyWindow() override {
        wheel = nullptr;
        BonusGameBase::DestroyWindow();
    }

    bool isSkip = false;  // a resumed run plays the same

private:
    // At least one prize, and no more than the wheel has values: each spin covers all segments of its value.
    bool IsPlayable(const RESULT_SLOT_BONUS& result) const {
        const std::set<int> values(wheel->wheelValues.begin(), wheel->wheelValues.end());
        const size_t entries = result.m_BonusResultList.size();
        if (entries >= 1 && entries <= values.size()) return true;
        LogFormat(LogTypeEx::Error, "resultSlotBonus.m_BonusResultList.Count is {0}, not 1 to {1}", entries,
                  values.size());
        return false;
    }

    Routine BonusGameInit() override {
        co_yield NextFrame;
        fsm->SetNextState(STATE_GAME_START);
    }

    Routine BonusGameStart() override {
        co_yield NextFrame;
        GUIController::instance()->OpenWindow(WINDOW_KEY::zazoduve_zuru_wheel);
        fsm->SetNextState(STATE_GAME_PLAYING);
    }

    Routine BonusGamePlaying() override {
        co_yield Job::Make(wheel->BonusGamePlaying())->routine();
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

    Handle<WINDOW_ZazoduveZuru_Wheel> wheel;
};

REGISTER_BONUS_GAME(BonusGameZazoduveZuru);
