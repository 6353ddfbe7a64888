/*
 * Plays an animation type on the cell's current view, mostly by switching child frames on and off.
 * StartAnimation and StopAllAnimation both end in Show, which hands the type to the view's
 * animator, to the parts of a long symbol or to the plain frames. The pay box, the clips and the
 * long bomb finish in delayed calls, which may run after another type has begun.
 * currentAnimationType_ remembers the last type started, and both the PAYLINE guard and the pay
 * box's delayed step read it.
 */
#include "framework/utils/wait_call.h"
#include "model/db.h"
#include "model/db/game.h"
#include "platform/scene/animation/animator.h"
#include "slot/engine/symbol_base.h"
#include "ui/toolkit/ux_extensions.h"

namespace {

using namespace SYMBOL_ANIMATION_TYPE;
using namespace SymbolFrame;

// The other frames stay this long under the pay box, so that the symbol does not blink.
constexpr float kPayBoxOverlapSeconds = 0.01f;
constexpr float kLongBombReelSeconds = 0.75f;
constexpr float kLongBombPayBoxSeconds = 0.15f;

float SymbolAnimationTime() {
    return DB::Game().slotSymbolAnimationTime.value();
}

void Switch(Handle<Node> frame, bool isOn) {
    if (frame) frame->SetActive(isOn);
}

void HideOthers(const SymbolFrames& frames, Handle<Node> kept) {
    for (const Handle<Node>& frame : frames) {
        if (frame != kept) Switch(frame, false);
    }
}

// Restarts the frame as the only one on. Does nothing when there is no such frame.
void ShowOnly(const SymbolFrames& frames, Index index) {
    // A missing frame leaves the present look as it is, so a symbol without a blur keeps showing
    // what it had.
    const Handle<Node> frame = At(frames, index);
    if (!frame) return;
    // A null `kept` matches only empty places, so every real frame goes off, the wanted one too;
    // that is what restarts it.
    HideOthers(frames, nullptr);
    frame->SetActive(true);
}

}  // namespace

void SymbolBase::StartAnimation(std::string_view type, bool defaultOn) {
    if (type.empty()) return Log(LogTypeEx::Error, "StartAnimation(type) : type is null or empty!!");
    if (!hasCurrentView()) return Log(LogTypeEx::Error, "StartAnimation(type) : hasCurrentView is false!!");
    if (type == PAYLINE && currentAnimationType_ == PAYLINE) return;
    // Must come before Show, because ONLY_PAYLINE replaces this value there.
    currentAnimationType_ = type;
    Show(type, defaultOn);
}

void SymbolBase::StopAllAnimation() {
    // Goes round StartAnimation, so currentAnimationType_ keeps its value, and the delayed step of
    // ShowPayBox has to look at the pay box itself to notice a stop.
    if (hasCurrentView()) Show(DEFAULT, false);
}

void SymbolBase::Show(std::string_view type, bool defaultOn) {
    // Needs a current view; both callers check for one first.
    const SymbolView& view = *currentView();
    if (view.animator) {
        view.animator->Play(type);
    } else if (view.isExpanding) {
        ShowExpandingSymbolAnimation(view, type);
    } else {
        ShowSymbolAnimation(view, type, defaultOn);
    }
}

void SymbolBase::ShowSymbolAnimation(const SymbolView& view, std::string_view type, bool defaultOn) {
    const SymbolFrames& frames = view.aniObject;
    if (type == DEFAULT) return ShowOnly(frames, kDefault);
    if (type == BLUR) return ShowOnly(frames, kBlur);
    if (type == PAYLINE) return ShowPayBox(view, frames, defaultOn);
    if (type == APPEAR || type == DIVIDEND) return ShowClip(frames, type == APPEAR);
    // Adds the effect on top of whatever is on, and hides nothing.
    if (type == EFFECT) return Switch(At(frames, kEffect), true);
    if (type == BOMB) return ShowOnly(frames, kBomb);
    if (type == TAKE) return ShowOnly(frames, kTake);
    // Shares its place with the appear clip, but has no timer, so it stays on until another type
    // hides it.
    if (type == DISABLED) return ShowOnly(frames, kAppear);

    if (type == PAYLINE2 && At(frames, kEffect) && At(frames, kPayBox2)) {
        frames[kEffect]->SetActive(false);
        frames[kPayBox2]->SetActive(true);
        view.payBox2.Play(SymbolAnimationTime());
    } else if (type == ONLY_PAYLINE && At(frames, kPayBox)) {
        // Counts as PAYLINE from here on, so a PAYLINE that follows is ignored and does not
        // restart the pay box.
        currentAnimationType_ = PAYLINE;
        HideOthers(frames, frames[kPayBox]);
        frames[kPayBox]->SetActive(true);
    }
}

void SymbolBase::ShowExpandingSymbolAnimation(const SymbolView& view, std::string_view type) {
    // The view is expanding only if it has at least one part, so size() - 1 cannot wrap. With
    // three parts, an expandingIndex of 5 is held to part 2.
    const size_t part = std::min<size_t>(expandingIndex, view.expandingParts.size() - 1);
    for (const Handle<Node>& node : view.expandingParts) node->SetActive(false);
    view.expandingParts.at(part)->SetActive(true);

    const SymbolFrames& frames = view.expandingObject.at(part);
    if (type == DEFAULT) return ShowOnly(frames, kDefault);
    if (type == BLUR) return ShowOnly(frames, kBlur);

    // The lowest part plays for the whole symbol.
    if (part != 0) return;
    if (type == PAYLINE) return ShowPayBox(view, frames, false);
    if (type == APPEAR || type == DIVIDEND) return ShowClip(frames, type == APPEAR);
    if (type == EFFECT) return Switch(At(frames, kEffect), true);
    if (type == BOMB) return ShowLongBomb(frames);
}

void SymbolBase::ShowPayBox(const SymbolView& view, const SymbolFrames& frames, bool defaultOn) {
    const Handle<Node> payBox = At(frames, kPayBox);
    if (!payBox) return;
    // Tweens are reset before the pay box goes off and on again, and it plays only once it is
    // active.
    UxExtensions::ResetUxTweenAll(view.node());
    payBox->SetActive(false);
    payBox->SetActive(true);
    view.payBox.Play(SymbolAnimationTime());

    // Copies the frames, since the view may have cleared its own list by the time this runs.
    const auto hideOthers = [this, frames, payBox, defaultOn, isLong = view.isExpanding] {
        // Had the animation been stopped meanwhile, this would leave the cell blank.
        if (!payBox || !payBox->activeSelf()) return;
        // If EFFECT starts within the delay, the pay box is still active but the type has changed,
        // so a plain symbol keeps its other frames. A long symbol skips this test.
        if (!isLong && currentAnimationType_ != PAYLINE) return;
        HideOthers(frames, payBox);
        // Plain indexing is enough: a pay box at place 2 means that place 0 exists.
        Switch(frames[kDefault], defaultOn);
    };
    Utils::WaitCall(kPayBoxOverlapSeconds, {this, hideOthers});
}

void SymbolBase::ShowClip(const SymbolFrames& frames, bool defaultOn) {
    const Handle<Node> clip = At(frames, kAppear);
    if (!clip) return;
    ShowOnly(frames, kAppear);
    Switch(frames[kDefault], defaultOn);
    const Handle<Animator> animator = clip->GetComponent<Animator>();
    // The clip stays for its animator's state length, or for the game's symbol animation time if
    // it has no animator.
    Utils::WaitCall(animator ? animator->stateLength() : SymbolAnimationTime(),
                    {this, [clip] { Switch(clip, false); }});
}

void SymbolBase::ShowLongBomb(const SymbolFrames& frames) {
    // Finding place 6 also proves that places 5 and 2, read below without At, exist.
    if (!At(frames, kLongBomb)) return;
    ShowOnly(frames, kLongBomb);
    Utils::WaitCall(kLongBombReelSeconds, {this, [frame = frames[kLongReel]] { Switch(frame, true); }});
    // Both delays count from now, so the reel comes on at 0.75 s and the pay box at 0.9 s.
    Utils::WaitCall(kLongBombReelSeconds + kLongBombPayBoxSeconds,
                    {this, [frame = frames[kPayBox]] { Switch(frame, true); }});
}
