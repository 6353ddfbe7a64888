/*
 * Links each living Object into one list under a mutex, counts them, and gives each the tie its
 * Lifelines share. Objects join at the head and unlink themselves through their own pointers, so
 * neither step searches the list.
 */
#include "platform/core/object.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

std::mutex listLock;
Object* first = nullptr;
int liveObjects = 0;

#ifndef NDEBUG
std::thread::id MainThread() {
    static const std::thread::id main = std::this_thread::get_id();
    return main;
}

// Static initialisation runs on the thread that starts the program.
[[maybe_unused]] const std::thread::id kMainThreadAtStart = MainThread();
#endif

}  // namespace

#ifndef NDEBUG
void Lifeline::CheckThread() {
    if (std::this_thread::get_id() == MainThread()) return;
    std::fputs("A tie to an Object was shared off the main thread\n", stderr);
    std::abort();
}
#endif

Object::Object() {
    // The one holder is the object's own lifeline_. Other Lifelines add to it, so the tie can
    // outlast the object and still report it destroyed.
    lifeline_.tie_ = new Lifeline::Tie{this, 1};
    const std::scoped_lock lock(listLock);
    next_ = std::exchange(first, this);
    if (next_) next_->previous_ = this;
    ++liveObjects;
}

Object::~Object() {
    MarkDestroyed();
    const std::scoped_lock lock(listLock);
    (previous_ ? previous_->next_ : first) = next_;
    if (next_) next_->previous_ = previous_;
    --liveObjects;
}

int Object::liveCount() {
    const std::scoped_lock lock(listLock);
    return liveObjects;
}

void Object::VisitLive(const std::function<void(const Object&)>& visit) {
    // Held for the whole walk and not recursive, so a `visit` that made or destroyed an Object
    // would lock it twice.
    const std::scoped_lock lock(listLock);
    for (const Object* object = first; object; object = object->next_) visit(*object);
}
