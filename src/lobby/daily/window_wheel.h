#pragma once

#include "platform/core/big_integer.h"
#include "ui/window_base.h"

class UxTweenRotation;
class WheelFlapper;
struct CLLSGetDailyBonusAck;

namespace UI {
class Button;
}

// The daily bonus. It asks for it as it opens, and spins the wheel to the sector that the server has chosen.
// Its animator brings the wheel in and, once that has stopped, the sum with the Collect button.
class WINDOW_Wheel final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override {}

    // A spin that the server paid after the wheel had given up on it and closed: the day begins as the wheel
    // would have begun it, the gestures it counted are spent, and the chips reach the balance.
    static void TakeLateSpin(const CLLSGetDailyBonusAck& reply);

private:
    static void BeginTheDay();
    Routine GetSpinResult();
    bool Accept(const CLLSGetDailyBonusAck& reply);
    void WriteResult(const BigInteger& prize);
    Routine StartSpin();
    void SpinStop();
    void OnButtonDown_Collect();
    Routine Final_RewardAni();

    Handle<Animator> _whole_ani;
    Handle<WheelFlapper> _wheel_stopper;
    // Wobbles in the flapper's place while the wheel is too fast for that.
    Handle<UxTweenRotation> _wheel_fakestopper;
    Handle<UxTweenRotation> _rotationAnim;
    Handle<Node> _bigPrize;
    Handle<Node> _trans_result;
    Handle<Node> _trans_ResultLastAni;
    Handle<UI::Button> _collectBtn;

    float _defaultdegree = 0;
    int _win_number = 0;
    BigInteger _totalAddMoney;
};

class WINDOW_WheelScene_Background final : public WINDOWBase {
public:
    void OnEscape() override {}
};
