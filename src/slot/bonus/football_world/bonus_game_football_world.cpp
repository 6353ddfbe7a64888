/*
 * Runs a bonus round as a state machine. InitAsync gathers the scene's nodes, StartAsync reads the
 * server's goal count and writes the amounts on the board, and the states then follow as init,
 * start, playing and result. The playing state polls the aim buttons each frame or, when skipping,
 * walks through the goals by itself. nShootTryCount and _serverGoalCount together decide each
 * kick, and both ways of playing end in STATE_GAME_RESULT, which raises the completion.
 */
#include <array>

#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/db/table.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_label.h"
#include "slot/room/slot_controller_with_bonus_game.h"
#include "slot/room/window_count_down.h"
#include "slot/room/window_slot_bonus_game.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

constexpr std::string_view kPack = "slot/footballworld/blueprints";

// The values index kShots, kButtons and _btnShoot, so the order of all of them must match; MAX is
// the count, not a direction.
NAMED_ENUM(SHOOT_DIRECTION, int32_t, LEFT, CENTER, RIGHT, MAX);

struct Shot {
    std::string_view ball, keeper, ballSaved, keeperSaved;
};

// In the order LEFT, CENTER, RIGHT. For a goal the keeper's state is not the one for the ball's
// side, for a save it is: LEFT scores against KeeperRightTop and is saved by KeeperLeftTop.
constexpr std::array<Shot, 3> kShots = {{
    {"BallShootLeftTop", "KeeperRightTop", "BallShootLeftTopF", "KeeperLeftTop"},
    {"BallShootCenterBottom", "KeeperRightTop", "BallShootCenterBottomF", "KeeperCenter"},
    {"BallShootRightTop", "KeeperLeftTop", "BallShootRightTopF", "KeeperRightTop"},
}};

constexpr std::array<std::string_view, 3> kButtons = {"LeftTop", "CenterTop", "RightTop"};

void PlaySFX(std::string_view name) {
    SoundController::instance()->PlaySFX(name);
}

}  // namespace

// Penalty kicks against a keeper. The server decides the goals; every kick up to that number scores and
// lights the next row of the prize board, and the next kick is saved. The corner the player aims at only
// picks the animations. Nine goals score all nine kicks.
class BonusGameFootballWorld final : public BonusGameBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::FOOT_BALL_WORLD;
    static constexpr int MAX_SHOOT_COUNT = 9;
    // Both limits are read against _readyTime: OnCountDownStart is called past 10 seconds and the
    // automatic kick comes past 20, which leaves 10 seconds between them.
    static constexpr float TIMER_WAIT_SECONDS = 10;
    static constexpr float TIMER_AUTO_SHOOT = 20;
    static constexpr std::string_view BONUS_GAME_TAG = "BonusGameFootballWorld";

    // Returns null, with an error logged, when the window can't be registered. InitAsync then
    // fetches no nodes and StartAsync ends the game without starting the states.
    Handle<Node> GetBonusSceneNode() override {
        const auto window = GUIController::instance()->RegistWindow<WINDOW_Slot_BonusGame>(
            kPack, "WINDOW_SlotFootballWoldBonus_n", WINDOW_KEY::slot_bonusgame);
        if (window) return window->node();
        Log(LogTypeEx::Error, "GetBonusSceneNode() t is null!");
        return nullptr;
    }

    Routine InitAsync() override {
        nShootTryCount = 0;
        root_ = GetBonusSceneNode();
        if (root_) {
            _aniKeeper = root_->Get<Animator>("Keeper");
            _aniBall = root_->Get<Animator>("Ball");
            _goSelectButtonRoot = root_->Get("SelectButton");
            _goGoalFailure = root_->Get("LeftMisses");
            _goRightScore = root_->Get("RightScore");
            _goGoalSuccess = root_->Get("TextGoal");
            for (int n = 1; n <= MAX_SHOOT_COUNT; ++n) {
                const Handle<Node> row = _goRightScore->Get(Format("{0}Goal", n));
                rows_[n - 1] = {row->Get<UxLabel>("Score"), row->Get<UxLabel>("ScoreOn"), row->Get("Box"),
                                row->Get("Last")};
            }
            for (int d = 0; d < static_cast<int>(SHOOT_DIRECTION::MAX); ++d) {
                const auto direction = static_cast<SHOOT_DIRECTION>(d);
                _btnShoot[d] = UI::Button::Attach(_goSelectButtonRoot->Get(kButtons[d]),
                                                  {this, [this, direction] { OnButtonClick(direction); }});
            }
            ShowPlayers(false);
            _windowCountDown = WINDOW_CountDown::Regist();
        }
        co_yield Job::Make(BonusGameBase::InitAsync())->routine();
    }

    Routine StartAsync(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney, bool isSkip) override {
        _isSkip = isSkip;
        _betMoney = betMoney;
        _result = result;
        nShootTryCount = 0;
        _readyTime = 0;
        // The base class's StartAsync still runs in this case, and EndAtOnce is called in place of
        // starting the state machine.
        if (!root_ || !result || !IsPlayable(*result)) {
            co_yield Job::Make(BonusGameBase::StartAsync(result, betMoney, isSkip))->routine();
            co_return EndAtOnce();
        }
        // One more than the goals, which makes it the number of the kick that is saved. 3 goals
        // give 4, so kicks 1 to 3 score and kick 4 fails; 9 goals give 10, which no kick reaches.
        _serverGoalCount = result->m_BonusResultList[0].m_nValue + 1;
        for (int n = 1; n <= MAX_SHOOT_COUNT; ++n) {
            // Find needs no check, as IsPlayable has already found all nine rows. Both labels of a
            // row get the same amount, so lighting a row only swaps which of them is shown.
            const BigInteger amount = betMoney * DB::Table().footballBonusGameTable.Find(n)->multiplier;
            for (const Handle<UxLabel>& label : {rows_[n - 1]._rewardChip, rows_[n - 1]._rewardChipOn})
                label->set_text(Utils::GetMoneyStringWithColor(label, amount, INCREASETYPE::CHIP_LONG));
        }
        SystemUIManager::instance()->WindowBlock(true);
        if (const auto dummy = GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::dummy))
            dummy->ChangeSortChild(dummy->node(), "GAME");
        co_yield Job::Make(BonusGameBase::StartAsync(result, betMoney, isSkip))
            ->SetTag(std::string(BONUS_GAME_TAG))
            ->routine();
        fsm->StartState(STATE_GAME_INIT);
    }

    void Terminate() override {
        Job::StopAllByTag(BONUS_GAME_TAG);
        fsm->Stop();
        BonusGameBase::Terminate();
    }

    void DestroyWindow() override {
        root_ = _goSelectButtonRoot = _goGoalFailure = _goRightScore = _goGoalSuccess = nullptr;
        _aniKeeper = _aniBall = nullptr;
        rows_ = {};
        _btnShoot = {};
        _windowCountDown = nullptr;
        _result = nullptr;
        BonusGameBase::DestroyWindow();
    }

private:
    struct Row {
        Handle<UxLabel> _rewardChip;    // the row's amount, unlit
        Handle<UxLabel> _rewardChipOn;  // lit
        Handle<Node> _rewardEffectOn;
        Handle<Node> _boxOutLine;  // frames the highest lit row
    };

    // One entry of goals that the board can pay.
    bool IsPlayable(const RESULT_SLOT_BONUS& result) const {
        if (!HasExactly(result, 1)) return false;
        const int goals = result.m_BonusResultList[0].m_nValue;
        if (goals < 0 || goals > MAX_SHOOT_COUNT) {
            LogFormat(LogTypeEx::Error, "{0} goals are not on the board", goals);
            return false;
        }
        // All nine rows are needed even for a low goal count, since StartAsync writes an amount on
        // each of them.
        for (int n = 1; n <= MAX_SHOOT_COUNT; ++n) {
            if (DB::Table().footballBonusGameTable.Find(n)) continue;
            LogFormat(LogTypeEx::Error, "Football_BonusGame has no row {0}", n);
            return false;
        }
        return true;
    }

    void ShowPlayers(bool isShown) {
        _aniKeeper->node()->SetActive(isShown);
        _aniBall->node()->SetActive(isShown);
        _goSelectButtonRoot->SetActive(isShown);
        _goGoalFailure->SetActive(false);
        _goGoalSuccess->SetActive(false);
    }

    // Kick 9 is the last for both 8 and 9 goals, and IsGoal tells them apart: 8 goals make
    // _serverGoalCount 9, so the kick is saved, while 9 goals make it 10, so it scores.
    bool IsLastKick() const {
        return nShootTryCount == MAX_SHOOT_COUNT || nShootTryCount == _serverGoalCount;
    }
    // The last kick is saved, but for the ninth goal.
    bool IsGoal() const { return !IsLastKick() || _serverGoalCount > MAX_SHOOT_COUNT; }

    Routine BonusGameInit() override {
        co_yield NextFrame;
        const auto gui = GUIController::instance();
        gui->CloseWindow(WINDOW_KEY::slot_bonusgameOpen);
        gui->OpenWindow(WINDOW_KEY::slot_bonusgame);
        fsm->SetNextState(STATE_GAME_START);
        SetScore(0);
        ShowPlayers(false);
        SoundController::instance()->PlayBGM2("B_Slot_Football_Bonus", true, 1, 1);
    }

    Routine BonusGameStart() override {
        co_yield NextFrame;
        // A skipped round leaves the players hidden, as PlaySkipped uses only the goal sign and
        // the board.
        if (!_isSkip) ShowReady("BallShoot_open");
        fsm->SetNextState(STATE_GAME_PLAYING);
    }

    // A kick that has ended leaves the ball in the net and the keeper where he dived, and their waiting
    // states move them only about where they stand: both are put back in their places first.
    void ShowReady(std::string_view ballState) {
        _aniBall->node()->SetActive(true);
        _aniBall->Rebind();
        // Played after Rebind, which puts the animator back to its defaults and would drop a state
        // chosen earlier.
        _aniBall->Play(ballState);
        _goSelectButtonRoot->SetActive(true);
        _aniKeeper->node()->SetActive(true);
        _aniKeeper->Rebind();
        _aniKeeper->Play("KeeperAnim");
    }

    Routine BonusGamePlaying() override {
        if (_isSkip) {
            co_yield Job::Make(PlaySkipped())->SetTag(std::string(BONUS_GAME_TAG))->routine();
            co_return;
        }
        while (!fsm->CheckNextState({STATE_GAME_RESULT})) {
            // Time counts only while the buttons are shown. CoAnimation hides them for the length
            // of a kick, which holds both limits still.
            if (_goSelectButtonRoot->activeSelf()) {
                _readyTime += Clock::deltaTime();
                // Called again on every frame past 10 seconds, so OnCountDownStart has to bear
                // repeated calls.
                if (_readyTime > TIMER_WAIT_SECONDS) OnCountDownStart();
                if (_readyTime > TIMER_AUTO_SHOOT) {
                    _readyTime = 0;
                    // Takes the same path as a press, so the count down is ended and the kick
                    // plays in full.
                    OnButtonClick(static_cast<SHOOT_DIRECTION>(Random::Range(0, 3)));
                }
            }
            co_yield NextFrame;
        }
    }

    // Counts kicks as CoAnimation does, but without ball or keeper. With 2 goals _serverGoalCount
    // is 3: kicks 1 and 2 light their rows and the third leaves the loop unseen. With no goals the
    // first pass leaves at once and no row is lit.
    Routine PlaySkipped() {
        for (;;) {
            ++nShootTryCount;
            if (IsLastKick() && !IsGoal()) break;
            _goGoalSuccess->SetActive(true);
            co_yield Seconds(1);
            _goGoalSuccess->SetActive(false);
            PlaySFX("E_Slot_Football_score");
            SetScore(nShootTryCount);
            co_yield Seconds(0.5f);
            // True here only after the ninth goal, since a saved last kick has already left the
            // loop above.
            if (IsLastKick()) break;
        }
        SystemUIManager::instance()->WindowBlock(true);
        fsm->SetNextState(STATE_GAME_RESULT);
    }

    Routine BonusGameResult() override {
        co_yield NextFrame;
        SystemUIManager::instance()->WindowBlock(false);
        RaiseBonusGameComplete();
    }

    void OnButtonClick(SHOOT_DIRECTION direction) {
        // Once CoAnimation has hidden the buttons, another press during the same kick is dropped
        // here, so kicks don't overlap.
        if (!_goSelectButtonRoot->activeSelf()) return;
        OnCountDownEnd();
        // Out of the player's reach, so that the kick runs on past a closed window.
        Job::Make(CoAnimation(direction));
    }

    Routine CoAnimation(SHOOT_DIRECTION direction) {
        _goSelectButtonRoot->SetActive(false);
        PlaySFX("E_Slot_Football_kickstart");
        co_yield Seconds(1);

        // Raised before the outcome is asked for, as IsGoal and IsLastKick both read the number of
        // the kick under way.
        ++nShootTryCount;
        const bool isGoal = IsGoal();
        const Shot& shot = kShots.at(static_cast<size_t>(direction));
        _aniBall->Play(isGoal ? shot.ball : shot.ballSaved);
        co_yield Seconds(1);
        _aniKeeper->Play(isGoal ? shot.keeper : shot.keeperSaved);
        PlaySFX("E_Slot_Football_kick");
        co_yield Seconds(1);

        if (isGoal) {
            _goGoalSuccess->SetActive(true);
            PlaySFX("E_Slot_Football_goal");
            co_yield Seconds(1);
            PlaySFX("E_Slot_Football_score");
            SetScore(nShootTryCount);
            co_yield Seconds(0.5f);
            _goGoalSuccess->SetActive(false);
            _goGoalFailure->SetActive(false);
            // Only the ninth goal ends the round here. After an earlier one the players are set up
            // again and the wait starts from zero.
            if (IsLastKick()) co_return EndKicks();
            ShowReady("BallShootIdle");
            _readyTime = 0;
            co_return;
        }
        PlaySFX("E_Slot_Football_nogoal");
        co_yield Seconds(1);
        _goGoalFailure->SetActive(true);
        co_yield Seconds(1);
        _aniKeeper->node()->SetActive(false);
        // A saved kick is by definition the last, so the round ends without asking IsLastKick.
        EndKicks();
    }

    void EndKicks() {
        SystemUIManager::instance()->WindowBlock(true);
        fsm->SetNextState(STATE_GAME_RESULT);
    }

    // Sets every row afresh, so it doesn't depend on what was lit before. With 3, rows 1 to 3 are
    // lit and row 3 is framed; with 0, no row is lit or framed.
    void SetScore(int count) {
        for (int n = 1; n <= MAX_SHOOT_COUNT; ++n) {
            const Row& row = rows_[n - 1];
            const bool isLit = n <= count;
            row._rewardChip->node()->SetActive(!isLit);
            row._rewardChipOn->node()->SetActive(isLit);
            row._rewardEffectOn->SetActive(isLit);
            row._boxOutLine->SetActive(n == count);
        }
    }

    bool _isSkip = false;
    BigInteger _betMoney;
    Ref<RESULT_SLOT_BONUS> _result;
    int _serverGoalCount = 0;  // the kick that is saved
    // Kicks taken, the one under way included; after a goal it is also the number of rows to
    // light.
    int nShootTryCount = 0;
    float _readyTime = 0;  // how long the aim buttons have waited

    Handle<Node> root_;
    Handle<Animator> _aniKeeper;
    Handle<Animator> _aniBall;
    Handle<Node> _goSelectButtonRoot;
    Handle<Node> _goGoalFailure;
    Handle<Node> _goRightScore;
    Handle<Node> _goGoalSuccess;
    std::array<Row, MAX_SHOOT_COUNT> rows_;
    std::array<Handle<UI::Button>, 3> _btnShoot;
    Handle<WINDOW_CountDown> _windowCountDown;
};

REGISTER_BONUS_GAME(BonusGameFootballWorld);
