/*
 * Lights 36 bulbs in turn over four seconds, holds them for 0.8 seconds, then fades them together
 * through five one-second pulses and begins again. OnFrame advances one clock on every frame but
 * runs the current state's method on every second one. The states subtract the time they have used
 * instead of zeroing the clock, so the excess carries over.
 */
#include "lobby/components/lobby_jackpot_light.h"

#include "platform/core/clock.h"
#include "platform/widgets/ux_widget.h"

REGISTER_COMPONENT(LobbyJackpotLight);

namespace {

constexpr float kChaseSeconds = 4;
constexpr float kHoldSeconds = 0.8f;
constexpr int kPulses = 5;

}  // namespace

void LobbyJackpotLight::OnCreated() {
    for (int index = 0; index < kLightCount; ++index)
        lights_[index] = node()->Get<UxWidget>(std::to_string(index + 1));
}

void LobbyJackpotLight::OnFrame() {
    currTime_ += Clock::deltaTime() / (state_ == State::Chase ? kChaseSeconds : 1);
    if (std::exchange(rests_, !rests_)) return;
    switch (state_) {
        case State::Chase: return Chase();
        case State::Hold: return Hold();
        case State::Blink: return Blink();
    }
}

void LobbyJackpotLight::Chase() {
    // Halfway, 0.5 * 36 gives 18, and bulbs 0 to 18 are on. The cap keeps a clock at or past 1
    // from indexing beyond bulb 35.
    const int reached = std::min(static_cast<int>(currTime_ * kLightCount), kLightCount - 1);
    while (reached >= 1 && currIndex_ < reached) lights_[++currIndex_]->set_alpha(1);
    if (currTime_ <= 1) return;
    currTime_ -= 1;
    currIndex_ = 0;
    state_ = State::Hold;
}

void LobbyJackpotLight::Hold() {
    if (currTime_ < kHoldSeconds) return;
    currTime_ -= kHoldSeconds;
    state_ = State::Blink;
}

void LobbyJackpotLight::Blink() {
    if (currTime_ > 1) {
        currTime_ -= 1;
        ++currIndex_;
    }
    // A triangle wave: 0.25 gives an alpha of 0.5, 0.5 gives 1, and 0.75 gives 0.5 again.
    if (currIndex_ < kPulses) return SetAll(2 * std::min(currTime_, 1 - currTime_));
    SetAll(0);
    currIndex_ = -1;
    state_ = State::Chase;
}

void LobbyJackpotLight::SetAll(float alpha) {
    for (const Handle<UxWidget>& light : lights_) light->set_alpha(alpha);
}
