/*
 * Takes each wheel through a chain of modes: Spin sets it speeding up, Stop gives it a goal and
 * slows it down, and Process moves it on by one frame's time. On meeting its goal the wheel snaps
 * to it, plays a sound, wobbles and rests. The calls share one list, where a wheel's index is its
 * place in the order of insertion.
 */
#include "hud/prizes/proc_wheel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/sound/sound_controller.h"
#include "framework/utils/numbers.h"
#include "platform/core/clock.h"
#include "platform/scene/node.h"

namespace ProcWheel {
namespace {

constexpr float TIME_STOP_SPIN = 0.3f;
constexpr float kCatchDegrees = 3;
// Degrees along the spin: the wheel swings back first, then forward, and ends on its goal.
const std::vector<float> kSettleOffsets{0, -5, 0, 5, 0};

// The order counts: IsStopNow compares modes with >=.
enum class Mode { Idle, SpeedingUp, SlowingDown, Settling, Stopped };

struct info_wheel {
    float direction() const { return is_right ? -1 : 1; }
    float angle() const { return tf->localEulerAngles().z; }
    void set_angle(float degrees) const { tf->set_localEulerAngles(tf->localEulerAngles().WithZ(degrees)); }

    void Enter(Mode next) {
        mode = next;
        time = 0;
    }

    // InsertWheel fills the first six fields by position, so their order must match its braces.
    bool is_right;
    float speed_high;
    float modify_high_per_sec;
    float speed_low;
    float modify_low_per_sec;
    Handle<Node> tf;

    Mode mode = Mode::Idle;
    float speed_cur = 0;
    float time = 0;
    float goal = 0;
};

Ref<std::vector<info_wheel>> wheels;

void SpeedUp(info_wheel& wheel, float seconds) {
    wheel.speed_cur = std::min(wheel.speed_cur + wheel.modify_high_per_sec * seconds, wheel.speed_high);
    wheel.set_angle(wheel.angle() + wheel.direction() * wheel.speed_cur * seconds);
}

// A fast wheel has to land just past its goal. One that will get no slower need only pass it.
bool MeetsGoal(const info_wheel& wheel, float step) {
    const float moved = wheel.angle() + wheel.direction() * step;
    const bool hasReached = wheel.direction() * (GetDegree(moved) - wheel.goal) >= 0;
    // Turning left from 88 to a goal of 90, a step of 4 lands on 92 and is caught. A step of 10
    // lands on 98, too far past, and the wheel goes round again.
    if (hasReached && std::abs(moved - wheel.goal) < kCatchDegrees) return true;
    return wheel.speed_cur <= wheel.speed_low &&
           WrapDegrees(wheel.direction() * (wheel.goal - wheel.angle())) <= step;
}

void SlowDown(info_wheel& wheel, float seconds) {
    // A wheel slower than speed_low jumps up to it. That speed must be above 0, or the wheel could
    // halt short of its goal and never settle.
    wheel.speed_cur = std::max(wheel.speed_cur - wheel.modify_low_per_sec * seconds, wheel.speed_low);
    const float step = wheel.speed_cur * seconds;
    if (!MeetsGoal(wheel, step)) return wheel.set_angle(wheel.angle() + wheel.direction() * step);

    wheel.set_angle(wheel.goal);
    SoundController::instance()->PlaySFX("E_Slot_DodarIzira_Wheelstop");
    wheel.Enter(Mode::Settling);
}

void Settle(info_wheel& wheel, float seconds) {
    wheel.time += seconds;
    const bool isOver = wheel.time >= TIME_STOP_SPIN;
    // Once time is up the offset is exactly 0, so a long frame cannot leave the wheel off its
    // goal.
    const float offset = isOver ? 0 : Utils::Interpolation(kSettleOffsets, wheel.time, TIME_STOP_SPIN);
    wheel.set_angle(wheel.goal + wheel.direction() * offset);
    if (isOver) wheel.Enter(Mode::Stopped);
}

}  // namespace

void Init() {
    wheels = New<std::vector<info_wheel>>();
}

void Close() {
    wheels = nullptr;
}

void InsertWheel(bool is_right, float high, float modify_high, float low, float modify_low, Handle<Node> tf) {
    wheels->push_back({is_right, high, modify_high, low, modify_low, tf});
}

void Spin(int idx) {
    wheels->at(idx).Enter(Mode::SpeedingUp);
}

void Stop(int idx, float goal) {
    wheels->at(idx).goal = goal;
    wheels->at(idx).Enter(Mode::SlowingDown);
}

bool IsStopNow(int idx) {
    return wheels->at(idx).mode >= Mode::Settling;
}

bool IsStop(int idx) {
    return wheels->at(idx).mode == Mode::Stopped;
}

void Process() {
    for (info_wheel& wheel : *wheels) {
        switch (wheel.mode) {
            case Mode::SpeedingUp: SpeedUp(wheel, Clock::deltaTime()); break;
            case Mode::SlowingDown: SlowDown(wheel, Clock::deltaTime()); break;
            case Mode::Settling: Settle(wheel, Clock::deltaTime()); break;
            default: break;
        }
    }
}

float GetDegree(float value) {
    // A full turn reads as 360, not 0, while 370 becomes 10.
    const float wrapped = WrapDegrees(value);
    return wrapped > 0 ? wrapped : 360;
}

}  // namespace ProcWheel
