/*
 * Plays the scatter, bonus and bucks animations by handing symbol keys to the row searches of the
 * slot, which start at row 1. Plain methods start animations and sounds and return at once, while
 * the routines also hold their caller for the length of the show. The bucks routine either follows
 * a per-machine rule or falls back to framing the cells listed in scatterBucksPositions.
 */
#include <algorithm>

#include "framework/sound/sound_controller.h"
#include "slot/engine/machine_rules.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"

using namespace SYMBOL_ANIMATION_TYPE;

namespace {

// Searches begin here, so a matching symbol in row 0 is not animated.
constexpr int kFirstPayRow = 1;
constexpr uint8_t kMultiplyKey = 11;

}  // namespace

void SlotBase::AnimateSpecialOnReel(const SpecialSymbol& rule, int reel, std::string_view animationType) {
    // Wilds on the reel join in when the rule lets them stand for this symbol.
    if (rule.wildCanBeThis) StartAnimationByKeyOfSymbol(reel, WILD(), kFirstPayRow, animationType);
    StartAnimationByKeyOfSymbol(reel, rule.no, kFirstPayRow, animationType);
}

void SlotBase::AnimateSpecial(const SpecialSymbol& rule, std::string_view animationType) {
    for (int reel = 0; reel < std::ssize(reels); ++reel) AnimateSpecialOnReel(rule, reel, animationType);
}

void SlotBase::SetAnimationsForScatterSymbols(std::string_view animationType) {
    AnimateSpecial(scatter, animationType);
}

void SlotBase::SetAnimationsForBonusSymbols(std::string_view animationType) {
    StartSymbolAnimation(BONUS(), animationType, kFirstPayRow);
}

void SlotBase::PlayScatterAnimation() {
    // A scatter that must be continuous is animated on the leading reels only: with an
    // effectiveCount of 3 on five reels, reels 0, 1 and 2 play.
    const int reelCount = scatter.mustBeContinuous ? scatter.effectiveCount : std::ssize(reels);
    for (int reel = 0; reel < reelCount; ++reel) AnimateSpecialOnReel(scatter, reel, PAYLINE);
    SoundController::instance()->PlaySFX("E_Slot_Com_Freespinalarm");
}

Routine SlotBase::PlayAccumulateScatterAnimation() {
    co_yield NextFrame;
}

void SlotBase::PlayBonusAnimation(int nBonusGameType) {
    if (!_bonusGameAniSfx.empty()) SoundController::instance()->PlaySFX(_bonusGameAniSfx);
    // Types other than 0 and 1 play the sound, if one is set, but no symbol animation.
    if (nBonusGameType == 0) StartSymbolAnimation(BONUS(), PAYLINE, kFirstPayRow);
    if (nBonusGameType == 1) StartSymbolAnimation(EXTEND_BONUS(), PAYLINE, kFirstPayRow);
}

Routine SlotBase::OnBonusGameStartAsync() {
    co_yield NextFrame;
}

Routine SlotBase::PlayScatterBucksPayAnimation(float duration, float addWaitTime) {
    if (scatterBucksPositions.empty()) co_return;
    // Three outcomes: no rule for the machine means framed cells, a rule with no keys ends at once
    // without waiting, and a rule with keys animates those symbols wherever they show in the pay
    // rows.
    const std::optional<MachineRules::BucksShow> show = MachineRules::BucksShowOf(GAME_ID);
    if (!show) {
        co_yield ShowBucksInFrames(duration, addWaitTime);
        co_return;
    }
    if (show->keys.empty()) co_return;

    for (const uint8_t key : show->keys) StartSymbolAnimation(key, show->animationType, kFirstPayRow);
    if (isFreeSpin() && !show->freeSpinSound.empty())
        SoundController::instance()->PlaySFX(show->freeSpinSound);
    co_yield Seconds(duration);
    // The symbols return to their default animation before the extra wait, so that time passes
    // with the show already over.
    for (const uint8_t key : show->keys) StartSymbolAnimation(key, DEFAULT, kFirstPayRow);
    co_yield Seconds(addWaitTime);
}

Routine SlotBase::ShowBucksInFrames(float duration, float addWaitTime) {
    for (const IntPosition cell : scatterBucksPositions) {
        Highlight(cell);
        ShowRect(cell, 0);
    }
    co_yield Seconds(duration);
    for (const auto [x, y] : scatterBucksPositions) StartAnimationByLengthFromTop(x, y, DEFAULT, isExpansion);
    co_yield Seconds(addWaitTime);
    // Parents and frames are restored only after both waits, so the cells stay framed through
    // addWaitTime while already back in their default animation.
    PutBackBucks();
}

void SlotBase::PutBackBucks() {
    for (const IntPosition cell : scatterBucksPositions) {
        ResetParentOfSymbol(cell.x, cell.y);
        HideRect(cell);
    }
}

Routine SlotBase::PlaySymbolMultiplyPayAnimation() {
    StartSymbolAnimation(kMultiplyKey, TAKE, kFirstPayRow);
    co_yield Seconds(2);
}
