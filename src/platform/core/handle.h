#pragma once

#include <concepts>

#include "platform/core/object.h"
#include "platform/core/ref.h"

[[noreturn]] void ThrowStaleHandle(const char* accessor, bool wasDestroyed);

// A weak reference to a node, component, window or other Object. It tests false, and equals null, once its
// target is destroyed; dereferencing it then throws a Fault.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), lifeline_(target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : target_(other.get()), lifeline_(other.lifeline_) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Ref<U>& owner) : Handle(owner.get()) {}

    T* operator->() const {
        if (!lifeline_.object()) ThrowStaleHandle(__PRETTY_FUNCTION__, lifeline_.isCut());
        return target_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return lifeline_.object() != nullptr; }

    // Null when empty or stale. Not for keeping.
    T* get() const { return lifeline_.object() ? target_ : nullptr; }

    // The same target as a U; empty when it is not one.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(get());
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    template <class>
    friend class Handle;

    T* target_ = nullptr;
    Lifeline lifeline_;
};
