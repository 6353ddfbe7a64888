/*
 * Wraps a deque as a queue; test hasMessage first, because Dequeue throws when empty.
 */
#pragma once

#include <deque>
#include <utility>

#include "platform/core/fault.h"

// First in, first out.
template <class T>
class MessageQueue {
public:
    bool hasMessage() const { return !queue_.empty(); }

    void Enqueue(T message) { queue_.push_back(std::move(message)); }

    T Dequeue() {
        if (!hasMessage()) throw Fault("The message queue is empty");
        // Moved out first, since pop_front destroys the element.
        T oldest = std::move(queue_.front());
        queue_.pop_front();
        return oldest;
    }

private:
    std::deque<T> queue_;
};
