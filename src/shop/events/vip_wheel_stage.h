#pragma once

#include <array>
#include <string>

#include "platform/core/big_integer.h"
#include "platform/scene/node.h"

class Animator;
class TierCardInfo;
class UxLabel;
class UxTweenRotation;

// A VIP wheel's spin onto the segment that the service chose, and the panel of its win, the tier's bonus and
// the total, shared by the pass's wheel and the paid daily spin. The window drives it once a frame.
class VipWheelStage {
public:
    static constexpr int MODE_APPEAR = 0;
    static constexpr int MODE_SPIN = 1;
    static constexpr int MODE_STOP = 2;
    static constexpr int MODE_STOP_WAIT = 3;
    static constexpr int MODE_RESULT = 4;
    static constexpr int MODE_NONE = 100;
    static constexpr int kSegments = 12;

    // The parts below the window's root: "WHEEL/Wheel", "RESULT/TotalAni" and the rest.
    void Bind(Handle<Node> root, Component& owner);
    // As the window opens: the wheel back at its first segment, a new spinner, the result panel hidden.
    void Reset(int mode);
    // A segment outside the wheel stands for the first.
    void SetResult(int idx, const BigInteger& win, const BigInteger& total);
    void SetMode(int m);

    // Once a frame. True once the collect button has been pressed and two seconds have passed since.
    bool Step();
    // The first press only: the total flies to the top bar from the collect button.
    void Collect();
    // The service credited the total as it chose the segment: a wheel that goes before its collect still
    // puts it on the balance, without the flight, and only once.
    void CreditUncollected();

    int mode = MODE_NONE;
    float time = 0;
    bool is_collect = false;
    BigInteger reward_chip;
    Handle<Node> tf_btn_collect;

private:
    std::array<int, kSegments> wheel_degree{};
    int idx_select = 0;
    Handle<Animator> anim;
    Handle<Animator> anim_total;
    Handle<Node> tf_wheel;
    Handle<Node> go_result;
    Handle<Node> go_prize;
    Handle<UxTweenRotation> tr_stopper;
    Handle<UxLabel> ul_win, ul_tier, ul_total;
    Handle<TierCardInfo> _tierCardInfo;
};
