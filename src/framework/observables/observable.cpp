/*
 * Raises a shared flag before running the action, so a value set during the action itself already
 * ends the wait.
 */
#include "framework/observables/observable.h"

namespace {

Routine WaitUntilCleared(Ref<bool> isWaiting, Action<> action) {
    *isWaiting = true;
    action();
    co_yield WaitWhile([&] { return *isWaiting; });
}

}  // namespace

Routine Observable::WaitForSetValue(Action<> action) {
    if (!waitForSetValue_) waitForSetValue_ = New<bool>(false);
    return WaitUntilCleared(waitForSetValue_, std::move(action));
}
