#pragma once

#include <functional>
#include <memory>
#include <utility>

class Object;

// A weak tie to an Object: what handles, callbacks and routines hold. Main thread only: its count is not
// atomic, so a copy, or the end of a tie that others hold, on another thread could free a tie that is still
// held. Debug builds stop there.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(const Object* object);
    Lifeline(const Lifeline& other) noexcept : tie_(other.tie_) {
        if (tie_) {
            CheckThread();
            ++tie_->holders;
        }
    }
    Lifeline(Lifeline&& other) noexcept : tie_(std::exchange(other.tie_, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(tie_, other.tie_);
        return *this;
    }
    ~Lifeline() {
        if (!tie_) return;
        if (tie_->holders > 1) CheckThread();
        if (--tie_->holders == 0) delete tie_;
    }

    // Null when tied to nothing, or to an object that has been destroyed.
    const Object* object() const { return tie_ ? tie_->object : nullptr; }

    // Whether it was tied to an object that has since been destroyed.
    bool isCut() const { return tie_ && !tie_->object; }

    bool operator==(const Lifeline&) const = default;

private:
    friend class Object;

    struct Tie {
        const Object* object;
        int holders;
    };

#ifdef NDEBUG
    static void CheckThread() {}
#else
    // Ends the process unless it is called on the thread that started the program.
    static void CheckThread();
#endif

    Tie* tie_ = nullptr;
};

// The base of whatever handles point at, owns callbacks or has member routines.
//
// An object made with New is kept in memory by its running routines and callbacks. One that lives as a field,
// a static or a local cannot be: its routines just end when it goes.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    // A copy is another object: it inherits no handles or callbacks.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    bool isDestroyed() const { return lifeline_.isCut(); }

    // Keeps the object's memory while the result is held. Null for an object not made with New.
    std::shared_ptr<const Object> Pin() const { return weak_from_this().lock(); }

    static int liveCount();
    // Shows each live object to `visit`, which must neither make nor destroy any: a way to find what
    // accumulates.
    static void VisitLive(const std::function<void(const Object&)>& visit);

protected:
    // From here on handles test false and callbacks are skipped, though the memory may live on.
    void MarkDestroyed() {
        if (lifeline_.tie_->holders > 1) Lifeline::CheckThread();
        lifeline_.tie_->object = nullptr;
    }

private:
    friend class Lifeline;

    Lifeline lifeline_;
    // All live objects form a list, the newest first.
    Object* previous_ = nullptr;
    Object* next_ = nullptr;
};

inline Lifeline::Lifeline(const Object* object) : Lifeline(object ? object->lifeline_ : Lifeline()) {}
