#pragma once

#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "platform/core/format.h"
#include "platform/core/names.h"

// A ring of fixed size that overwrites its oldest element. The first Put writes position 0.
template <class T>
class CircularBuffer {
public:
    explicit CircularBuffer(int bufferSize) : tailIndex_(bufferSize - 1) {
        if (bufferSize < 1) {
            throw std::invalid_argument(
                Format("-> {0} : buffer size must be greater than 0.", TypeName(typeid(T))));
        }
        buffer_.resize(bufferSize);
    }

    // Wraps any position, also a negative one, into the ring.
    int CalcPos(int pos) const { return (pos % size() + size()) % size(); }

    T GetAt(int pos) const { return buffer_[CalcPos(pos)]; }
    T Last() const { return buffer_[tailIndex_]; }

    void Put(T value) {
        RefForward(tailIndex_);
        OverwriteLast(std::move(value));
    }
    void OverwriteLast(T value) { buffer_[tailIndex_] = std::move(value); }

    int GetLastRef() const { return tailIndex_; }
    bool IsRefLast(int pos) const { return pos == tailIndex_; }
    void RefForward(int& pos) const { pos = (pos + 1) % size(); }
    void RefBackward(int& pos) const { pos = (pos + size() - 1) % size(); }

private:
    int size() const { return static_cast<int>(buffer_.size()); }

    std::vector<T> buffer_;
    int tailIndex_;
};
