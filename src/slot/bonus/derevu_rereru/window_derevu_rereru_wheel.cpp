/*
 * Turns a prize wheel to a segment whose value was fixed beforehand. BonusGamePlaying opens the
 * window and takes the target from wheelResult; then a touch or a timer starts StartWheelSpin,
 * whichever comes first. That routine winds up, lets SetWheel aim the tween, waits out the turn
 * and raises wheelSpinFinished, which the caller watches. CloseWindow puts angle, index and flags
 * back, and the next spin relies on that.
 */
#include "slot/bonus/derevu_rereru/window_derevu_rereru_wheel.h"

#include <algorithm>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/shared/bonus_tables.h"
#include "slot/bonus/shared/wheel_spin.h"
#include "slot/engine/slot_base.h"
#include "slot/room/slot_controller.h"
#include "ui/button.h"

namespace {

// In seconds.
constexpr float kAutomaticSpin = 1.2f;
constexpr float kWindUp = 0.5f;
constexpr float kTurn = 7.5f;
constexpr float kFadeOut = 3;
constexpr float kPrizeShown = 1.5f;

constexpr float kWindUpDegrees = 6;
constexpr float kWholeTurns = 5 * 360;
constexpr int kNumbersAbove = 10;

}  // namespace

void WINDOW_DerevuRereru_Wheel::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    wheelValues_Sliver = BonusTables::WheelValues("DerevuRereru_Silver");
    wheelValues_Gold = BonusTables::WheelValues("DerevuRereru_Gold");

    wheelPanel = node()->Get<UxPanel>("WHEEL");
    numberBoxesPanel = node()->Get<UxPanel>("WHEEL/Wheels_spin/number_box");
    tweenRotation = node()->Get<UxTweenRotation>("WHEEL/Wheels_spin");
    spotlight = node()->Get("WHEEL/PRIZE_Big");
    // A touch on any segment starts the same spin; the handler is not told which one was hit.
    for (const Handle<Node>& segment : node()->Get("WHEEL/Wheels_spin/Wheel_box")->children())
        UI::Button::Attach(segment, {this, &WINDOW_DerevuRereru_Wheel::OnClickWheel});
    // The resting angle that ResetWheel returns to, matching currentPieceIndex 0.
    initialLocalAngle = tweenRotation->node()->localEulerAngles();
}

void WINDOW_DerevuRereru_Wheel::CloseWindow() {
    // Without this, wheelSpinFinished would stay set and StartWheelSpin would return at once the
    // next time.
    ResetWheel(0);
    // The window may close when there is no room or no machine left to animate.
    if (const Handle<SlotController> room = SlotController::instance(); room && room->_slot)
        room->_slot->PlayBonusAnimation(wheelType);
    WINDOWBase::CloseWindow();
}

void WINDOW_DerevuRereru_Wheel::DestroyWindow() {
    wheelPanel = nullptr;
    numberBoxesPanel = nullptr;
    tweenRotation = nullptr;
    spotlight = nullptr;
    wheelResult = nullptr;
    WINDOWBase::DestroyWindow();
}

void WINDOW_DerevuRereru_Wheel::SetActiveBG(bool /*value*/, bool /*isSmooth*/) {
    // Both arguments are ignored: the background is requested on and smooth, whatever the caller
    // asks.
    WINDOWBase::SetActiveBG(true, true);
}

// The labels draw above the wheel, wherever the stack puts it.
void WINDOW_DerevuRereru_Wheel::OnFrame() {
    UpdateMe();
    // prev_depth starts at -1, so an ordinary depth is copied on the first frame and afterwards
    // only when it changes.
    if (wheelPanel->depth() == prev_depth) return;
    numberBoxesPanel->set_depth(wheelPanel->depth() + kNumbersAbove);
    numberBoxesPanel->set_sortingOrder(wheelPanel->sortingOrder() + kNumbersAbove);
    prev_depth = wheelPanel->depth();
}

Routine WINDOW_DerevuRereru_Wheel::BonusGamePlaying(bool /*isSkip*/) {
    WINDOWBase::OpenWindow();
    co_yield NextFrame;
    targetMultiValue = wheelResult->m_BonusResultList.at(0).m_nValue;
    co_yield Seconds(kAutomaticSpin);
    // wheelSpinning stays true until ResetWheel, so a touch during the wait keeps the timer from
    // starting a second spin.
    if (!wheelSpinning) StartRoutine(StartWheelSpin());
}

void WINDOW_DerevuRereru_Wheel::ResetWheel(int value) {
    targetMultiValue = value;
    tweenRotation->set_enabled(false);
    tweenRotation->node()->set_localEulerAngles(initialLocalAngle);
    currentPieceIndex = 0;
    wheelSpinning = false;
    wheelSpinFinished = false;
    spotlight->SetActive(false);
    if (const Handle<Node> hint = node()->Find("Hint")) hint->SetActive(true);
}

Routine WINDOW_DerevuRereru_Wheel::StartWheelSpin() {
    if (wheelSpinning || wheelSpinFinished) co_return;
    // Set before the first wait, so that further touches during the wind-up fall out at the check
    // above.
    wheelSpinning = true;
    if (const Handle<Node> hint = node()->Find("Hint")) hint->SetActive(false);
    co_yield StartBound(kWindUp, kWindUpDegrees);

    // The target is read only now, half a second or more after the touch, by which time
    // BonusGamePlaying has filled it in.
    SetWheel(kWindUpDegrees);
    tweenRotation->Replay();
    const auto sound = SoundController::instance();
    sound->PlaySFX("E_Slot_DerevuRererus__Wheelspin");
    // The turn lasts 7.5 seconds and the fade 3: the sound starts fading after 4.5 and is silent
    // as the wheel stops.
    co_yield Seconds(spinDuration - kFadeOut);
    sound->StopSFX("E_Slot_DerevuRererus__Wheelspin", kFadeOut);

    co_yield Seconds(kFadeOut);
    tweenRotation->set_enabled(false);
    spotlight->SetActive(true);
    sound->PlaySFX("E_Slot_DerevuRererus__Wheelstop");
    co_yield Seconds(kPrizeShown);
    wheelSpinFinished = true;
}

Routine WINDOW_DerevuRereru_Wheel::StartBound(float duration, float degrees) {
    co_yield WheelSpin::WindUp(tweenRotation->node(), duration, degrees);
}

// Five whole turns clockwise, the way to the segment, and the wind-up back.
void WINDOW_DerevuRereru_Wheel::SetWheel(float windUp) {
    spinDuration = kTurn;
    const int index = GetWheelIndex(targetMultiValue);
    // ResetWheel sets the index to 0, so after it the distance is simply the new index. For
    // segment 3 that is 3 * 22.5 = 67.5 degrees, plus 1800 for the whole turns, 1867.5 in all; the
    // wind-up is passed to Aim separately.
    const int previous = std::exchange(currentPieceIndex, index);
    const float distance = kSegmentDegrees * static_cast<float>(std::abs(index - previous));
    WheelSpin::Aim(tweenRotation, kTurn, distance + kWholeTurns, windUp);
}

int WINDOW_DerevuRereru_Wheel::GetWheelIndex(int value) const {
    const std::vector<int>& values = wheelType == 0 ? wheelValues_Sliver : wheelValues_Gold;
    std::vector<int> indexes;
    for (size_t i = 0; i < values.size(); ++i) {
        // Values may repeat on the wheel: with 2, 5, 2 a target of 2 gathers indexes 0 and 2, and
        // one of them is drawn.
        if (values[i] == value) indexes.push_back(static_cast<int>(i));
    }
    if (indexes.empty()) {
        Debug::LogErrorFormat("Can't find the value : {0} in array", value);
        return 0;
    }
    return indexes.at(static_cast<size_t>(Random::Range(0, static_cast<int>(indexes.size()))));
}
