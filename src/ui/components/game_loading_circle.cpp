/*
 * Lowers the circle's angle by a fixed step, at most once per nominal frame time, so that a higher
 * frame rate does not spin it faster.
 */
#include "ui/components/game_loading_circle.h"

#include "platform/core/clock.h"
#include "platform/scene/fields.h"

REGISTER_COMPONENT(GameLoadingCircle);

namespace {

constexpr float kDegreesPerTurn = 6;
// A hair under a frame, so that rounding skips none.
constexpr double kTurnSeconds = Clock::kFrameSeconds * 0.999;

}  // namespace

void GameLoadingCircle::OnStarted() {
    if (!circle) circle = node();
    Angle = 0;
    lastTurnTime_ = Clock::time();
}

void GameLoadingCircle::OnLateFrame() {
    if (!circle) circle = node()->Find("Bg/Circle");
    if (!circle || Clock::time() - lastTurnTime_ < kTurnSeconds) return;
    lastTurnTime_ = Clock::time();
    Angle -= Speed * kDegreesPerTurn;
    // At a Speed of 1.5 a step is 9 degrees: after 40 steps the angle is -360, and the next gives
    // -369, which wraps to -9.
    if (Angle < -360) Angle += 360;
    circle->set_localEulerAngles({0, 0, Angle});
}

void GameLoadingCircle::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("circle", circle);
    fields.Add("Speed", Speed);
}
