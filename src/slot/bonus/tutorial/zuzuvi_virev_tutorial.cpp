/*
 * Runs the lesson as a chain of steps kept in eCurrentStep. initSlotTutorial waits out the loading
 * screen, picks a step from the stored stage and hands over to StartTutorial, which plays it. A
 * prompt step opens a tooltip over a button, whose press goes through NextState to the next step.
 * A spinning step locks input, moves one step on and stops there until the room calls
 * StartTutorial again. Finish stores the last stage and destroys the node.
 */
#include "slot/bonus/tutorial/zuzuvi_virev_tutorial.h"

#include <algorithm>

#include "flow/shell/main_scene.h"
#include "framework/utils/texts.h"
#include "model/db/game.h"
#include "model/db/lobby.h"
#include "model/db/packet.h"
#include "model/define/localize.h"
#include "net/game/slot.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "net/records/slot_codes.h"
#include "platform/core/immortal.h"
#include "slot/room/slot_controller.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"
#include "ui/windows/window_tooltip_controller.h"

namespace {

// The targets of the prompts, and their texts.
enum Target { kSpeedButton = 1, kSpinButton };
enum Text { kSpeedText = 2, kFirstSpinText, kNextSpinText };

// In seconds.
constexpr float kBeforeSecondSpin = 2.5f;
constexpr float kBeforeThirdSpin = 3;

// What the player has to do next.
enum Stage : uint8_t { kUnbegun, kFirstSpin, kSecondSpin, kThirdSpin, kBonusGame, kNothing };
// Finish stores kNothing, so it must equal the shared maximum; a stage added here alone stops the
// build.
static_assert(kNothing == Common::TUTORIAL_MAX_STAGE_SLOTS);

// One slot for the whole program, through which the static functions reach the tutorial. A handle
// that tests false means that no lesson is running.
Handle<ZuzuviVirevTutorial>& Current() {
    return Immortal<Handle<ZuzuviVirevTutorial>>();
}

// Gives a reference into the login reply, so an assignment changes the stage that a later
// CheckLoading reads. The reply must have arrived before this is called.
uint8_t& StoredStage() {
    return DB::Packet().cllsLoginAck.value()->m_bySlotTutorialCompletedStage;
}

void BlockInput(bool isBlocked) {
    SystemUIManager::instance()->WindowBlock(isBlocked);
}

}  // namespace

ZuzuviVirevTutorial::ZuzuviVirevTutorial()
    : m_Data{{kSpeedText, Utils::GetTableText(Localize::SLOT_TUTORIAL_GameSpeed)},
             {kFirstSpinText, Utils::GetTableText(Localize::SLOT_TUTORIAL_SpinClick1)},
             {kNextSpinText, Utils::GetTableText(Localize::SLOT_TUTORIAL_SpinClick2)}},
      tartgetObjs{{kSpeedButton, "Slot_UI/BtnSpeed"}, {kSpinButton, "Slot_UI/BtnSpin"}} {}

Handle<ZuzuviVirevTutorial> ZuzuviVirevTutorial::Instance() {
    if (!Current()) Current() = Node::Create("ZuzuviVirevTutorial")->AddComponent<ZuzuviVirevTutorial>();
    return Current();
}

bool ZuzuviVirevTutorial::IsRunning() {
    return static_cast<bool>(Current());
}

void ZuzuviVirevTutorial::initSlotTutorial(Handle<Node> hud) {
    DB::Game().isTutorialEnter.set_value(true);
    tooltip_ = WINDOW_ToolTipController::Register();
    tooltip_->SetBlackAlpha(1);
    // The paths in tartgetObjs start from this node, so it has to be set before the first prompt.
    hud_ = hud;
    StartRoutine(CheckLoading());
}

void ZuzuviVirevTutorial::OnTeardown() {
    // A prompt that was never pressed still has its listener on the button, and it must not call
    // into a destroyed tutorial. The spin button is listed once for each of its prompts.
    for (const Handle<UI::Button>& button : promptedButtons_) {
        if (button) button->onClick->Remove(this, &ZuzuviVirevTutorial::NextState);
    }
    // Cleared here rather than in Finish, so that a scene that ends in mid-lesson clears it too.
    DB::Game().isTutorialEnter.set_value(false);
}

std::string ZuzuviVirevTutorial::GetData(int index) const {
    const auto found = std::ranges::find(m_Data, index, &Data::nIndex);
    return found != m_Data.end() ? found->strContent : Format("M:{0}", index);
}

// ToolTipOpen needs a real node, so each target given to Prompt must have its path in tartgetObjs.
Handle<Node> ZuzuviVirevTutorial::GetTartgetObject(int index) const {
    const auto found = tartgetObjs.find(index);
    return found != tartgetObjs.end() ? hud_->Get(found->second) : nullptr;
}

// A room entered in mid-spin resumes at the spinning step, which waits for the win instead of
// prompting. With kSecondSpin stored, that is SPINSPINNING2, and otherwise SPINBUTTON2. A stage
// past kBonusGame ends the lesson.
ZuzuviVirevTutorial::eSTEP ZuzuviVirevTutorial::StepOf(int stage, bool isSpinning) {
    using enum eSTEP;
    switch (stage) {
        case kUnbegun:
        case kFirstSpin: return isSpinning ? SPINSPINNING1 : SPEED;
        case kSecondSpin: return isSpinning ? SPINSPINNING2 : SPINBUTTON2;
        case kThirdSpin: return isSpinning ? SPINSPINNING3 : SPINBUTTON3;
        case kBonusGame: return BONUSGAMESTART;
        default: return TUTORIALEND;
    }
}

Routine ZuzuviVirevTutorial::CheckLoading() {
    co_yield WaitWhile([] { return MainScene::instance()->IsLoading(); });
    BlockInput(true);
    const SLOT_STATE state{DB::Packet().enterSlotRoomAck.value()->m_byState};
    // A lesson left during its bonus game, in a room that has no bonus game to take up, would wait for
    // a bonus that never comes, with every touch locked: the bonus was settled, and the lesson is over.
    if (StoredStage() == kBonusGame && state != SLOT_STATE::eSLOT_STATE_BONUSGAME) {
        Finish();
        // Finish leaves input blocked, so the block is lifted after it, not before.
        BlockInput(false);
        co_return;
    }
    eCurrentStep = StepOf(StoredStage(), state == SLOT_STATE::eSLOT_STATE_SPIN);
    StartTutorial();
}

void ZuzuviVirevTutorial::StartTutorial() {
    const Handle<ZuzuviVirevTutorial> tutorial = Current();
    if (!tutorial) return;
    // A spin with two wins asks for its step twice, and one prompt is enough.
    tutorial->step_.Stop();
    tutorial->step_ = tutorial->StartRoutine(tutorial->StartTutoInterval());
}

Routine ZuzuviVirevTutorial::StartTutoInterval() {
    using enum eSTEP;
    // Playing a prompt step again is harmless, since only a press moves it on. A press at
    // SPINBUTTON1 leads to SPINSPINNING1, which moves on to SPINBUTTON2 without playing it; the
    // room's next call does that.
    switch (eCurrentStep) {
        case NONE: break;
        case SPEED: co_yield Prompt(0, kSpeedButton, kSpeedText); break;
        case SPINBUTTON1: co_yield Prompt(0, kSpinButton, kFirstSpinText); break;
        case SPINBUTTON2:
            // Stored before the delay, so that leaving during those 2.5 seconds resumes at the
            // second spin and not at the first.
            StoredStage() = kSecondSpin;
            co_yield Prompt(kBeforeSecondSpin, kSpinButton, kNextSpinText);
            break;
        case SPINBUTTON3:
            StoredStage() = kThirdSpin;
            co_yield Prompt(kBeforeThirdSpin, kSpinButton, kNextSpinText);
            break;
        // Shares the lock and the move below, which leaves TUTORIALEND ready for the call at the
        // bonus's result.
        case BONUSGAMESTART: StoredStage() = kBonusGame; [[fallthrough]];
        case SPINSPINNING1:
        case SPINSPINNING2:
        case SPINSPINNING3:
            BlockInput(true);
            Advance();
            break;
        case TUTORIALEND: Finish(); break;
    }
}

Routine ZuzuviVirevTutorial::Prompt(float delay, int target, int text) {
    if (delay > 0) co_yield Seconds(delay);
    // A busy room forgets a press, and the block that follows it would never be lifted.
    co_yield WaitUntil(
        [] { return SlotController::instance() && SlotController::instance()->isWaitInput(); });
    ToolTipOpen(GetTartgetObject(target), GetData(text));
}

void ZuzuviVirevTutorial::ToolTipOpen(Handle<Node> target, std::string_view text) {
    // The spinning step before this locked input, and the press on the target has to get through.
    BlockInput(false);
    GUIController::instance()->OpenWindow(WINDOW_KEY::tooltip);
    tooltip_->TouchToolTipOpen(target, {}, {}, text, Pivot::BottomRight, true, false,
                               TOOLTIPTYPE::CIRCLE_AND_ARROW);

    const auto button = target->GetComponent<UI::Button>();
    button->onClick->AddOnce(this, &ZuzuviVirevTutorial::NextState);
    promptedButtons_.push_back(button);
}

void ZuzuviVirevTutorial::Advance() {
    // Relies on the order of eSTEP: each button step stands right before its spinning step, as
    // SPINBUTTON2 (4) does before SPINSPINNING2 (5).
    eCurrentStep = static_cast<eSTEP>(static_cast<int>(eCurrentStep) + 1);
}

void ZuzuviVirevTutorial::NextState() {
    tooltip_->TooltipClose();
    GUIController::instance()->CloseWindow(WINDOW_KEY::tooltip);
    Advance();
    StartTutorial();
}

// The room lifts the block when the mascot has her last word.
void ZuzuviVirevTutorial::Finish() {
    DB::Lobby().bShowBuyExclamationMark.set_value(false);
    StoredStage() = kNothing;
    DB::Game().slotTutorialEndNalia.set_value(true);
    BlockInput(true);
    node()->Destroy();
}
