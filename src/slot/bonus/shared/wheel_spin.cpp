/*
 * Turns a disc a little each frame for the wind-up, then sets a rotation tween's ends so that the
 * wind-up is taken back as part of the spin.
 */
#include "slot/bonus/shared/wheel_spin.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/scene/tweens/ux_tweens.h"

namespace WheelSpin {

Routine WindUp(Handle<Node> disc, float seconds, float degrees) {
    const float from = disc->localEulerAngles().z;
    for (float elapsed = 0; elapsed <= seconds;) {
        co_yield NextFrame;
        elapsed += Clock::deltaTime();
        disc->set_localEulerAngles({0, 0, from + std::clamp(elapsed / seconds, 0.f, 1.f) * degrees});
    }
}

float Aim(Handle<UxTweenRotation> tween, float seconds, float turn, float windUp) {
    tween->duration = seconds;
    const float angle = tween->node()->localEulerAngles().z;
    tween->from = {0, 0, angle};
    // Wound up from 20 to 30, a turn of 90 ends at -70, which is 90 below 20.
    tween->to = {0, 0, angle - turn - windUp};
    return angle;
}

}  // namespace WheelSpin
