#pragma once

#include <functional>
#include <memory>

#include "platform/core/action.h"
#include "platform/core/ease.h"
#include "platform/core/waits.h"

struct TweenState;

// One movement started from code (see tweens.h). It runs by itself in game time, also on inactive nodes, and
// dies without completing when its target is destroyed. Copies stand for the same movement; every operation
// does nothing on an empty or ended one.
class Tween {
public:
    Tween() = default;
    Tween(std::nullptr_t) {}

    // `begin` runs once the delay is over, so that it can read start values, and returns what to call on
    // every step with the eased progress.
    using Apply = std::function<void(float progress)>;
    static Tween Start(const Object* target, float seconds, std::function<Apply()> begin);

    // OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween OnStart(Action<> action) const;
    Tween OnUpdate(Action<> action) const;
    Tween OnComplete(Action<> action) const;

    // With `complete`, it first jumps to its end and calls back.
    void Kill(bool complete = false) const;

    // True until it has completed or been killed.
    bool isActive() const;
    explicit operator bool() const { return isActive(); }

    // To be yielded by a routine, which goes on once the tween has completed or been killed.
    auto WaitForCompletion() const {
        return WaitWhile([tween = *this] { return tween.isActive(); });
    }

protected:
    friend class TweenSequence;

    std::shared_ptr<TweenState> state_;
};

// Tweens played in turn or side by side as one. Fill it in the step that creates it. It dies when the target
// of a tween that it has yet to finish is destroyed.
class TweenSequence : public Tween {
public:
    explicit TweenSequence(const Object* owner);

    // Starts `tween` after all that is in the sequence so far.
    TweenSequence Append(const Tween& tween) const;
    // Starts `tween` together with the one last appended.
    TweenSequence Join(const Tween& tween) const;
    TweenSequence AppendInterval(float seconds) const;
};

namespace Tweens {

// Kills every tween, outside sequences, of that node, component or other owner.
void Kill(const Object* target, bool complete = false);

int activeCount();

}  // namespace Tweens
