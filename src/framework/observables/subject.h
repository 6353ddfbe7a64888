#pragma once

#include "platform/core/action_list.h"

// An event source: Subject<> without a payload, Subject<T, K> with two, and Subject<T> below.
template <class... Payload>
class Subject {
public:
    void Notify(const Payload&... payload) const { onEvent.Raise(payload...); }
    void Clear() { onEvent.Clear(); }

    ActionList<Payload...> onEvent;
};

template <class T>
class Subject<T> {
public:
    void Notify(const T& t) const { onNotify.Raise(t); }
    void Notify(const T& last, const T& current) const { onNotifyDelta.Raise(last, current); }

    // The handlers of onNotifyDelta stay.
    void Clear() { onNotify.Clear(); }

    ActionList<T> onNotify;
    ActionList<T, T> onNotifyDelta;
};
