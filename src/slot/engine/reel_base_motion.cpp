/*
 * Runs a reel's spin as a chain of coroutine states: ready, start, spinning, stop and ready again.
 * SpinStart and SpinStop store their input and request a state, and the routines do the moving.
 * All cells move by the same amount; one that has left the window wraps to the other end and takes
 * a key from the ring, while `topIndex_`, `bottomIndex_` and `endIndexOfSymbolKeyBuffer` are kept
 * in step. A stop passes the last fillers, reveals the result, aligns the cells and bounces. A
 * nudge is played separately, afterwards, and until then `nudgeCount` keeps its rows.
 */
#include <algorithm>
#include <cstdlib>

#include "model/tables/machine_records.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/reel_base.h"

using SYMBOL_ANIMATION_TYPE::BLUR;
using SYMBOL_ANIMATION_TYPE::DEFAULT;

namespace {

constexpr int kMaxNudge = 2;
constexpr float kNudgeBaseSeconds = 0.5f;
constexpr float kNudgeSecondsPerRow = 0.25f;
// Cells wrap only once they are strictly outside, so a nudge ends this much lower than its rows.
constexpr float kNudgeOvershoot = 0.1f;

}  // namespace

int ReelBase::DrawNudge(bool isSkipped) {
    // The upper bound is exclusive, hence the + 1.
    const int rows = Random::Range(1, kMaxNudge + 1);
    const int nudge = Random::Range(1, 3) == 1 ? -rows : rows;
    return isSkipped ? std::abs(nudge) : nudge;
}

bool ReelBase::SpinStart() {
    if (!isReadyForSpin()) return false;
    shouldSkip = false;
    // The result shown on entering may still be here, and would keep its keys out of the fillers.
    symbolKeysForSkipAndStop.clear();
    fsm.SetNextState(STATE::SPIN_START);
    return true;
}

bool ReelBase::SpinStop(int count, SymbolKeys keys, bool isWin) {
    if (keys.empty()) {
        Log(LogTypeEx::Error, "symbolKeysForSkipAndStop.Count is 0!!");
        return false;
    }
    if (fsm.currentState() != STATE::IN_SPINNING) return false;
    for (const uint8_t key : keys) {
        // A missing view is just logged, and the stop goes on.
        if (!GetSymbol(0)->GetSymbolView(key))
            LogFormat(LogTypeEx::Error, "No view of the key {0}", int{key});
    }

    const uint8_t nudgeWild = symbolConfig->NUDGE_WILD;
    // Only a reel made up wholly of nudge wilds is nudged. Otherwise the count is left alone;
    // Nudge is what sets it back to 0.
    if (nudgeWild != 0 && std::ranges::count(keys, nudgeWild) == std::ssize(keys))
        nudgeCount = NudgeOfWildReel();
    symbolKeysForSkipAndStop = std::move(keys);
    countForSpinStop = count;
    this->isWin = isWin;
    fsm.SetNextState(STATE::SPIN_STOP);
    return true;
}

void ReelBase::Skip() {
    shouldSkip = true;
    // Ends the filler phase at its next check. Before SpinStop this has no effect, as SpinStop
    // sets the count anew, but the flag stays.
    countForSpinStop = 0;
}

void ReelBase::ForcedSpinStop(float topPos) {
    fsm.SetNextState(STATE::READY_FOR_SPIN);
    // `topPos` is the height of row 0, and the rows are a symbol's height apart here, not
    // `symbolSpacing`.
    LayOutRows(0, topPos, symbolSize_.y);
    for (const Ref<SymbolBase>& cell : symbols) cell->StartAnimation(DEFAULT);
}

Routine ReelBase::StateReadyForSpin() {
    co_yield WaitUntil([this] { return fsm.hasNextState(); });
}

Routine ReelBase::StateSpinStart() {
    OnSpinStart();
    fsm.SetNextState(STATE::IN_SPINNING);
    co_return;
}

Routine ReelBase::StateInSpinning() {
    expandingChangeCount = 0;
    // SpinStop is already accepted during this jump. The loop below then does not run at all, and
    // the ring still holds the keys that the jump stepped back over.
    if (JumpsBackAtStart()) co_yield MoveBack(reelSpeedInfo->reelStartHeight);
    StartAnimationAllSymbols(BLUR);
    while (!fsm.hasNextState()) {
        MoveAllSymbols();
        // A long frame can carry several cells out at once.
        while (HasOutsideOfBottom()) {
            // The wrap reads the next key, so there has to be one before it. Keys that the jump
            // stepped back over are used up first.
            if (IsArrivedAtTheEndOfBuffer()) PushNextSymbolKeyWhenSpinning(0);
            MoveBottomToTop(BLUR);
        }
        co_yield NextFrame;
    }
}

Routine ReelBase::StateSpinStop() {
    OnSpinStop();
    co_yield CoSpinFastWithLimitedCount();

    // After a very short spin, old keys may be unread still. The result would overrun them in the ring.
    endIndexOfSymbolKeyBuffer = symbolKeyBuffer.GetLastRef();
    // A long symbol may have been cut off among the fillers. Left as it was, the count would give
    // the result's first cell a part in the middle.
    expandingChangeCount = 0;
    PushSymbolKeysForSkipAndStop();
    co_yield CoSpinRevealResult();

    SetSpinStopDepth();
    OnSpinCrash();
    co_yield CoSpinStop();
    // The state is still SPIN_STOP while this is raised, so a handler that calls SpinStart at once
    // gets false.
    OnSpinStopped();
    fsm.SetNextState(STATE::READY_FOR_SPIN);
}

Routine ReelBase::CoSpinFastWithLimitedCount() {
    int passed = 0;
    // An upward nudge has its extra fillers above the result, so as many are saved here: for a
    // count of 10 and a nudge of -2, 8 pass now and 2 later. The stop takes about as long as
    // without a nudge.
    while (passed < countForSpinStop + std::min(nudgeCount, 0)) {
        MoveAllSymbols();
        while (HasOutsideOfBottom()) {
            // Only new keys count as passed, not those still unread in the ring. A count of 3
            // hands down 3, 2 and 1.
            if (IsArrivedAtTheEndOfBuffer()) PushNextSymbolKeyWhenSpinning(countForSpinStop - passed++);
            MoveBottomToTop(BLUR);
        }
        co_yield NextFrame;
    }
}

Routine ReelBase::CoSpinRevealResult() {
    return RevealResult(std::string(DEFAULT));
}

// The type is a string by value because the coroutine goes on after the caller's argument may be
// gone.
Routine ReelBase::RevealResult(std::string animationType) {
    // A downward nudge leaves this many keys unread, and they enter during Nudge. An upward one
    // needs none, as it goes back over old keys.
    const int remain = std::max(nudgeCount, 0);
    while (!IsArrivedAtTheEndOfBuffer(remain)) {
        MoveAllSymbols();
        while (!IsArrivedAtTheEndOfBuffer(remain) && HasOutsideOfBottom()) MoveBottomToTop(animationType);
        co_yield NextFrame;
    }
    StartAnimationAllSymbols(animationType);
}

Routine ReelBase::CoSpinStop() {
    switch (stopAlignmentType) {
        case REEL_STOP_ALIGNMENT_TYPE::TOP: ReplaceAllSymbolsLocalPositionFromTopToBottom(); break;
        case REEL_STOP_ALIGNMENT_TYPE::BOTTOM: ReplaceAllSymbolsLocalPositionFromBottomToTop(); break;
        case REEL_STOP_ALIGNMENT_TYPE::CENTER: {
            const int centre = symbolCount() / 2;
            // The cells move on without wrapping, since the last key has entered and another wrap
            // would run past the result.
            while (GetSymbol(centre)->localPositionWithOffset().y > 0) {
                MoveAllSymbols();
                co_yield NextFrame;
            }
            ReplaceAllSymbolsLocalPositionFromCenterToSide(centre);
        }
    }
    // The speed level may change in mid-bounce, and the reel has to come back as far as it went.
    const ReelSpeedInfo speed = *reelSpeedInfo;
    // There is no wrapping in the bounce: the two moves cancel out, so the cells return to the
    // rows just laid out.
    co_yield MoveAllSymbolsByTween(-speed.reelStopHeight, speed.reelStopTime, Ease::OutBack);
    co_yield MoveAllSymbolsByTween(speed.reelStopHeight, speed.reelStopTime, Ease::OutQuad);
}

Routine ReelBase::PlayNudgeWildEffect() {
    // One row takes 0.75 seconds and two take 1.
    co_yield Nudge(kNudgeBaseSeconds + std::abs(nudgeCount) * kNudgeSecondsPerRow);
}

Routine ReelBase::Nudge(float seconds) {
    if (nudgeCount == 0) co_return;
    SetVisibleNudgeWildBg(true, false);
    const auto wrap = [this] {
        if (HasOutsideOfBottom()) MoveBottomToTop(DEFAULT);
        if (HasOutsideOfTop()) MoveTopToBottom(DEFAULT);
    };
    // With a spacing of 100, a nudge of 2 moves by -200.1 and one of -1 by 99.9.
    co_yield MoveAllSymbolsByTween(-kNudgeOvershoot - symbolSpacing * nudgeCount, seconds, Ease::OutQuad,
                                   {this, wrap});
    nudgeCount = 0;
    // Takes the overshoot out again. The wraps have already brought the keys to their rows.
    ReplaceAllSymbolsLocalPositionFromBottomToTop();
    StartAnimationAllSymbols(DEFAULT);
    SetVisibleNudgeWildBg(true, true);
}

void ReelBase::MoveAllSymbols() {
    // The speed is read anew each frame, so a changed level takes effect in mid-spin.
    MoveAllSymbols(reelSpeedInfo->reelSpeed * slotSpeedScale_ * Clock::deltaTime());
}

void ReelBase::MoveAllSymbols(float moveY) {
    for (const Ref<SymbolBase>& cell : symbols) cell->MoveLocalPositionY(moveY);
}

Routine ReelBase::MoveBack(float height) {
    // Cells that leave at the top come back below with the keys they had passed before.
    const auto wrap = [this] {
        while (HasOutsideOfTop()) MoveTopToBottom(DEFAULT);
    };
    co_yield MoveAllSymbolsByTween(height, reelSpeedInfo->reelStartTime, Ease::OutSine, {this, wrap});
}

Routine ReelBase::MoveAllSymbolsByTween(float moveY, float duration, Ease ease, Action<> onUpdated) {
    tweenForAllSymbols.Kill();
    // The overlay belongs to the jump at the start, which is told by its height; MoveBack hands
    // that very value on, so the exact comparison holds. It is decided before the tween, because
    // wrapping may change the top cell.
    const bool carriesOverlay = overlayRoot && GetSymbol(0)->keyOfCurrentView() == overlaySymbolKey &&
                                moveY == reelSpeedInfo->reelStartHeight;
    if (carriesOverlay) overlayRoot->SetActive(true);

    // The tween sets one common offset and leaves the positions alone. A wrap in mid-tween can
    // thus place a cell by its neighbour's position without counting the offset twice.
    const auto move = [this, carriesOverlay, onUpdated](float y) {
        for (const Ref<SymbolBase>& cell : symbols) cell->SetLocalOffset(y);
        if (carriesOverlay) overlaySymbol->SetLocalOffset(y);
        onUpdated();
    };
    const auto settle = [this, carriesOverlay] {
        for (const Ref<SymbolBase>& cell : symbols) cell->AddToPositionAndResetOffset();
        if (!carriesOverlay) return;
        overlayRoot->SetActive(false);
        // The cells keep the distance moved, but the overlay goes back to where it rests.
        overlayRoot->set_localPosition(highestPosition);
    };
    tweenForAllSymbols =
        Tweens::Value(this, 0, moveY, duration, move).SetEase(ease).OnComplete({this, settle});
    co_yield tweenForAllSymbols.WaitForCompletion();
}

uint8_t ReelBase::WrapBottomCell(std::string_view animationType, bool isCoerced) {
    const Ref<SymbolBase> cell = symbols.at(bottomIndex_);
    // Placed by the old top cell, so this has to come before `topIndex_` changes.
    cell->SetLocalPositionY(symbols.at(topIndex_)->localPosition().y + symbolSpacing);
    topIndex_ = bottomIndex_;
    // Rows count from `topIndex_`, so it is set first. With 5 cells, top 0 and bottom 4 become top
    // 4 and bottom 3.
    bottomIndex_ = CalcSymbolIndex(symbolCount() - 1);
    symbolKeyBuffer.RefForward(endIndexOfSymbolKeyBuffer);
    const uint8_t key = symbolKeyBuffer.GetAt(endIndexOfSymbolKeyBuffer);
    if (isCoerced) {
        CoercionSetSymbolKey(cell, key, animationType);
    } else {
        SetSymbolKey(cell, key, animationType);
    }
    return key;
}

void ReelBase::MoveBottomToTop(std::string_view animationType) {
    const uint8_t key = WrapBottomCell(animationType);
    const Ref<SymbolBase> cell = symbols.at(topIndex_);
    if (expandingChangeCount == 0 && !IsLongSymbol(key)) return;
    // Long symbols enter with their bottom part first: for a size of 3 the parts are 0, 1, 2, and
    // then the count starts over.
    cell->expandingIndex = expandingChangeCount;
    // The key was set before the part was known, so the animation is started again.
    cell->StartAnimation(animationType);
    if (++expandingChangeCount >= longSymbolSize) expandingChangeCount = 0;
}

void ReelBase::MoveTopToBottom(std::string_view animationType) {
    const Ref<SymbolBase> cell = symbols.at(topIndex_);
    const Ref<SymbolBase> above = symbols.at(bottomIndex_);
    cell->SetLocalPositionY(above->localPosition().y - symbolSpacing);
    bottomIndex_ = topIndex_;
    // Row 1 is still counted from the old top here, and becomes the new one.
    topIndex_ = CalcSymbolIndex(1);

    // The top cell's key is at the end index and the others lie below it. With 5 cells and the top
    // at 9 they show 9 to 5, so the returning cell takes 4. The ring has to hold more keys than
    // the reel has cells.
    const uint8_t key = symbolKeyBuffer.GetAt(endIndexOfSymbolKeyBuffer - symbolCount());
    SetSymbolKey(cell, key, animationType);
    symbolKeyBuffer.RefBackward(endIndexOfSymbolKeyBuffer);

    if (!IsLongSymbol(key)) return;
    const bool continuesAbove = above->keyOfCurrentView() == key && above->expandingIndex != 0;
    // Going back, parts run downwards. For a size of 3, under part 2 comes 1; under part 0 or
    // another symbol a new one begins with its top part, 2.
    cell->expandingIndex = (continuesAbove ? above->expandingIndex : longSymbolSize) - 1;
    cell->StartAnimation(DEFAULT);
}

Rect ReelBase::window() const {
    return uiPanel->localRect();
}

bool ReelBase::HasOutsideOfTop() const {
    return symbols.at(topIndex_)->localPositionWithOffset().y - symbolHalfSize_.y > window().max.y;
}

bool ReelBase::HasOutsideOfBottom() const {
    // The whole cell has to be below the edge: with a half height of 50 and an edge at -150, it is
    // out below -200.
    return symbols.at(bottomIndex_)->localPositionWithOffset().y + symbolHalfSize_.y < window().min.y;
}

bool ReelBase::IsArrivedAtTheEndOfBuffer(int countToRemain) const {
    // The loops ask this before each wrap, so that the top cell stops exactly `countToRemain` keys
    // short of the last.
    return symbolKeyBuffer.IsRefLast(symbolKeyBuffer.CalcPos(endIndexOfSymbolKeyBuffer + countToRemain));
}

void ReelBase::ReplaceAllSymbolsLocalPositionFromTopToBottom() {
    LayOutRows(0, window().max.y - symbolHalfSize_.y, symbolSpacing);
}

void ReelBase::ReplaceAllSymbolsLocalPositionFromBottomToTop() {
    LayOutRows(symbolCount() - 1, window().min.y + symbolHalfSize_.y, symbolSpacing);
}

void ReelBase::ReplaceAllSymbolsLocalPositionFromCenterToSide(int row) {
    LayOutRows(row, position_center_start_y, symbolSpacing);
}

void ReelBase::LayOutRows(int anchorRow, float anchorY, float step) {
    // Lower rows stand lower: with row 4 anchored at -100 and a step of 100, row 0 is at -100 + 4
    // * 100 = 300.
    for (int row = 0; row < symbolCount(); ++row)
        GetSymbol(row)->SetLocalPositionY(anchorY + (anchorRow - row) * step);
}
