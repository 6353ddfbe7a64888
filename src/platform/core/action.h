#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/object.h"

class Routine;

// In an owner's place, for a lambda that captures only values, Refs and Handles and should always run.
inline constexpr const Object* NoOwner = nullptr;

// What all callbacks share, whatever their signature: an owner and an identity.
class CallbackBody {
public:
    CallbackBody(const CallbackBody&) = delete;
    CallbackBody& operator=(const CallbackBody&) = delete;
    virtual ~CallbackBody();

    const Lifeline& owner() const { return owner_; }
    bool IsSame(const CallbackBody& other) const { return owner_ == other.owner_ && key_ == other.key_; }

    static int liveCount();

protected:
    // Unless it is given another key, a body is the same only as itself.
    explicit CallbackBody(const Object* owner);

    template <class Pointer>
    void set_key(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof key_);
        std::memcpy(key_.data(), &pointer, sizeof pointer);
    }

private:
    Lifeline owner_;
    std::array<const void*, 2> key_{};
};

template <class Signature>
class Callback;

// A stored call. It holds its owner weakly, and does nothing (giving a default result) when it is empty or
// the owner has been destroyed. The target may take all the arguments or none.
//
//     Action<int> a{this, &Window::OnCount};          equal to any other of that owner and method
//     Action<int> b{this, [this, row] { ... }};       equal only to its own copies
//     Action<int> c = &Function;                      as is a lambda without captures: needs no owner
template <class Result, class... Args>
class Callback<Result(Args...)> {
    template <class Target, class... Self>
    static constexpr bool kAccepts =
        std::is_invocable_v<Target&, Self..., const Args&...> || std::is_invocable_v<Target&, Self...>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Object> Owner, class Method>
        requires std::is_member_function_pointer_v<Method> && kAccepts<Method, Owner*>
    Callback(Owner* owner, Method method) : body_(new MethodBody<Owner, Method>(owner, method)) {}

    template <class Lambda>
        requires std::is_class_v<Lambda> && kAccepts<Lambda>
    Callback(const Object* owner, Lambda lambda)
        : body_(new FunctionBody<Lambda>(owner, std::move(lambda))) {}

    template <class Function>
        requires(std::is_pointer_v<Function> || std::is_empty_v<Function>) && kAccepts<Function>
    Callback(Function function) : body_(new FunctionBody<Function>(NoOwner, function)) {}

    Result operator()(const Args&... args) const {
        if (!*this) return Result();
        // The call may overwrite this callback or drop the last Ref to its owner.
        const std::shared_ptr<Body> body = body_;
        const Object* owner = body->owner().object();
        const std::shared_ptr<const Object> pin = owner ? owner->Pin() : nullptr;
        return body->Call(args...);
    }

    // Whether calling it would do anything.
    explicit operator bool() const { return body_ && !body_->owner().isCut(); }

    bool IsOwnedBy(const Object* owner) const { return body_ && body_->owner() == Lifeline(owner); }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a && b ? a.body_->IsSame(*b.body_) : !a && !b;
    }

private:
    struct Body : CallbackBody {
        explicit Body(const Object* owner) : CallbackBody(owner) {}
        virtual Result Call(const Args&... args) = 0;

        template <class Given>
        static constexpr bool kLosesRoutine = std::is_void_v<Result> && std::is_same_v<Given, Routine>;
    };

    template <class Owner, class Method>
    struct MethodBody final : Body {
        MethodBody(Owner* self, Method method) : Body(self), self(self), method(method) {
            this->set_key(method);
        }

        Result Call([[maybe_unused]] const Args&... args) override {
            if constexpr (std::is_invocable_v<Method, Owner*, const Args&...>) {
                static_assert(!Body::template kLosesRoutine<decltype((self->*method)(args...))>,
                              "start the routine");
                return static_cast<Result>((self->*method)(args...));
            } else {
                static_assert(!Body::template kLosesRoutine<decltype((self->*method)())>,
                              "start the routine");
                return static_cast<Result>((self->*method)());
            }
        }

        Owner* self;
        Method method;
    };

    template <class Function>
    struct FunctionBody final : Body {
        FunctionBody(const Object* owner, Function given) : Body(owner), function(std::move(given)) {
            if constexpr (std::is_pointer_v<Function>) {
                this->set_key(function);
            } else if constexpr (std::is_empty_v<Function>) {
                static char oneForThisLambda;
                this->set_key(&oneForThisLambda);
            }
        }

        Result Call([[maybe_unused]] const Args&... args) override {
            if constexpr (std::is_invocable_v<Function&, const Args&...>) {
                static_assert(!Body::template kLosesRoutine<decltype(function(args...))>,
                              "start the routine");
                return static_cast<Result>(function(args...));
            } else {
                static_assert(!Body::template kLosesRoutine<decltype(function())>, "start the routine");
                return static_cast<Result>(function());
            }
        }

        Function function;
    };

    std::shared_ptr<Body> body_;
};

template <class... Args>
using Action = Callback<void(Args...)>;
