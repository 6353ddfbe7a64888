#include "platform/core/object.h"

#include <atomic>

namespace {

std::atomic<int> liveObjects = 0;

}  // namespace

Object::Object() {
    lifeline_.tie_ = new Lifeline::Tie{this, 1};
    ++liveObjects;
}

Object::~Object() {
    MarkDestroyed();
    --liveObjects;
}

int Object::liveCount() {
    return liveObjects;
}
