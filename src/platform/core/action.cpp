/*
 * Counts living callback bodies, atomically; copies of a Callback share one body and count once.
 */
#include "platform/core/action.h"

#include <atomic>

namespace {

std::atomic<int> liveBodies = 0;

}  // namespace

CallbackBody::CallbackBody(const Object* owner) : owner_(owner), key_{this, nullptr} {
    ++liveBodies;
}

CallbackBody::~CallbackBody() {
    --liveBodies;
}

int CallbackBody::liveCount() {
    return liveBodies;
}
