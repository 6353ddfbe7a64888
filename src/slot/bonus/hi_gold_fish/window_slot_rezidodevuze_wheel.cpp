/*
 * Spins a wheel to a segment that matches a result fixed beforehand. Init loads the segment values
 * and lays the highlights over segments worth 0. BonusGamePlaying opens the window, turns the
 * result into a value through WantedValue, draws a segment that holds it and lets the tween turn
 * the wheel there. Highlights and stop use the same table and the same segment angle, so they have
 * to change together. m_WheelBonusResut must be set before BonusGamePlaying runs.
 */
#include "slot/bonus/hi_gold_fish/window_slot_rezidodevuze_wheel.h"

#include <algorithm>

#include "framework/sound/sound_controller.h"
#include "net/records/slot_records.h"
#include "platform/core/random.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "slot/bonus/shared/bonus_tables.h"

namespace {

constexpr int kFreeHighlights = 3;
constexpr int kLeastTurns = 5;
constexpr int kMoreTurns = 5;  // drawn below this

void PlayWheelSFX(std::string_view name) {
    SoundController::instance()->PlaySFX(name);
}

}  // namespace

void WINDOW_SlotReZidodeVuze_Wheel::Init(WINDOW_KEY key, Handle<Node> parent,
                                         std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    m_arrWheelValue = BonusTables::WheelValues("ReZidodeVuze");
    opening_ = node()->GetComponent<Animator>();
    opening_->set_enabled(false);
    wheel_ = node()->Get("WHEEL/Wheels_spin");
    rotation_ = wheel_->GetComponent<UxTweenRotation>();
    prizeBig_ = node()->Get("WHEEL/PRIZE_Big");
    prizeBig_->set_localEulerAngles({});
    // Each highlight lies over a free-spin segment of the face, which the same table draws.
    int free = 0;
    for (int k = 1; k <= kFreeHighlights; ++k) {
        const Handle<Node> highlight = wheel_->Get(Format("Wheel_box/free_{0:00}", k));
        freeHighlights_.push_back(highlight->GetComponent<Animator>());
        while (free < std::ssize(m_arrWheelValue) && m_arrWheelValue[free] != 0) ++free;
        // The middle of segment 4 lies at -(20 * 4 + 10) = -90 degrees. The search goes on behind
        // the last match, so each highlight gets the next segment worth 0.
        highlight->set_localEulerAngles(
            {0, 0, -(kSegmentDegrees * static_cast<float>(free) + kSegmentDegrees / 2)});
        ++free;
    }
}

void WINDOW_SlotReZidodeVuze_Wheel::SetActiveBG(bool /*value*/, bool /*isSmooth*/) {
    // Whatever the caller asks for, the background is turned on, and smoothly.
    WINDOWBase::SetActiveBG(true, true);
}

void WINDOW_SlotReZidodeVuze_Wheel::CloseWindow() {
    WINDOWBase::CloseWindow();
}

int WINDOW_SlotReZidodeVuze_Wheel::WantedValue(const RESULT_SLOT_BONUS& result) {
    // Needs at least one entry. For free spins the entry's own value is ignored, since the table
    // marks those segments with 0.
    const SLOT_BONUSGAME_RESULT_INFO& entry = result.m_BonusResultList.at(0);
    return entry.m_byType == kFreeSpins ? 0 : entry.m_nValue;
}

Routine WINDOW_SlotReZidodeVuze_Wheel::BonusGamePlaying() {
    WINDOWBase::OpenWindow();
    co_yield NextFrame;
    SoundController::instance()->PlayBGM("B_Slot_ZOrez_Wheel", true, 1);
    PlayWheelSFX("E_Slot_ZOrez_WheelStart");
    opening_->set_enabled(true);
    opening_->Play("ReZidodeVuze_Wheel_open");
    prizeBig_->SetActive(false);
    rotation_->set_enabled(false);
    wheel_->set_localEulerAngles({});
    co_yield WaitUntil([this] { return opening_->normalizedTime() >= 1; });
    co_yield Seconds(1);

    // Several segments can hold the same value, and one of them is drawn; if none does, the wheel
    // goes to segment 0.
    const int wanted = WantedValue(*m_WheelBonusResut);
    std::vector<int> segments;
    for (int i = 0; i < std::ssize(m_arrWheelValue); ++i) {
        if (m_arrWheelValue[i] == wanted) segments.push_back(i);
    }
    landedSegment =
        segments.empty() ? 0 : segments.at(static_cast<size_t>(Random::Range(0, std::ssize(segments))));
    const int turns = Random::Range(0, kMoreTurns);
    rotation_->from = {};
    // The sign is opposite to that of the highlights, so the middle of the drawn segment ends at
    // the zero angle. With turns = 2 and segment 4 this is 360 * 7 + 90 = 2610 degrees. As turns
    // is 0 to 4, the wheel makes 5 to 9 full turns.
    rotation_->to = {0, 0,
                     360.f * static_cast<float>(kLeastTurns + turns) +
                         kSegmentDegrees * static_cast<float>(landedSegment) + kSegmentDegrees / 2};
    rotation_->duration = TIMER_WHEEL_SPIN_TIME;
    rotation_->set_enabled(true);
    rotation_->ResetToBeginning();
    rotation_->PlayForward();
    for (const Handle<Animator>& highlight : freeHighlights_)
        highlight->Play("WINDOW_ReZidodeVuze_ffont_ani");
    PlayWheelSFX("E_Slot_ZOrez_Wheel");

    // Waits as long as the tween lasts, so the stop sounds and the prize come when the wheel comes
    // to rest.
    co_yield Seconds(TIMER_WHEEL_SPIN_TIME);
    PlayWheelSFX("E_Slot_ZOrez_Wheelstop");
    PlayWheelSFX("E_Slot_ZOrez_Stop");
    prizeBig_->SetActive(true);
    rotation_->set_enabled(false);
    co_yield Seconds(4);
}
