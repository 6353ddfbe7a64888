/*
 * Runs a highlight over boxes towards an outcome known from the start, then counts up the win.
 * InitAsync looks up the window's nodes and the machine, StartAsync checks the result, shows the
 * panels and starts the state machine, and BonusGamePlaying moves the highlight and hands over to
 * BonusGameResult, which raises the completion. The stored result ties the phases together: each
 * works out the box from it through BoxOf. Windows are blocked from StartAsync until the end of
 * BonusGameResult. A result or window that can't be used ends the game before any of that.
 */
#include <array>

#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_label.h"
#include "slot/bonus/jackpot_star/jackpot_star_stage.h"
#include "slot/bonus/shared/bonus_tables.h"
#include "slot/bonus/shared/machine_hook.h"
#include "slot/engine/content_pack_names.h"
#include "slot/room/bonus_rules.h"
#include "slot/room/slot_controller_with_bonus_game.h"
#include "slot/room/window_slot_bonus_game.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

constexpr int kBoxes = 3;
// The highlight's path repeats after this many steps, and a run takes this many at the least.
constexpr int kPathLength = 4;
// Has to stay a multiple of kPathLength: 24 steps bring the highlight back to box 0, so that
// target more steps end on the target's box.
constexpr int kLeastSteps = 24;
// The draws run from 0 to 9, so 6, 7, 8 and 9 give a jump: four runs in ten.
constexpr int kJumpFrom = 6;  // of ten draws

constexpr float kBoxScale = 1.2f;
constexpr float kLitScale = 1.4f;

// In seconds.
constexpr float kIntro = 0.5f;
constexpr float kBoxesShown = 1;
constexpr float kSwing = 0.5f;
constexpr float kFirstLit = 0.5f;
constexpr float kBeforeBanner = 1;
constexpr float kCount = 3;
constexpr float kWinShown = 3;
constexpr auto kFixedStep = static_cast<float>(Clock::kFrameSeconds);

void PlaySFX(std::string_view name) {
    SoundController::instance()->PlaySFX(name);
}

// 0, 1, 2, 1, 0, 1, ...
int PathAt(int step) {
    // Places 0 to 2 are the boxes themselves. Place 3 folds back to 4 - 3 = 1, so the middle box
    // is lit twice in each round.
    const int place = step % kPathLength;
    return place <= kBoxes - 1 ? place : kPathLength - place;
}

}  // namespace

// Three star boxes, one for each jackpot. A highlight runs over them, slows down and stops on the box of the
// jackpot that the server awarded, whose banner then lights up on the machine while the win counts up.
class BonusGameJackpotStar final : public BonusGameBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::JACKPOT_STAR;

    Handle<Node> GetBonusSceneNode() override {
        const auto window = GUIController::instance()->RegistWindow<WINDOW_Slot_BonusGame>(
            blueprintContentPackName, "WINDOW_JackpotStar_BonusGame", WINDOW_KEY::slot_bonusgame);
        if (window) return window->node();
        Log(LogTypeEx::Error, "GetBonusSceneNode() t is null!");
        return nullptr;
    }

    Routine InitAsync() override {
        // Set first, because GetBonusSceneNode reads it to register the window.
        blueprintContentPackName = ContentPackNames::Blueprint(kGame);
        objBonusGame = GetBonusSceneNode();
        if (!objBonusGame) co_return Log(LogTypeEx::Error, "go is null!!");
        const Handle<Node> root = objBonusGame->Get("Anchor/Root");
        objRisingJackpotStarPanel = root->Get("RisingJackPotstar");
        objJackpotStarPanel = root->Get("JackpotStarPanel");
        objJackpotWinPanel = root->Get("JackpotPanel");
        for (int k = 1; k <= kBoxes; ++k) {
            const std::string box = Format("JackptStar_Selectbox/JackpotStar_star0{0}", k);
            aniJackpotSelectBoxs[k - 1] = objJackpotStarPanel->Get<Animator>(box + "/Select");
            objJackpotSelectBoxBlacks[k - 1] = objJackpotStarPanel->Get(box + "/black");
            objJackpotSelectBoxFx[k - 1] = objJackpotStarPanel->Get(Format("Select_Back/sel_back{0}", k));
        }
        txtBonusResult = objJackpotWinPanel->Get<UxLabel>("Jackpot/Image/amount_back/Money");
        for (int k = 0; k < kBoxes; ++k) {
            objJackpotSelectBoxBlacks[k]->SetActive(false);
            objJackpotSelectBoxFx[k]->SetActive(false);
        }
        // This may come up empty. Curve and BonusGameResult test it before use, and the game then
        // runs at an even pace and without the machine's banner.
        slot = MachineHook<JackpotStarStage>::Find();
        co_yield Job::Make(BonusGameBase::InitAsync())->routine();
    }

    Routine StartAsync(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney, bool isSkip) override {
        this->result = result;
        // HasBox comes last because it reads the result. This exit lies before the window block
        // and the opening of the window, so it leaves neither behind.
        if (!result || !objBonusGame || !HasBox(*result)) {
            co_yield Job::Make(BonusGameBase::StartAsync(result, betMoney, isSkip))->routine();
            co_return EndAtOnce();
        }
        SystemUIManager::instance()->WindowBlock(true);
        GUIController::instance()->OpenWindow(WINDOW_KEY::slot_bonusgame);
        for (int k = 0; k < kBoxes; ++k) {
            SetLit(k, false);
            objJackpotSelectBoxBlacks[k]->SetActive(false);
        }
        objJackpotWinPanel->SetActive(false);
        objJackpotStarPanel->SetActive(false);
        objRisingJackpotStarPanel->SetActive(false);
        // A skip leaves out only the rising star; the highlight still makes its run.
        if (!isSkip) {
            PlaySFX("E_Slot_Jackpotstar_Bonusstar");
            objRisingJackpotStarPanel->SetActive(true);
            co_yield Seconds(kIntro);
        }
        SoundController::instance()->PlayBGM("B_Slot_Jackpotstar_Main", true, 1);
        objJackpotStarPanel->SetActive(true);
        co_yield Seconds(kBoxesShown);
        PlaySFX("E_Slot_Jackpotstar_Bonusswing");
        co_yield Seconds(kSwing);
        co_yield Job::Make(BonusGameBase::StartAsync(result, betMoney, isSkip))->routine();
        fsm->StartState(STATE_GAME_PLAYING);
    }

    void Terminate() override {
        fsm->Stop();
        BonusGameBase::Terminate();
    }

    // Lets go of the nodes and the result. With objBonusGame empty, a later StartAsync ends at
    // once until InitAsync has found the window again.
    void DestroyWindow() override {
        objBonusGame = objRisingJackpotStarPanel = objJackpotStarPanel = objJackpotWinPanel = nullptr;
        aniJackpotSelectBoxs = {};
        objJackpotSelectBoxBlacks = {};
        objJackpotSelectBoxFx = {};
        txtBonusResult = nullptr;
        result = nullptr;
        BonusGameBase::DestroyWindow();
    }

    static constexpr float timeScale = 0.7f;
    // Stretches the rest before the winner is shown. With no machine the curve gives 1, so that
    // rest lasts 1 * 0.7 * 7 = 4.9 fixed steps.
    static constexpr float endDelay = 7;
    std::string blueprintContentPackName;

private:
    // The box of the result's jackpot; none for a type that has no box.
    std::optional<int> BoxOf(const RESULT_SLOT_BONUS& result) const {
        // Reads the first entry, so the result must have one. HasBox makes sure of that in
        // StartAsync, before the later phases call this.
        const int type = result.m_BonusResultList.at(0).m_byType;
        for (const BonusTables::Prize& jackpot : BonusTables::StarJackpots()) {
            if (jackpot.key == type) return jackpot.place;
        }
        return std::nullopt;
    }

    bool HasBox(const RESULT_SLOT_BONUS& result) const {
        if (!HasExactly(result, 1)) return false;
        if (BoxOf(result)) return true;
        LogFormat(LogTypeEx::Error, "The jackpot of type {0} has no box",
                  result.m_BonusResultList[0].m_byType);
        return false;
    }

    float Curve(float share) const { return slot ? slot->StepCurve(share) : 1; }

    void SetLit(int box, bool isLit) {
        objJackpotSelectBoxFx.at(box)->SetActive(isLit);
        // The parent of the Select node is the star box itself, so the whole box grows from 1.2 to
        // 1.4, its dark cover included.
        aniJackpotSelectBoxs.at(box)->node()->parent()->set_localScale(
            Vector3::All(isLit ? kLitScale : kBoxScale));
    }

    Routine BonusGamePlaying() override {
        const int target = BoxOf(*result).value_or(0);
        const int steps = target + kLeastSteps;
        // A run that ends with a jump stops a step short of the box and jumps to it.
        const bool jump = Random::Range(0, 10) >= kJumpFrom;
        // A run with a jump starts its count at 1 and so makes one move less. For target 2 there
        // are 26 steps: 25 moves end on PathAt(25) = 1, next to the target, while the full 26 end
        // on PathAt(26) = 2, the target itself.
        int step = jump ? 1 : 0;
        int index = 0;
        SetLit(index, true);
        co_yield Seconds(kFirstLit);
        for (int moves = 1; step < steps; ++moves) {
            SetLit(index, false);
            index = PathAt(moves);
            SetLit(index, true);
            ++step;
            PlaySFX("E_Slot_Jackpotstar_Bonusmove");
            // Plays on the box where the run ends, which is the target's neighbour when a jump
            // follows.
            if (step == steps) aniJackpotSelectBoxs.at(index)->Play("jackpotsel_expect");
            // The machine's curve sets the pace: where it gives 10, the highlight rests for 10 *
            // 0.7 = 7 fixed steps.
            co_yield Seconds(Curve(static_cast<float>(step) / static_cast<float>(steps)) * kFixedStep *
                             timeScale);
        }
        co_yield Seconds(Curve(1) * kFixedStep * timeScale * endDelay);

        SetLit(index, false);
        if (jump) index = target;
        SetLit(index, true);
        aniJackpotSelectBoxs.at(index)->Play("jackpotsel_select");
        for (int k = 0; k < kBoxes; ++k) objJackpotSelectBoxBlacks[k]->SetActive(k != index);
        PlaySFX("E_Slot_Jackpotstar_Bonustop");

        SystemUIManager::instance()->WindowBlock(true);
        fsm->SetNextState(STATE_GAME_RESULT);
    }

    Routine BonusGameResult() override {
        co_yield Seconds(kBeforeBanner);
        if (slot) slot->ShowTopJackpotEffect(BoxOf(*result).value_or(-1));
        objJackpotWinPanel->SetActive(true);
        PlaySFX("E_Slot_Jackpotstar_Bonuswin");

        const BigInteger win = BonusRules::WinOf(*result);
        for (float t = 0; t < kCount;) {
            // The cap makes the last pass land on exactly 3 seconds, so the loop ends with the
            // full win shown.
            t = std::min(t + Clock::deltaTime(), kCount);
            // The share is taken in ten-thousandths, which keeps the sum in whole numbers: at 1.5
            // of 3 seconds it is 5000, half the win.
            const BigInteger shown = win * static_cast<int64_t>(t / kCount * 10000) / 10000;
            txtBonusResult->set_text(
                Utils::GetMoneyStringWithColor(txtBonusResult, shown, INCREASETYPE::CHIP_LONG));
            co_yield NextFrame;
        }
        txtBonusResult->set_text(
            Utils::GetMoneyStringWithColor(txtBonusResult, win, INCREASETYPE::CHIP_LONG));

        co_yield Seconds(kWinShown);
        // Raised while the win panel is still up; the panels go afterwards. The block on windows
        // is lifted nowhere else in this class, so this routine has to run to its end.
        RaiseBonusGameComplete();
        objJackpotWinPanel->SetActive(false);
        objJackpotStarPanel->SetActive(false);
        objRisingJackpotStarPanel->SetActive(false);
        SystemUIManager::instance()->WindowBlock(false);
    }

    Handle<Node> objBonusGame;
    Handle<Node> objRisingJackpotStarPanel;
    Handle<Node> objJackpotStarPanel;
    Handle<Node> objJackpotWinPanel;
    std::array<Handle<Animator>, kBoxes> aniJackpotSelectBoxs;
    std::array<Handle<Node>, kBoxes> objJackpotSelectBoxBlacks;
    std::array<Handle<Node>, kBoxes> objJackpotSelectBoxFx;
    Handle<UxLabel> txtBonusResult;
    Ref<RESULT_SLOT_BONUS> result;
    MachineHook<JackpotStarStage> slot;
};

REGISTER_BONUS_GAME(BonusGameJackpotStar);
