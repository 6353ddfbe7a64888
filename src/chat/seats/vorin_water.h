#pragma once

#include "chat/seats/vorin_helper.h"

class Ux2DSprite;
class UxLabel;

// A round bowl that fills up, under a percentage or an amount. Ratios run from 0 to 1.
class VorinHelper::VorinWater final : public Object {
public:
    explicit VorinWater(Handle<Node> node);
    ~VorinWater() override;

    void SetRatio(float ratio, float delay, float duration);
    // The amount starts counting at once; only the water waits out the delay.
    void SetMoney(float ratio, const BigInteger& current, const BigInteger& target, float delay,
                  float duration);

    const Handle<Node> root;

private:
    void Fill(float ratio, float delay, float duration, bool showsPercent);
    void ShowLevel(float fill, bool showsPercent);

    Handle<Ux2DSprite> _water;
    Handle<Node> _waterTop;
    Handle<UxLabel> _label;
    Handle<Node> _particle;
    Tween _waterRatioTweener;
    Ref<Job> _waterMoneyTweener;
};
