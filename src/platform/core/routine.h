#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <source_location>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/object.h"
#include "platform/core/waits.h"

class RoutinePromise;
struct RoutineTask;
struct Yielded;

// A started routine. Yielding it waits for the routine's end, which costs no frame if that has come.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}

    // Whether a routine was ever put here; it may have ended since.
    explicit operator bool() const { return task_ != nullptr; }
    bool isRunning() const;

    // Ends the routine and those nested in it. One that stops itself runs on to its next wait.
    void Stop() const;

    bool operator==(const RoutineHandle&) const = default;

private:
    friend class Scheduler;

    explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : task_(std::move(task)) {}

    std::shared_ptr<RoutineTask> task_;
};

// What a coroutine returns. It does nothing until it is started (by a component, a Job or the Scheduler) or
// yielded by another routine, which then goes on when this one has ended or failed.
//
// A routine yields a Wait, a Condition, a RoutineHandle or another Routine.
class [[nodiscard]] Routine {
public:
    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    explicit operator bool() const { return frame_ != nullptr; }

    // For drivers. Runs to the next wait, or returns false at the end; a failure inside is thrown on.
    // A driver that is a routine itself passes the wait on: while (r.Advance()) co_yield r.TakeYielded();
    bool Advance();
    Yielded TakeYielded();

    // The function, and the line at which it waits.
    std::source_location location() const;

private:
    friend class RoutinePromise;
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<RoutinePromise> frame) : frame_(frame) {}

    std::coroutine_handle<RoutinePromise> frame_;
};

struct Yielded {
    Wait wait;
    Routine nested;
    RoutineHandle awaited;
    std::source_location location;
};

// Thrown to the driver of a routine that ends because its own object is gone. It is no error.
struct RoutineAbandoned {};

class RoutinePromise {
public:
    using Here = std::source_location;

    RoutinePromise() = default;

    // Chosen for a member routine, whose implicit object comes first.
    template <std::derived_from<Object> Self, class... Parameters>
    explicit RoutinePromise(Self& self, const Parameters&...) : owner_(&self), pin_(self.Pin()) {}

    Routine get_return_object() {
        return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
    }
    std::suspend_always initial_suspend(Here here = Here::current()) { return SuspendAt(here); }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() { hasEnded_ = true; }
    void unhandled_exception();

    std::suspend_always yield_value(Wait wait, Here here = Here::current()) {
        yielded_.wait = wait;
        return SuspendAt(here);
    }

    std::suspend_always yield_value(Routine nested, Here here = Here::current()) {
        yielded_.nested = std::move(nested);
        return SuspendAt(here);
    }

    // A driver is reported as waiting where the routine that it drives does.
    std::suspend_always yield_value(Yielded yielded) {
        yielded_ = std::move(yielded);
        return {};
    }

    struct SuspendUnless : std::suspend_always {
        bool isReady;
        bool await_ready() const noexcept { return isReady; }
    };

    SuspendUnless yield_value(RoutineHandle awaited, Here here = Here::current()) {
        if (!awaited.isRunning()) return {{}, true};
        yielded_.awaited = std::move(awaited);
        return {SuspendAt(here), false};
    }

    // The condition is a temporary of the co_yield expression, so it lives as long as the wait.
    template <class Predicate>
    SuspendUnless yield_value(Condition<Predicate>&& condition, Here here = Here::current()) {
        if (condition.holds()) return {{}, true};
        condition_ = &condition;
        testCondition_ = [](void* c) {
            return static_cast<bool>(static_cast<Condition<Predicate>*>(c)->holds());
        };
        return {SuspendAt(here), false};
    }

    // Routines wait with co_yield only.
    void await_transform() = delete;

private:
    friend class Routine;
    friend class Scheduler;

    std::suspend_always SuspendAt(Here here) {
        yielded_.location = here;
        return {};
    }

    bool MayResume();
    [[noreturn]] void ThrowFailure();

    void* condition_ = nullptr;
    bool hasEnded_ = false;
    Lifeline owner_;
    Yielded yielded_;
    std::exception_ptr failure_;
    std::shared_ptr<const Object> pin_;
    bool (*testCondition_)(void*) = nullptr;
};

inline bool Routine::Advance() {
    if (!frame_ || frame_.promise().hasEnded_) return false;
    RoutinePromise& promise = frame_.promise();
    promise.yielded_.wait = NextFrame;
    const bool isPlain = !promise.condition_ && !promise.owner_.isCut();
    if (isPlain || promise.MayResume()) frame_.resume();
    if (promise.hasEnded_ && promise.failure_) promise.ThrowFailure();
    return !promise.hasEnded_;
}

namespace routine_rules {

template <class T>
inline constexpr bool kBorrows = std::is_reference_v<T> || std::is_pointer_v<T>;
template <class Char, class Traits>
inline constexpr bool kBorrows<std::basic_string_view<Char, Traits>> = true;
template <class T, size_t Extent>
inline constexpr bool kBorrows<std::span<T, Extent>> = true;
template <class T>
inline constexpr bool kBorrows<std::initializer_list<T>> = true;
template <class T>
inline constexpr bool kBorrows<std::reference_wrapper<T>> = true;

template <class... Parameters>
struct Check {
    static_assert(
        !(kBorrows<Parameters> || ...),
        "a routine outlives its call: take parameters by value, not as a reference, pointer or view");
};

template <class First, class... Rest>
struct Check<First&, Rest...> : Check<Rest...> {
    static_assert(
        std::derived_from<First, Object>,
        "a routine is a free function or a member of an Object: no lambda, and no reference parameter");
};

}  // namespace routine_rules

template <class... Parameters>
struct std::coroutine_traits<Routine, Parameters...> : routine_rules::Check<Parameters...> {
    using promise_type = RoutinePromise;
};
