/*
 * Runs a spin through four states: ready, start, spinning, stop and back to ready. SpinStart sets
 * it going, and the result comes separately through SpinStop, which checks the keys, stores them
 * for matching and display and fills reelStopInfos. That list is the signal between the two: the
 * spinning state waits until it has entries, a second result is refused while it has them, and the
 * ready state empties it after the listeners have heard of the stop. Tension plans sit in the same
 * list and lengthen the run of later reels.
 */
#include <algorithm>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "model/tables/slot_records.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"

namespace {

constexpr int kFirstStopOffset = -3;     // fillers
constexpr uint8_t kMiddleRowCounts = 1;  // a SlotGame's bonusHitRule

uint8_t KeyAt(const SymbolKeys& keys, size_t index) {
    return index < keys.size() ? keys[index] : 0;
}

}  // namespace

Ref<ReelSpeedInfo> SlotBase::reelSpeedInfo() const {
    return reels.empty() ? nullptr : reels.front()->reelSpeedInfo;
}

// All reels get the same settings, which is why reelSpeedInfo can answer from the first reel.
void SlotBase::SetReelSpeedInfo(Ref<ReelSpeedInfo> info) {
    for (const Ref<ReelBase>& reel : reels) reel->reelSpeedInfo = info;
}

void SlotBase::set_speedScale(float scale) {
    for (const Ref<ReelBase>& reel : reels) reel->set_slotSpeedScale(scale);
}

bool SlotBase::isReadyForSpin() const {
    return fsm && fsm->currentState() == STATE::READY_FOR_SPIN;
}

// Returns false unless the machine is in its ready state. The start sound and the reset of the
// scatter and bonus symbols come before that test, so a refused call has them too.
bool SlotBase::SpinStart() {
    SetVisibleNudgeWildBg(false);
    PlaySpinStartSound();
    if (!isReadyForSpin()) {
        Debug::LogWarning("[SlotBase] SpinStart() return false!");
        return false;
    }
    // A skip asked for in the last spin must not cut this one short.
    shouldSkip = false;
    fsm->SetNextState(STATE::SPIN_START);
    return true;
}

void SlotBase::PlaySpinStartSound() {
    SoundController::instance()->PlaySFX("E_Slot_Com_Reelstart");
    SetAnimationsForScatterSymbols(SYMBOL_ANIMATION_TYPE::DEFAULT);
    SetAnimationsForBonusSymbols(SYMBOL_ANIMATION_TYPE::DEFAULT);
}

Routine SlotBase::StateReadyForSpin() {
    // The first entry, straight after setup, has no spin to finish. After a spin, the effects play
    // to their end before listeners are told, and the stop infos are cleared last because the
    // effects still read them.
    if (fsm->lastState() == STATE::SPIN_STOP) {
        if (const Ref<Job> effects = StartJob(SpinStopAnimation())) co_yield effects->routine();
        onSpinStopped.RaiseGuarded("the end of a spin");
        reelStopInfos.clear();
    }
    co_yield WaitUntil([this] { return fsm->hasNextState(); });
}

Routine SlotBase::StateSpinStart() {
    if (isExpansion) StartJob(MoveDownExpansionSymbol(_expansionOffset));
    // 0 on a paid spin takes away the replacement symbol that a free spin series left on the
    // reels.
    SetSelectedFreeSpinSymbolKey(isFreeSpin() ? _changeSymbolNo : 0);
    // These come from the flags of the previous result, so its sticky wilds stay visible while the
    // reels turn beneath them.
    if (isFreeSpin()) ShowStickyWilds();
    _isOnceStop = false;
    isEndSpin = false;
    for (int index = 0; index < std::ssize(reels); ++index) ReelSpinStart(index);
    fsm->SetNextState(STATE::IN_SPINNING);
    co_return;
}

Routine SlotBase::StateInSpinning() {
    // If the result came early, the list is already filled and the wait ends at once.
    co_yield WaitWhile([this] { return reelStopInfos.empty(); });
    fsm->SetNextState(STATE::SPIN_STOP);
}

Routine SlotBase::StateSpinStop() {
    ReReelStop();
    co_yield WaitForReelsStopped(false);
    // The reels' too, or they would go on favouring the teased key in every later spin.
    preAnimationSpinning = PRE_EFFECT_ANIMATION_TYPE::NONE;
    for (const Ref<ReelBase>& reel : reels) reel->preAnimationSpinning = PRE_EFFECT_ANIMATION_TYPE::NONE;
    fsm->SetNextState(STATE::READY_FOR_SPIN);
}

Routine SlotBase::SpinningEffect(SymbolKeys /*keys*/) {
    co_return;
}

Routine SlotBase::PreSpinStop(Ref<RESULT_SLOT_REEL> /*result*/, BigInteger /*bet*/) {
    co_yield NextFrame;
}

Routine SlotBase::PreSpinStop(std::vector<Ref<RESULT_SLOT_REEL>> /*results*/, BigInteger /*bet*/) {
    co_yield NextFrame;
}

// Accepts the server's keys for the running spin, ordered reel by reel. The commonest key is
// sought before CheckedKeys pads a short result, so the added zeros cannot win. The untouched copy
// is what matching reads, while the copy given to the job becomes what the reels show.
bool SlotBase::SpinStop(SymbolKeys keys) {
    if (keys.empty()) {
        Debug::LogError("[SlotBase] SpinStop(symbolKeys) : symbolKeys.Count is 0!!");
        return false;
    }
    if (!reelStopInfos.empty()) {
        Debug::LogError("[SlotBase] SpinStop(symbolKeys) : _reelStopInfos.Count is not 0!!");
        return false;
    }
    PreAnimationSymbolKeySetting(keys);
    keys = CheckedKeys(std::move(keys));
    SetSymbolKeysUntouched(keys);
    StartJob(ResultPreWorkBeforeSpinStop(std::move(keys)));
    return true;
}

// The bet has been taken by now, and to refuse a damaged result would leave the reels turning for good.
SymbolKeys SlotBase::CheckedKeys(SymbolKeys keys) const {
    for (const uint8_t key : keys) {
        if (!symbolInfos.contains(key))
            Debug::LogErrorFormat("[SlotBase] The result has the unknown key {0}", key);
    }
    // Five reels of 3 cells need 15 keys. A result of 12 gets three zeros at its end, and a longer
    // one keeps its extra keys. Problems are logged and the spin still ends.
    const size_t needed = reels.size() * PaylineSymbolCount;
    // A key that its reel has no view for would leave the cell showing the one before.
    for (size_t i = 0; keys.size() == needed && i < keys.size(); ++i) {
        // With 3 cells to a reel, key 7 belongs to reel 7 / 3 = 2.
        const Ref<ReelBase>& reel = reels.at(i / PaylineSymbolCount);
        if (symbolInfos.contains(keys[i]) && !reel->IsUsingSybmolKey(keys[i]))
            Debug::LogErrorFormat("[SlotBase] Reel {0} cannot show the key {1}", reel->index, keys[i]);
    }
    if (keys.size() < needed) {
        Debug::LogErrorFormat("[SlotBase] The result has {0} keys for {1} cells", keys.size(), needed);
        keys.resize(needed);
    }
    return keys;
}

void SlotBase::SetSymbolKeysUntouched(const SymbolKeys& keys) {
    // Clearing the flag makes the next UpdateMatches search the new keys. Without it the old wins
    // would stand.
    _isMatchInfoUpdated = false;
    _symbolKeysUntouched = keys;
    // A paid spin clears them too, or the next series would begin with the last one's sticky wilds.
    _stickyWildFlags.clear();
    if (!isFreeSpin() || STICKY_WILD() == 0) return;
    for (const uint8_t key : keys) _stickyWildFlags.push_back(key == STICKY_WILD());
}

// Tells the reels which key to favour during a tension spin. On a tie the key that comes first
// wins: 4, 7, 7, 4 gives 4.
void SlotBase::PreAnimationSymbolKeySetting(const SymbolKeys& keys) {
    if (preAnimationSpinning != PRE_EFFECT_ANIMATION_TYPE::TENSION || keys.empty()) return;
    const uint8_t commonest =
        *std::ranges::max_element(keys, {}, [&](uint8_t key) { return std::ranges::count(keys, key); });
    for (const Ref<ReelBase>& reel : reels) {
        reel->preAnimationSpinning = preAnimationSpinning;
        reel->preAnimationSymbolKey = commonest;
    }
}

Routine SlotBase::ResultPreWorkBeforeSpinStop(SymbolKeys keys) {
    _symbolKeysForDisplay = std::move(keys);
    CalculateReelStopInfos();
    co_return;
}

// Adds one entry per reel with the symbol counts from the first reel up to that one. If reel 0
// shows two of key 5 and reel 1 shows one, their entries say 2 and 3. The tension plans are made
// last, as they need the whole list.
void SlotBase::CalculateReelStopInfos() {
    const bool onlyMiddle = slotInfo->bonusHitRule == kMiddleRowCounts;
    // With the middle row alone counted, the start at 1 and the step of 3 visit keys 1, 4, 7, 10
    // and 13, which assumes three cells on each reel.
    size_t position = onlyMiddle ? 1 : 0;
    OrderedMap<uint8_t, int> counts;
    for (const Ref<ReelBase>& reel : reels) {
        for (int cells = onlyMiddle ? 1 : reel->symbolCountForPayline; cells > 0; --cells) {
            ++counts[KeyAt(_symbolKeysForDisplay, position)];
            position += onlyMiddle ? 3 : 1;
        }
        reelStopInfos.push_back(New<ReelStopInfo>());
        reelStopInfos.back()->accumulateSymbolCount = counts;
    }
    if (SCATTER() != 0) SetTensionInfo(true, false);
    if (BONUS() != 0) SetTensionInfo(false, false);
    if (EXTEND_BONUS() != 0) SetTensionInfo(false, true);
}

// Refused before a result is known, since the reels would have nothing to stop on, and during a
// spin with a special effect. The skip itself is carried out by WaitForReelsStopped.
bool SlotBase::SpinSkip() {
    if (reelStopInfos.empty() || preAnimationSpinning != PRE_EFFECT_ANIMATION_TYPE::NONE) return false;
    shouldSkip = true;
    return true;
}

void SlotBase::ReReelStop() {
    for (int index = 0; index < std::ssize(reels); ++index) ReelStop(index, StopFillers(index));
}

bool SlotBase::IsStopTensed(int index) const {
    const ReelStopInfo& stop = *reelStopInfos.at(index);
    return stop.scatterTensionInfo.isTension || stop.bonusTensionInfo.isTension ||
           stop.extendbonusTensionInfo.isTension;
}

// Each reel runs one interval longer than the one before, and tension on a reel delays it and
// those after it. With an interval of 6 and a tension count of 20, reels 0 and 1 get 3 and 9; if
// reel 2 is tensed it gets -3 + 18 + 20 = 35, and reel 3 gets 41.
int SlotBase::StopFillers(int index) const {
    const Ref<ReelSpeedInfo> speed = reelSpeedInfo();
    int fillers = kFirstStopOffset;
    for (int reel = 0; reel <= index; ++reel) {
        fillers += speed->reelStopIntervalCount;
        if (IsStopTensed(reel)) fillers += speed->tensionCount;
    }
    return fillers;
}

Routine SlotBase::WaitForReelsStopped(bool waitsForLongSymbols) {
    bool hasSkipped = false;
    while (!IsReelStoppedAll()) {
        // shouldSkip stays set until the next spin, so the exchange makes sure that the reels are
        // told to skip once and not on every frame.
        if (shouldSkip && !std::exchange(hasSkipped, true)) {
            for (int index = 0; index < std::ssize(reels); ++index) {
                while (waitsForLongSymbols && reels[index]->expandingChangeCount != 0) co_yield NextFrame;
                ReelSkip(index);
            }
        }
        co_yield NextFrame;
    }
}

// Cuts one reel's share out of the flat list: with 3 cells, reel 2 gets keys 6, 7 and 8. Places
// past the end become 0.
SymbolKeys SlotBase::DisplayKeysOf(int reel) const {
    SymbolKeys keys;
    for (int row = 0; row < PaylineSymbolCount; ++row)
        keys.push_back(KeyAt(_symbolKeysForDisplay, reel * PaylineSymbolCount + row));
    return keys;
}

void SlotBase::ReelSpinStart(int index) {
    reels.at(index)->SpinStart();
}

void SlotBase::ReelStop(int index, int symbolCount) {
    reels.at(index)->SpinStop(symbolCount, DisplayKeysOf(index), isWin);
}

void SlotBase::ReelSkip(int index) {
    reels.at(index)->Skip();
}

bool SlotBase::IsReelStoppedAll() const {
    return std::ranges::all_of(reels, [](const Ref<ReelBase>& reel) { return reel->isReadyForSpin(); });
}

// The nudge can follow any spin, the rest belongs to free spins. The sticky overlays go once the
// reels stand still, before the expanding wilds, and the banner for a full screen comes last.
Routine SlotBase::SpinStopAnimation() {
    if (std::ranges::any_of(reels, [](const Ref<ReelBase>& reel) { return reel->NeedToPlayNudgeEffect(); }))
        co_yield PlayNudgeWildEffect();
    if (!isFreeSpin()) co_return;
    if (STICKY_WILD() != 0) HideStickyWilds();
    if (EXWILD() != 0) co_yield PlayExpandingWildEffect();
    if (const uint8_t key = GetAllWinSymbolNo()) co_yield PlayAllWinEffect(key);
}

Routine SlotBase::ResultRespin(SymbolKeys /*keys*/) {
    onSpinStopped.Raise();
    co_return;
}

void SlotBase::CallSlotEvent(std::string_view state) {
    if (state == STATE::SPIN_STOP) onSpinStopped.Raise();
}
