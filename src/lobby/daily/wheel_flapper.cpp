/*
 * Swings a flap as a damped spring about its node and lets the pins of a turning wheel push it
 * aside. OnLateFrame splits the frame into short steps; in each, Swing moves the flap and
 * YieldToPins then corrects it against the wheel's angle at that moment. Without collides the flap
 * only swings.
 */
#include "lobby/daily/wheel_flapper.h"

#include <cmath>
#include <numbers>

#include "platform/core/clock.h"
#include "platform/scene/fields.h"

REGISTER_COMPONENT(WheelFlapper);

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float kStiffness = 900;
constexpr float kDamping = 18;

}  // namespace

void WheelFlapper::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("wheel", wheel_);
    fields.Add("pins", pins_);
    fields.Add("length", length_);
    fields.Add("clearance", clearance_);
}

void WheelFlapper::OnActivated() {
    wheelDegrees_ = wheel_->localEulerAngles().z;
}

void WheelFlapper::OnLateFrame() {
    const float before = std::exchange(wheelDegrees_, wheel_->localEulerAngles().z);
    // Takes the short way round: from 350 to 10 degrees is a turn of 20, not -340.
    const float turn = std::remainder(wheelDegrees_ - before, 360.f);
    // A frame of 0.05 seconds makes 3 steps of a 0.02 limit. A frame of no length makes none, so
    // nothing is divided by zero.
    const float steps = std::ceil(Clock::deltaTime() / timeStep);
    for (float step = 1; step <= steps; ++step) {
        Swing(Clock::deltaTime() / steps);
        if (collides) YieldToPins((before + turn * step / steps) * kRadiansPerDegree);
    }
    node()->set_localEulerAngles({0, 0, angle_ / kRadiansPerDegree});
}

void WheelFlapper::Swing(float seconds) {
    // The speed changes before the angle that uses it, which keeps a stiff spring from gaining
    // energy.
    speed_ -= (kStiffness * angle_ + kDamping * speed_) * seconds;
    angle_ += speed_ * seconds;
}

void WheelFlapper::YieldToPins(float wheelAngle) {
    const Vector3 hub = wheel_->localPosition() - node()->localPosition();
    const float sine = std::sin(wheelAngle);
    const float cosine = std::cos(wheelAngle);
    for (const Ref<Node>& pin : pins_->childView()) {
        const Vector3 onWheel = pin->localPosition();
        const float x = hub.x + onWheel.x * cosine - onWheel.y * sine;
        const float y = hub.y + onWheel.x * sine + onWheel.y * cosine;
        const float distance = std::hypot(x, y);
        if (distance > length_) continue;

        // Measured from straight down, like the flap's angle: a pin at (0, -40) has bearing 0.
        const float bearing = std::atan2(x, -y);
        // With a clearance of 7 at distance 40 this is about 10 degrees. A closer flap is set to
        // that gap on the side where it already is.
        const float gap = std::atan2(clearance_, distance);
        if (std::abs(angle_ - bearing) >= gap) continue;
        angle_ = bearing + std::copysign(gap, angle_ - bearing);
        speed_ = 0;
    }
}
