/*
 * The less frequent steps of driving a routine: handing over what it yielded, testing whether a
 * condition or a lost owner keeps it from resuming, and storing a failure until Advance throws it
 * to the driver.
 */
#include "platform/core/routine.h"

#include "platform/core/fault.h"

Yielded Routine::TakeYielded() {
    // Moving also empties `nested` and `awaited`, which Advance does not reset. The routine must
    // have a frame.
    return std::move(frame_.promise().yielded_);
}

std::source_location Routine::location() const {
    return frame_ ? frame_.promise().yielded_.location : std::source_location();
}

// Needs an exception in flight, as it rethrows it to sort it by type. MayResume calls it from its
// own handler, so a throwing condition ends the routine like a throw in its body.
void RoutinePromise::unhandled_exception() {
    hasEnded_ = true;
    try {
        throw;
    } catch (const StaleHandle&) {
        failure_ = owner_.isCut() ? std::make_exception_ptr(RoutineAbandoned()) : std::current_exception();
    } catch (...) {
        failure_ = std::current_exception();
    }
}

bool RoutinePromise::MayResume() {
    try {
        // Nothing held the owner's memory, so not even its fields may be read.
        if (owner_.isCut() && !pin_) throw RoutineAbandoned();
        if (condition_ && !testCondition_(condition_)) return false;
        // The condition dies with the co_yield expression once the routine resumes, so the pointer
        // must go first.
        condition_ = nullptr;
        return true;
    } catch (...) {
        unhandled_exception();
        return false;
    }
}

void RoutinePromise::ThrowFailure() {
    std::rethrow_exception(std::exchange(failure_, nullptr));
}
