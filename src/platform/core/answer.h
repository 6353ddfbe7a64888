#pragma once

#include <optional>

#include "platform/core/action.h"
#include "platform/core/ref.h"
#include "platform/core/waits.h"

// How a routine receives a callback's value without lending out one of its locals.
//
//     Answer<bool> loaded;
//     Load(name, loaded.Receiver());
//     co_yield loaded.Arrival();
//     if (loaded.value()) ...
template <class T>
class Answer {
public:
    Action<T> Receiver() const {
        return {NoOwner, [slot = slot_](const T& value) { *slot = value; }};
    }

    auto Arrival() const {
        return WaitUntil([slot = slot_] { return slot->has_value(); });
    }

    bool hasArrived() const { return slot_->has_value(); }

    // A default T until the answer has arrived.
    T value() const { return slot_->value_or(T()); }

private:
    Ref<std::optional<T>> slot_ = New<std::optional<T>>();
};
