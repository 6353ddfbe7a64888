/*
 * Builds suspense while the reels stop one after another. When a result arrives, SetTensionInfo
 * writes a plan for each special symbol into reelStopInfos, which also decides how long the reels
 * run. Later, each landing reel calls OnReelSpinCrash, which goes through the scatter, bonus and
 * extend bonus rules, ends the effect on that reel and starts the one on the next. Sounds are
 * chosen by the count reached so far.
 */
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "platform/scene/node.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"

namespace {

void Play(const std::string& sound) {
    if (!sound.empty()) SoundController::instance()->PlaySFX(sound);
}

// One effect node moves from reel to reel, so it is hidden just when it stands on the reel in
// question. The small tolerance allows for float rounding.
void HideIfAt(Handle<Node> effect, Vector3 position) {
    if (effect && (effect->localPosition() - position).length() < 1e-5f) effect->SetActive(false);
}

}  // namespace

SpecialSymbol& SlotBase::RuleOf(bool isScatter, bool isExtend) {
    return isScatter ? scatter : isExtend ? extend_bonus : bonus;
}

// In free spins that cannot be extended by scatters, the scatter plan is left blank, so no tension
// is shown for them.
void SlotBase::SetTensionInfo(bool isScatter, bool bExtend) {
    SpecialSymbol& rule = RuleOf(isScatter, bExtend);
    if (isScatter && isFreeSpin() && !rule.additionalFreeSpinAvailable) return;
    const std::vector<TensionInfo> plan = rule.PlanTension(reelStopInfos, WILD());
    for (size_t reel = 0; reel < plan.size(); ++reel) {
        reelStopInfos[reel]->GetTensionInfo(isScatter, bExtend) = plan[reel];
        // Overwritten reel by reel, so it ends as the count on the last reel of the plan.
        rule.effectiveCount = plan[reel].effectiveCount;
    }
}

void SlotBase::OnReelSpinCrash(uint8_t index) {
    Play("E_Slot_Com_Reelstop");
    HandleTensionEffect(index, true);
    HandleTensionEffect(index, false);
    HandleTensionEffect(index, false, true);
}

void SlotBase::HandleTensionEffect(int index, bool isScatter, bool isExtend) {
    const SpecialSymbol& rule = RuleOf(isScatter, isExtend);
    // Reels outside the list get a blank plan, so the first and last reel need no special case
    // below.
    const auto planOf = [&](int reel) {
        const bool isPlanned = reel >= 0 && reel < std::ssize(reelStopInfos);
        return isPlanned ? reelStopInfos[reel]->GetTensionInfo(isScatter, isExtend) : TensionInfo();
    };
    const int countBefore = planOf(index - 1).effectiveCount;
    const int count = planOf(index).effectiveCount;

    if (planOf(index).isTension) {
        // The sound was started when the previous reel landed, with the count reached there, so
        // that same count names the sound to stop.
        SoundController::instance()->StopSFX(rule.TensionSound(countBefore));
        StopTensionEffect(index, isScatter);
        if (isScatter) SetAnimationsForScatterSymbols(SYMBOL_ANIMATION_TYPE::DEFAULT);
    }
    // A skip lands the reels close together, so one hit sound on the last reel stands for all,
    // unless a landing before the skip has already been heard.
    if (shouldSkip) {
        if (index + 1 == std::ssize(reels) && !_isOnceStop) Play(rule.HitSound(count));
        return;
    }
    // A changed count means that this reel brought the symbol. Counts of 1, 1, 2 give a landing on
    // reels 0 and 2.
    if (count != countBefore) PlayLanding(rule, index, count);
    if (planOf(index + 1).isTension) {
        AnimateSpecial(rule, SYMBOL_ANIMATION_TYPE::EFFECT);
        // The extend bonus borrows the bonus's effect here.
        PlayTensionEffect(index + 1, isScatter);
        Play(rule.TensionSound(count));
    }
}

// Without a success animation, the symbols on this reel play their appearance. With one, they wait
// until the count reaches the trigger and then play together. The hit sound plays either way.
void SlotBase::PlayLanding(const SpecialSymbol& rule, int reel, int count) {
    if (rule.successAniStr.empty()) {
        AnimateSpecialOnReel(rule, reel, SYMBOL_ANIMATION_TYPE::APPEAR);
    } else if (count == SpecialSymbol::kCountToTrigger) {
        AnimateSpecial(rule, rule.successAniStr);
    }
    Play(rule.HitSound(count));
    _isOnceStop = true;
}

void SlotBase::PlayTensionEffect(int key, bool isScatter, bool isExtend) {
    const Handle<Node> effect = RuleOf(isScatter, isExtend).tensionEffect;
    if (!effect) {
        const std::string_view kind = isScatter ? "scatter" : isExtend ? "Extend bonus" : "bonus";
        Debug::LogErrorFormat("____ !!!! Null {0}.tensionEffect !!", kind);
        return;
    }
    effect->set_localPosition(reels.at(key)->root->localPosition());
    effect->SetActive(true);
}

// Since the extend bonus can use either effect, a call that is not for scatters checks both.
void SlotBase::StopTensionEffect(int key, bool isScatter) {
    const Vector3 position = reels.at(key)->root->localPosition();
    HideIfAt(RuleOf(isScatter, false).tensionEffect, position);
    if (!isScatter) HideIfAt(extend_bonus.tensionEffect, position);
}
