/*
 * Runs a bonus game in which wheels turn until a touch or the end of a countdown stops them, with
 * the values already fixed by the result. The playing state starts WatchTouches beside the
 * subclass's play routine, and WaitForStop arms a wheel so that touches count for it. A touch and
 * an automatic stop both go through RotateForWheel, which turns the wheel so that its value lies
 * towards the point, then sets off the sounds, the animation and the settling. These routines run
 * as jobs under one tag, which lets Terminate stop them together.
 */
#include "slot/bonus/shared/wheel_bonus_game.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "framework/utils/wait_call.h"
#include "model/db/game.h"
#include "net/records/slot_records.h"
#include "platform/render/camera.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/input.h"
#include "platform/widgets/ux_label.h"
#include "slot/room/window_slot_bonus_game.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"
#include "ui/toolkit/ux_extensions.h"

namespace {

using WheelAnimationType = PrizeWheel::WheelAnimationType;

// In seconds.
constexpr int kWarningTime = 10;
constexpr float kPauseBeforeAutomaticStop = 1;
constexpr float kSwingTime = 0.61f;
constexpr float kStopBeat = 0.5f;
constexpr float kSkippedResultShown = 5;

const Camera& WindowCamera() {
    return *GUIController::instance()->camera;
}

}  // namespace

Handle<Node> WheelBonusGame::GetBonusSceneNode() {
    const auto registered = GUIController::instance()->RegistWindow<WINDOW_Slot_BonusGame>(
        content_.pack, content_.window, WINDOW_KEY::slot_bonusgame);
    if (registered) return registered->node();
    Log(LogTypeEx::Error, "GetBonusSceneNode() t is null!");
    return nullptr;
}

Routine WheelBonusGame::InitAsync() {
    window = GetBonusSceneNode();
    // The window stays null here, and StartAsync then completes the game instead of playing it.
    if (!window) co_return Log(LogTypeEx::Error, "go is null!!");

    autoSelecting_ = window->Get("MessageBonus/AutoSelecting");
    SetText("MessageBonus/MessageBonus/Label", Localize::SLOT_NALIASWHEEL_BONUSGAME_MESSAGEBONUS);
    SetText("MessageBonus/AutoSelecting/Label", Localize::AUTO_SELECTING_TEXT);
    FindNodes();
    co_yield BonusGameBase::InitAsync();
}

Routine WheelBonusGame::StartAsync(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney, bool isSkip) {
    co_yield BonusGameBase::StartAsync(result, betMoney, isSkip);
    this->isSkip = isSkip;
    bet = betMoney;
    // BonusGameInit reads one entry per wheel by index, so a result that does not match the wheels
    // completes the game at once.
    if (window && result && HasExactly(*result, wheels.size())) {
        fsm->StartState(STATE_GAME_INIT);
    } else {
        SystemUIManager::instance()->WindowBlock(false);
        Complete();
    }
}

void WheelBonusGame::Terminate() {
    Job::StopAllByTag(BONUS_GAME_TAG);
    fsm->Stop();
    BonusGameBase::Terminate();
}

Routine WheelBonusGame::BonusGameInit() {
    co_yield NextFrame;
    for (size_t i = 0; i < wheels.size(); ++i)
        wheels[i]->Prepare(resultSlotBonus->m_BonusResultList.at(i).m_nValue);
    prompt->SetActive(false);
    ShowAutoSelecting(false);
    co_yield Run(Initialize());
    fsm->SetNextState(STATE_GAME_START);
}

Routine WheelBonusGame::BonusGameStart() {
    co_yield NextFrame;
    fsm->SetNextState(STATE_GAME_PLAYING);
}

Routine WheelBonusGame::BonusGamePlaying() {
    // Not waited for: the loop has no end of its own and runs until Terminate stops its job.
    Run(WatchTouches());
    co_yield Run(isSkip ? PlaySkipped() : Play());
    fsm->SetNextState(STATE_GAME_RESULT);
}

void WheelBonusGame::Complete() {
    RaiseBonusGameComplete();
    SoundController::instance()->StopBGM();
}

RoutineHandle WheelBonusGame::Run(Routine routine) {
    return Job::Make(std::move(routine))->SetTag(std::string(BONUS_GAME_TAG))->routine();
}

int WheelBonusGame::DecisionSeconds() {
    return DB::Game().isSlotAutoSpin.value() ? COUNT_DOWN_TIME_AUTOSPIN : COUNT_DOWN_TIME;
}

void WheelBonusGame::SetText(std::string_view path, Localize text) {
    window->Get<UxLabel>(path)->set_text(Utils::GetTableText(text));
}

std::string WheelBonusGame::SoundName(std::string_view name) const {
    return Format("E_Slot_{0}_{1}", content_.sounds, name);
}

void WheelBonusGame::PlaySound(std::string_view name) const {
    SoundController::instance()->PlaySFX(SoundName(name));
}

void WheelBonusGame::StartTurning(PrizeWheel& wheel) const {
    SoundController::instance()->PlaySFX(SoundName("Wheelspin"), true);
    wheel.StartTurning();
}

void WheelBonusGame::ShowAutoSelecting(bool isShown) {
    if (isShown) UxExtensions::ResetUxTweenAll(autoSelecting_);
    autoSelecting_->SetActive(isShown);
}

Routine WheelBonusGame::WaitForStop(Ref<PrizeWheel> wheel, int seconds) {
    wheel->SetArmed(true);
    while (seconds > 0) {
        co_yield Seconds(1);
        if (wheel->isStopped()) co_return;
        // From 30 seconds the hook gets 29 down to 0, and the warning starts at 10, after 20
        // seconds; a count that begins at 10 or less skips the warning.
        CountDownCheck(--seconds);
    }

    // Disarmed before the pause, so a touch during that second cannot stop the wheel ahead of the
    // automatic stop.
    wheel->SetArmed(false);
    ShowAutoSelecting(true);
    prompt->SetActive(false);
    OnCountDownEnd();
    co_yield Seconds(kPauseBeforeAutomaticStop);
    OnTimeUp(wheel);
    ShowAutoSelecting(false);
}

void WheelBonusGame::CountDownCheck(int secondsLeft) {
    OnSecondsLeft(secondsLeft);
    if (secondsLeft == kWarningTime) OnCountDownStart();
}

void WheelBonusGame::StopAtRandom(const Ref<PrizeWheel>& wheel) {
    // RandomPoint stays at or above the hub, so RotateForWheel does not turn the point down.
    RotateForWheel(wheel, wheel->RandomPoint(WindowCamera()));
}

Routine WheelBonusGame::StopAllUnasked() {
    SystemUIManager::instance()->WindowBlock(true);
    ShowAutoSelecting(true);
    for (const Ref<PrizeWheel>& wheel : wheels) {
        StopAtRandom(wheel);
        // This follows the stop because showing the result face resets the colour to white.
        wheel->SetDimmed(true);
    }
    SystemUIManager::instance()->WindowBlock(false);
    co_yield Seconds(kSkippedResultShown);
    ShowAutoSelecting(false);
}

// The touches are read directly, so they reach a wheel through an input block too.
Routine WheelBonusGame::WatchTouches() {
    while (true) {
        // Just the first touch is read, and a held finger is passed on again every frame; OnTouch
        // ignores it once the wheel is disarmed.
        if (Input::touchCount() > 0) OnTouch(Input::GetTouch(0).position);
        co_yield NextFrame;
    }
}

void WheelBonusGame::OnTouch(Vector2 screenPoint) {
    for (const Ref<PrizeWheel>& wheel : wheels) {
        if (!wheel->isArmed()) continue;
        const std::optional<Vector3> point = Hit(*wheel, WindowCamera().ScreenPointToRay(screenPoint));
        if (point && RotateForWheel(wheel, screenPoint)) wheel->ShowTouch(*point);
    }
}

// Stops the wheel with its value towards the point, unless that lies below the hub.
bool WheelBonusGame::RotateForWheel(const Ref<PrizeWheel>& wheel, Vector2 screenPoint) {
    const std::optional<float> touchAngle = wheel->AngleOf(screenPoint, WindowCamera());
    if (!touchAngle) return false;
    if (!wheel->valueAngle()) {
        LogFormat(
            LogTypeEx::Error,
            "KeyNotFoundException: The given key was not present in the dictionary(Key:({0}) Arry:({1}))",
            wheel->value(), 0);
    }

    // With a touch at 120 and the value drawn at 45, the face turns by 75 and the value ends up at
    // 120. A value without a segment is logged above and counts as drawn at 0.
    const float turn = *touchAngle - wheel->valueAngle().value_or(0);
    wheel->Stop(turn);
    OnClick_Wheel(wheel);
    // The wheel is captured by value, which keeps a reference for the delayed call. As a tagged
    // job, the call is dropped when Terminate runs first.
    Run(Utils::CoWaitCall(kSwingTime,
                          {this, [wheel, turn, touchAngle] { wheel->Settle(turn, *touchAngle); }}));
    return true;
}

void WheelBonusGame::OnClick_Wheel(const Ref<PrizeWheel>& wheel) {
    OnCountDownEnd();
    SoundController::instance()->Stop(SoundName("Wheelspin"));
    PlaySound("Wheelstop");
    prompt->SetActive(false);
    // Not waited for, so OnWheelStopped runs while the stop animation is still ahead.
    Run(AnimationWheelStopResult(wheel));
    OnWheelStopped(wheel);
}

Routine WheelBonusGame::AnimationWheelStopResult(Ref<PrizeWheel> wheel) {
    // The stop state starts at about 0.5 s, Settle follows at about 0.61 s, and the score sound
    // and end state come at about 1 s.
    co_yield Seconds(kStopBeat);
    wheel->animator->Play(WheelAnimationType::STOP);
    co_yield Seconds(kStopBeat);
    PlaySound("Wheelscore");
    wheel->animator->Play(WheelAnimationType::END);
}
