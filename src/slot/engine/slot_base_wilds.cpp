/*
 * Shows the wild effects that lie over the reels: expansions that cover a reel, nudges and sticky
 * wilds. An expansion is raised on its reel and marked in isExpansion, gets its framed picture
 * when wins are shown, and sinks away with the symbols when StateSpinStart finds the mark at the
 * next spin. Sticky wilds come from flags kept with the last result, and are shown during a free
 * spin and hidden after it. Machines without expansion effects leave that list empty, and the
 * expansion methods then do nothing.
 */
#include <algorithm>

#include "framework/utils/wait_call.h"
#include "model/tables/slot_records.h"
#include "platform/core/checked.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_2d_sprite_animation_controller.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"

namespace {

constexpr std::string_view kExpanded = "expansion";
constexpr std::string_view kFramed = "expansion_paybox";
constexpr int kRowThatCarriesExpansions = 2;

// Keeps x, so the effect stays on its reel, and sets the depth to 0.
void MoveToHeight(Handle<Node> effect, float y) {
    effect->set_localPosition({effect->localPosition().x, y, 0});
}

// Its frames begin again whenever it is switched on.
void Restart(Handle<Node> animated) {
    animated->SetActive(false);
    animated->SetActive(true);
}

void ShowUnframed(Handle<Node> effect) {
    effect->Get(kExpanded)->SetActive(true);
    effect->Get(kFramed)->SetActive(false);
}

}  // namespace

Handle<Node> SlotBase::RaiseExpansion(int reel, float offsetY) {
    const Handle<Node> effect = _wildExpansionEffects.at(reel);
    // StateSpinStart reads this mark to know that there is something to sink.
    // MoveDownExpansionSymbol resets it together with the count.
    isExpansion = true;
    ++expansionCount;
    MoveToHeight(effect, offsetY);
    effect->SetActive(true);
    return effect;
}

void SlotBase::StartExpansionAnimation(int key, float offsetY, bool immediately) {
    if (_wildExpansionEffects.empty()) return;
    const Handle<Node> effect = RaiseExpansion(key, offsetY);
    ShowUnframed(effect);
    if (!immediately) return;
    // Set before the restart, so that the animation begins again with this play time.
    effect->Get<Ux2DSpriteAnimationController>(kExpanded)->playTime = 1;
    Restart(effect->Get(kExpanded));
}

// A looping sweep covers the reel first, and the still picture appears under it after 0.5 seconds.
// After 3 seconds the sweep fades at 0.014 a frame, about 72 frames, and stops looping when the
// fade ends. With immediately set, both waits are 0.
void SlotBase::StartExpansionAnimationOnlyDuviruRevor(int key, float offsetY, bool immediately) {
    if (_wildExpansionEffects.empty()) return;
    const Handle<Node> effect = RaiseExpansion(key, offsetY);
    const auto sweep = effect->Get<Ux2DSprite>("reel");
    const auto frames = effect->Get<Ux2DSpriteAnimationController>("reel");
    // The end of the previous sweep turned looping off, so it is switched on again each time.
    frames->loop = true;
    sweep->set_alpha(1);
    Restart(sweep->node());

    const Action<> stopLooping{frames.get(), [frames] { frames->loop = false; }};
    const Action<> fadeSweep{this, [=, this] { StartJob(BackgroundAlphaDown(sweep, stopLooping, 14)); }};
    StartJob(Utils::CoWaitCall(immediately ? 0 : 0.5f, {this, [effect] { ShowUnframed(effect); }}));
    StartJob(Utils::CoWaitCall(immediately ? 0 : 3, fadeSweep));
}

Routine SlotBase::PlayExpandingWildEffect() {
    co_return;
}

// lastReel is included, and -1, which stands for no win, gives an empty list. A value past the end
// is cut to the number of effects.
std::vector<Handle<Node>> SlotBase::ActiveExpansions(int lastReel) const {
    std::vector<Handle<Node>> active;
    for (int reel = 0; reel <= lastReel && reel < std::ssize(_wildExpansionEffects); ++reel) {
        const Handle<Node> effect = _wildExpansionEffects[reel];
        if (effect && effect->activeInHierarchy()) active.push_back(effect);
    }
    return active;
}

Routine SlotBase::PlayExpansionPayLineAnimation(float offSetY, int matchedColumn) {
    if (_wildExpansionEffects.empty()) co_return;
    const std::vector<Handle<Node>> effects = ActiveExpansions(matchedColumn);
    for (const Handle<Node>& effect : effects) {
        MoveToHeight(effect, offSetY);
        effect->Get(kFramed)->SetActive(true);
    }
    // The framed picture is shown one frame before the plain one goes, so the reel is not left
    // bare between them.
    co_yield NextFrame;
    for (const Handle<Node>& effect : effects) effect->Get(kExpanded)->SetActive(false);
}

Routine SlotBase::PlayBaseExpansionPayLineAnimation() {
    for (const Handle<Node>& effect : ActiveExpansions(_wildExpansionEffects.size()))
        Restart(effect->Get(kFramed));
    co_return;
}

// Makes the expansions follow a cell of reel 0, so they seem to be carried off by the turning
// symbols. It ends when that cell wraps round: heights of 0, -40, -80 and then 200 stop it at 200.
// It therefore needs the reels to start turning, which StateSpinStart sees to.
Routine SlotBase::MoveDownExpansionSymbol(float offSetY) {
    if (_wildExpansionEffects.empty()) co_return;
    const Handle<Node> carrier = CellAt(0, kRowThatCarriesExpansions)->root;
    for (bool hasSunk = false;;) {
        const float y = carrier->localPosition().y;
        if (hasSunk && y > 0) break;  // it has wrapped round to the top
        // Without this memory, a cell that starts above 0 would look as if it had wrapped already,
        // and the effects would vanish at once.
        hasSunk |= y < 0;
        for (const Handle<Node>& effect : _wildExpansionEffects) MoveToHeight(effect, y + offSetY);
        co_yield NextFrame;
    }
    // Back to the resting height with every part off, ready for the next RaiseExpansion.
    for (const Handle<Node>& effect : _wildExpansionEffects) {
        for (const Handle<Node>& part : {effect, effect->Get(kExpanded), effect->Get(kFramed)})
            part->SetActive(false);
        MoveToHeight(effect, offSetY);
    }
    isExpansion = false;
    expansionCount = 0;
}

void SlotBase::SetVisibleNudgeWildBg(bool bVisible) {
    for (const Ref<ReelBase>& reel : reels) reel->SetVisibleNudgeWildBg(bVisible, false);
    _playNudgeWildEffect = bVisible;
}

// After a short pause all reels nudge at the same time, and the routine lasts until the slowest
// has finished. The spin's end is announced after that.
Routine SlotBase::PlayNudgeWildEffect() {
    _playNudgeWildEffect = true;
    co_yield Seconds(0.7f);
    std::vector<RoutineHandle> nudges;
    for (const Ref<ReelBase>& reel : reels) {
        if (const Ref<Job> job = StartJob(reel->PlayNudgeWildEffect())) nudges.push_back(job->routine());
    }
    co_yield WaitUntil([&] { return std::ranges::none_of(nudges, &RoutineHandle::isRunning); });
}

// The flags lie reel after reel, with column cells to each: with 3 cells, flag 7 is reel 2, cell
// 1. Flags beyond the last reel, from a result that was too long, are passed over.
void SlotBase::ShowStickyWilds() {
    for (int i = 0; i < std::ssize(_stickyWildFlags); ++i) {
        const int reel = CheckedDivide(i, slotInfo->column);
        if (_stickyWildFlags[i] && reel < std::ssize(reels))
            reels[reel]->ShowOverlaySymbol(i % slotInfo->column, STICKY_WILD(),
                                           SYMBOL_ANIMATION_TYPE::PAYLINE);
    }
}

void SlotBase::HideStickyWilds() {
    for (const Ref<ReelBase>& reel : reels) reel->HideOverlaySymbols();
}
