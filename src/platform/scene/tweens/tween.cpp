/*
 * Runs timed changes and sequences of them, once a frame. Tween handles share a TweenState with
 * the runner, which adds up the elapsed time and passes it to Seek. Seek derives everything from
 * that time, and a sequence passes it on to its members less their start. Finished, killed or
 * orphaned tweens stay listed until the end of a runner step, which then drops them and their
 * callbacks.
 */
#include "platform/scene/tweens/tween.h"

#include <algorithm>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/frame.h"
#include "platform/core/immortal.h"

namespace {

// So that rounding never costs a tween an extra frame.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

struct TweenState {
    struct Member {
        std::shared_ptr<TweenState> tween;
        // In seconds from the sequence's own start, after its delay.
        float start;
    };

    Lifeline target;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    std::function<Tween::Apply()> begin;
    Tween::Apply apply;
    Action<> onStart;
    Action<> onUpdate;
    Action<> onComplete;

    std::vector<Member> members;
    float lastAppendedAt = 0;

    double elapsed = 0;
    bool isInSequence = false;
    bool hasStarted = false;
    bool hasEnded = false;

    bool isActive() const { return !hasEnded && !hasLostTarget(); }

    // A sequence is lost with the target of any member that has not ended; the targets of ended
    // members no longer matter.
    bool hasLostTarget() const {
        return target.isCut() || std::ranges::any_of(members, [](const Member& member) {
                   return !member.tween->hasEnded && member.tween->hasLostTarget();
               });
    }

    // Any callback may kill the tween or destroy its target, hence a test after each.
    void Seek(double time) {
        time -= delay;
        if (!isActive() || time < -kTimeTolerance) return;
        // Set before the callback, so onStart and begin run at most once. As begin runs after the
        // delay, it sees the state of that moment.
        if (!std::exchange(hasStarted, true)) {
            onStart();
            if (isActive() && begin) apply = begin();
        }
        // With a duration of 0 this is already true, so the division below is not reached.
        const bool isOver = time >= duration - kTimeTolerance;
        if (isActive() && apply) apply(isOver ? 1 : Eased(ease, static_cast<float>(time / duration)));
        // Goes by index because a callback may add members meanwhile. At time 2 a member that
        // starts at 1.5 is given 0.5.
        for (size_t i = 0; i < members.size() && isActive(); ++i)
            members[i].tween->Seek(time - members[i].start);
        if (isActive()) onUpdate();
        if (!isOver || !isActive()) return;
        // Set before onComplete, so the tween is already inactive for the callback.
        hasEnded = true;
        onComplete();
    }

    void End() {
        hasEnded = true;
        for (const Member& member : members) member.tween->End();
    }

    void Kill(bool complete) {
        // Seeks to the very end, so the last value is applied and onComplete can run: a delay of
        // 0.5 and a duration of 1 give 1.5. The flag stops a callback that completes the tween
        // again from recursing; that inner call just ends it.
        if (complete && !std::exchange(isCompleting, true)) Seek(double{delay} + duration);
        End();
    }

    // A callback may hold the tween itself, which would keep both for ever.
    void DropCallbacks() {
        begin = nullptr;
        apply = nullptr;
        onStart = onUpdate = onComplete = nullptr;
        for (const Member& member : members) member.tween->DropCallbacks();
    }

private:
    bool isCompleting = false;
};

namespace {

struct TweenRunner : Object {
    TweenRunner() { Frame::At(Frame::Phase::Animation).Add(this, &TweenRunner::Step); }

    // Tweens that callbacks start take their first step in the next frame.
    void Step() {
        // The count is taken beforehand, and callbacks only append to the list, so the indices
        // hold. The states live on the heap and stay put when the list grows.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            TweenState& tween = *tweens[i];
            if (tween.isInSequence) continue;
            tween.elapsed += Clock::deltaTime();
            if (!Guarded("a tween", [&] { tween.Seek(tween.elapsed); })) tween.End();
        }
        std::erase_if(tweens, [](const std::shared_ptr<TweenState>& tween) {
            // A member is kept by its sequence, which steps it from then on.
            if (tween->isInSequence) return true;
            if (tween->isActive()) return false;
            // Also marks a tween that lost its target, along with its members, as ended.
            tween->End();
            tween->DropCallbacks();
            return true;
        });
    }

    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace

Tween Tween::Start(const Object* target, float seconds, std::function<Apply()> begin) {
    Tween tween;
    tween.state_ = std::make_shared<TweenState>();
    tween.state_->target = Lifeline(target);
    tween.state_->duration = std::max(seconds, 0.f);
    tween.state_->begin = std::move(begin);
    Immortal<TweenRunner>().tweens.push_back(tween.state_);
    return tween;
}

Tween Tween::SetEase(Ease ease) const {
    if (isActive()) state_->ease = ease;
    return *this;
}

// Join reads the delay when it adds the tween, so a later change does not lengthen the sequence.
Tween Tween::SetDelay(float seconds) const {
    if (isActive()) state_->delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::OnStart(Action<> action) const {
    if (isActive()) state_->onStart = std::move(action);
    return *this;
}

Tween Tween::OnUpdate(Action<> action) const {
    if (isActive()) state_->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action<> action) const {
    if (isActive()) state_->onComplete = std::move(action);
    return *this;
}

void Tween::Kill(bool complete) const {
    // The copy keeps the state alive even if a callback clears this handle.
    if (const auto state = state_) state->Kill(complete);
}

bool Tween::isActive() const {
    return state_ && state_->isActive();
}

TweenSequence::TweenSequence(const Object* owner) : Tween(Start(owner, 0, nullptr)) {}

// Starts at the present end of the sequence. Append 1 second, Join 2 seconds, then Append again:
// the starts are 0, 0 and 2.
TweenSequence TweenSequence::Append(const Tween& tween) const {
    state_->lastAppendedAt = state_->duration;
    return Join(tween);
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    if (!isActive() || !tween.isActive()) return *this;
    const float start = state_->lastAppendedAt;
    tween.state_->isInSequence = true;
    state_->members.push_back({tween.state_, start});
    state_->duration = std::max(state_->duration, start + tween.state_->delay + tween.state_->duration);
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    // A Join after this starts together with the interval, an Append after it: from a duration of
    // 2, an interval of 0.5 puts them at 2 and 2.5.
    state_->lastAppendedAt = state_->duration;
    state_->duration += std::max(seconds, 0.f);
    return *this;
}

void Tweens::Kill(const Object* target, bool complete) {
    if (!target) return;
    const Lifeline wanted(target);
    const auto& tweens = Immortal<TweenRunner>().tweens;
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        // Members are passed over even when their target matches; they end with their sequence.
        if (tweens[i]->target == wanted && !tweens[i]->isInSequence) tweens[i]->Kill(complete);
    }
}

int Tweens::activeCount() {
    return static_cast<int>(std::ranges::count_if(Immortal<TweenRunner>().tweens, [](const auto& tween) {
        return tween->isActive() && !tween->isInSequence;
    }));
}
