/*
 * Runs the bonus as a chain of states, each naming the next: init, start, playing, result, over.
 * StartAsync checks the server's result first and starts the chain just for one that can be
 * played, then hands the data to both windows. IsWheel decides which window opens and plays, and
 * the states wait for that window's routines before moving on. Only the pick has a result step of
 * its own.
 */
#include <algorithm>

#include "framework/jobs/job.h"
#include "net/records/slot_records.h"
#include "slot/bonus/hi_gold_fish/window_slot_rezidodevuze_pick.h"
#include "slot/bonus/hi_gold_fish/window_slot_rezidodevuze_wheel.h"
#include "slot/room/slot_controller_with_bonus_game.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

constexpr std::string_view kPack = "slot/rezidodevuze/blueprints";
constexpr int kPearl = 1;

}  // namespace

// The gold fish's bonus: the clam pick, or, for extend-bonus symbols, the free-spin wheel. The server decides
// what every pick reveals and where the wheel stops; a resumed run makes the picks at once.
class BonusGameHiGoldFish final : public BonusGameBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::HI_GOLDEN_FISH;

    std::vector<WINDOW_KEY> ResultWindows() const override {
        // Both are listed, whichever of the two the run opened.
        return {WINDOW_KEY::slot_rezidodevuze_bonus_pick, WINDOW_KEY::slot_rezidodevuze_bonus_wheel};
    }

    Handle<Node> GetBonusSceneNode() override { return m_windowPick ? m_windowPick->node() : nullptr; }

    Routine InitAsync() override {
        // Both windows are registered up front, because one game object can play either kind of
        // bonus. StartAsync refuses to play if either is missing.
        const auto gui = GUIController::instance();
        m_windowWheel = gui->RegistWindow<WINDOW_SlotReZidodeVuze_Wheel>(
            kPack, "WINDOW_ReZidodeVuze_Wheel", WINDOW_KEY::slot_rezidodevuze_bonus_wheel);
        m_windowPick = gui->RegistWindow<WINDOW_SlotReZidodeVuze_Pick>(
            kPack, "WINDOW_ReZidodeVuze_MiniGame", WINDOW_KEY::slot_rezidodevuze_bonus_pick);
        co_yield Job::Make(BonusGameBase::InitAsync())->routine();
    }

    Routine StartAsync(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney, bool isSkip) override {
        // Kept for the playing state, which runs later and passes it to the pick.
        m_isSkip = isSkip;
        const bool isPlayable = result && m_windowPick && m_windowWheel && IsPlayable(*result);
        if (isPlayable) fsm->StartState(STATE_GAME_INIT);
        co_yield Job::Make(BonusGameBase::StartAsync(result, betMoney, isSkip))->routine();
        // With a result that cannot be played no state was started, so nothing else would bring
        // the bonus to its end.
        if (!isPlayable) co_return EndAtOnce();
        m_windowWheel->m_WheelBonusResut = result;
        m_windowPick->SetBonusGameData(result, betMoney, false);
    }

    void Terminate() override {
        // Stopped before the base class ends the run, so no state goes on to open or play a
        // window.
        fsm->Stop();
        BonusGameBase::Terminate();
    }

    void DestroyWindow() override {
        // With the handles empty, GetBonusSceneNode returns null and StartAsync finds nothing to
        // play.
        m_windowPick = nullptr;
        m_windowWheel = nullptr;
        BonusGameBase::DestroyWindow();
    }

private:
    // Any type other than 1 plays the pick.
    bool IsWheel() const { return BonusGame_Type == 1; }

    // The wheel: a first entry of free spins or of a value on the wheel. The pick: an entry for every pick,
    // which is three and three more for each extra-picks entry, one clam each at the most.
    bool IsPlayable(const RESULT_SLOT_BONUS& result) const {
        const auto& entries = result.m_BonusResultList;
        if (IsWheel()) {
            if (entries.empty()) {
                Log(LogTypeEx::Error, "resultSlotBonus.m_BonusResultList.Count is 0: the wheel has no value");
                return false;
            }
            // The wheel can stop just on a value it carries, so the wanted one is looked up before
            // the run starts.
            const int wanted = WINDOW_SlotReZidodeVuze_Wheel::WantedValue(result);
            if (std::ranges::find(m_windowWheel->m_arrWheelValue, wanted) !=
                m_windowWheel->m_arrWheelValue.end())
                return true;
            LogFormat(LogTypeEx::Error, "The wheel has no segment of {0}", wanted);
            return false;
        }
        size_t picks = 3;
        for (const SLOT_BONUSGAME_RESULT_INFO& entry : entries) {
            // Anything but a pearl counts as extra picks. One such entry makes the wanted number 3
            // + ADD_PICK_COUNT, unless the cap below is lower.
            if (entry.m_byType != kPearl) picks += WINDOW_SlotReZidodeVuze_Pick::ADD_PICK_COUNT;
            if (entry.m_byType == kPearl && entry.m_nValue < 0) {
                LogFormat(LogTypeEx::Error, "A pearl cannot be worth {0}", entry.m_nValue);
                return false;
            }
        }
        picks = std::min<size_t>(picks, WINDOW_SlotReZidodeVuze_Pick::MAX_BONUS_SELECT_NUM);
        // The count must match exactly, since each pick reveals one entry. An empty list fails
        // here too, as at least the first three picks are expected.
        if (entries.size() == picks) return true;
        LogFormat(LogTypeEx::Error, "resultSlotBonus.m_BonusResultList.Count is {0}, not {1}", entries.size(),
                  picks);
        return false;
    }

    Routine BonusGameInit() override {
        fsm->SetNextState(STATE_GAME_START);
        co_return;
    }

    Routine BonusGameStart() override {
        GUIController::instance()->OpenWindow(IsWheel() ? WINDOW_KEY::slot_rezidodevuze_bonus_wheel
                                                        : WINDOW_KEY::slot_rezidodevuze_bonus_pick);
        fsm->SetNextState(STATE_GAME_PLAYING);
        co_return;
    }

    Routine BonusGamePlaying() override {
        if (IsWheel()) {
            co_yield Job::Make(m_windowWheel->BonusGamePlaying())->routine();
        } else {
            co_yield Job::Make(m_windowPick->BonusGamePlaying(m_isSkip))->routine();
        }
        fsm->SetNextState(STATE_GAME_RESULT);
    }

    Routine BonusGameResult() override {
        if (!IsWheel()) co_yield Job::Make(m_windowPick->BonusGameResult())->routine();
        fsm->SetNextState(STATE_GAME_OVER);
    }

    Routine BonusGameOver() override {
        // The chain ends here: no next state is set, and the completion is raised instead.
        RaiseBonusGameComplete();
        co_return;
    }

    bool m_isSkip = false;
    Handle<WINDOW_SlotReZidodeVuze_Pick> m_windowPick;
    Handle<WINDOW_SlotReZidodeVuze_Wheel> m_windowWheel;
};

REGISTER_BONUS_GAME(BonusGameHiGoldFish);
