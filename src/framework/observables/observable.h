#pragma once

#include <optional>

#include "platform/core/action.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

// What observable values and collections share: a routine can wait until they are next set.
class Observable {
public:
    // Runs `action`, usually a request, and ends once the observable has been set. There is no time limit.
    Routine WaitForSetValue(Action<> action = nullptr);

protected:
    Observable() = default;
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;
    ~Observable() = default;

    void EndWaits() {
        if (waitForSetValue_) *waitForSetValue_ = false;
    }

    // Collections ignore an element or key that is none.
    template <class T>
    static bool IsNone(const T&) {
        return false;
    }
    template <class T>
    static bool IsNone(const Ref<T>& value) {
        return !value;
    }
    template <class T>
    static bool IsNone(const std::optional<T>& value) {
        return !value;
    }

private:
    // Shared with the waiting routines, which may outlive the observable.
    Ref<bool> waitForSetValue_;
};
