#pragma once

#include <concepts>
#include <memory>
#include <utility>

[[noreturn]] void ThrowEmptyRef(const char* accessor);

// A shared, nullable reference to a record, message or list that several holders see change.
// Dereferencing an empty one throws a Fault.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::shared_ptr<T> target) : target_(std::move(target)) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(Ref<U> other) : target_(std::move(other.target_)) {}

    T* operator->() const {
        if (!target_) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return target_.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return target_ != nullptr; }

    // Null when empty. Not for keeping.
    T* get() const { return target_.get(); }

    // The same target as a U; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(target_));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.target_ == b.target_; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<T> target_;
};

template <class T, class... Args>
Ref<T> New(Args&&... args) {
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// A Ref to an Object that was made with New, usually RefTo(this). Throws for any other, and in a constructor.
template <class T>
Ref<T> RefTo(T* object) {
    return Ref<T>(std::static_pointer_cast<T>(object->shared_from_this()));
}
