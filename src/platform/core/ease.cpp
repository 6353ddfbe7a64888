/*
 * Maps progress from 0 to 1 onto an eased value. Most curves are written only in their In form,
 * and Eased calls itself to derive the Out and InOut forms from it.
 */
#include "platform/core/ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Makes a Back ease overshoot by a tenth.
constexpr float kBackPull = 1.70158f;

// A drop and three hops, each half as long as the one before and so a quarter as high.
float Bounce(float t) {
    // In units of the first hop, the drop lasts 1 and the hops 1, 1/2 and 1/4, 2.75 in all.
    float time = t * 2.75f - 1;
    if (time < 0) return (time + 1) * (time + 1);
    float hop = 1;
    // Stopping at the last hop keeps rounding near the end from starting another.
    for (; time > hop && hop > 0.25f; hop /= 2) time -= hop;
    return 1 - time * (hop - time);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Exact ends for every ease; Step relies on this to reach 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // The In curve turned half round: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    const auto out = [t](Ease in) { return 1 - Eased(in, 1 - t); };
    const auto inOut = [t](Ease in) {
        return t < 0.5f ? Eased(in, 2 * t) / 2 : 1 - Eased(in, 2 - 2 * t) / 2;
    };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return out(Ease::InSine);
        case Ease::InOutSine: return inOut(Ease::InSine);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return out(Ease::InQuad);
        case Ease::InOutQuad: return inOut(Ease::InQuad);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return out(Ease::InCubic);
        case Ease::InOutCubic: return inOut(Ease::InCubic);
        case Ease::InBack: return t * t * (t + kBackPull * (t - 1));
        case Ease::OutBack: return out(Ease::InBack);
        case Ease::OutBounce: return Bounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 6.5f * kPi);
    }
    return t;
}
