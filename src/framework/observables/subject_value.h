#pragma once

#include "framework/observables/observable.h"
#include "platform/core/action_list.h"

// A value that tells its subscribers whenever it is set, also to what it already was.
template <class T>
class SubjectValue : public Observable {
public:
    SubjectValue() = default;
    SubjectValue(T value) : value_(std::move(value)) {}

    const T& value() const { return value_; }
    void set_value(T value) { Set(std::move(value), true); }

    // Ends the waits on it, notifying or not.
    void Set(T value, bool isNotify) {
        const T last = std::exchange(value_, value);
        if (isNotify) {
            onNotify.Raise(value);
            onNotifyDelta.Raise(last, T(value_));
        }
        EndWaits();
    }

    ActionList<T> onNotify;
    ActionList<T, T> onNotifyDelta;  // the previous value and the present one

private:
    T value_{};
};
