// no lambda
#include "platform/core/routine.h"

// The coroutine reads count through the lambda, a temporary destroyed when Count returns.
Routine Count(int count) {
    return [count]() -> Routine { co_yield Seconds(count); }();
}
