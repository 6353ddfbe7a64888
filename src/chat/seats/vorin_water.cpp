/*
 * Animates a round water meter whose one label shows either a percentage or a sum of money.
 * SetRatio and SetMoney both move the level through Fill, which redraws it by ShowLevel; SetMoney
 * also starts a job that counts the sum up or down. A new call replaces the running fill.
 */
#include "chat/seats/vorin_water.h"

#include "framework/jobs/job.h"
#include "framework/utils/money.h"
#include "model/define/money_enums.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/scene/node.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "ui/ui_helper.h"

namespace {

constexpr float kWaterTopMaxHeight = 60;

Routine CountMoney(Handle<UxLabel> label, BigInteger current, BigInteger target, float duration) {
    // The step is fixed once, from the frame time at the start: 1000 to 4000 over 2 seconds with
    // 0.02-second frames gives 3000 * 0.01 = 30 a frame. A step of 0, from no duration or a tiny
    // difference, jumps straight to the target. The loop ends on equality, so the last step must
    // land exactly on it.
    const BigInteger step = duration > 0 ? Utils::RateMultiplication(BigInteger::Abs(target - current),
                                                                     Clock::deltaTime() / duration)
                                         : BigInteger(0);
    while (label) {
        current = step == 0 ? target : UI::UIHelper::GetValueBetween_AtoB(current, target, step);
        label->set_text(Utils::GetMoneyStringWithColor(label, current, INCREASETYPE::CHIP_SHORT));
        if (current == target) break;
        co_yield NextFrame;
    }
}

}  // namespace

using VorinWater = VorinHelper::VorinWater;

VorinWater::VorinWater(Handle<Node> node)
    : root(node),
      _water(node->Get<Ux2DSprite>("water")),
      _waterTop(node->Get("water_top")),
      _label(node->Get<UxLabel>("Label")),
      _particle(node->Get("Par_water")) {
    _particle->SetActive(false);
    ShowLevel(0, true);
}

VorinWater::~VorinWater() {
    // The tween's callbacks hold a bare pointer to this object, so it must not outlive it.
    _waterRatioTweener.Kill();
    Job::Stop(_waterMoneyTweener);
}

void VorinWater::SetRatio(float ratio, float delay, float duration) {
    Fill(ratio, delay, duration, true);
}

void VorinWater::SetMoney(float ratio, const BigInteger& current, const BigInteger& target, float delay,
                          float duration) {
    // The percentage is switched off because it would overwrite the sum in the same label.
    Fill(ratio, delay, duration, false);
    Job::StopAndMake(_waterMoneyTweener, CountMoney(_label, current, target, duration));
}

void VorinWater::Fill(float ratio, float delay, float duration, bool showsPercent) {
    _waterRatioTweener.Kill();
    // Starts from the level now drawn, so an interrupted fill goes on without a jump.
    _waterRatioTweener = Tweens::Value(_water.get(), _water->fillAmount(), ratio, duration,
                                       [this, showsPercent](float fill) { ShowLevel(fill, showsPercent); })
                             .SetDelay(delay)
                             .OnStart({this, [this] { _particle->SetActive(true); }})
                             .OnComplete({this, [this] { _particle->SetActive(false); }});
}

// The surface is as wide as the bowl is at its height.
void VorinWater::ShowLevel(float fill, bool showsPercent) {
    // Maps the fill to -1 at the bottom and 1 at the top of a circle of radius 1. A fill of 0.8
    // gives height 0.6, width 0.8 and a surface 36 above the middle; at 0 and 1 the width is 0.
    // The clamp keeps the root from a negative number if the fill strays outside 0 to 1.
    const float height = (fill - 0.5f) * 2;
    const float width = std::sqrt(Clamp01(1 - height * height));
    _water->set_fillAmount(fill);
    _waterTop->set_localPosition({0, height * kWaterTopMaxHeight, 0});
    _waterTop->set_localScale({width, width, 1});
    if (showsPercent) _label->set_text(Format("{0:n0}%", fill * 100));
}
