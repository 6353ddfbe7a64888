/*
 * Sends a line to standard error and to the registered listeners, all under one mutex that also
 * guards the list and the echo level.
 */
#include "platform/core/console.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "platform/core/immortal.h"
#include "platform/core/scope_exit.h"

namespace Console {
namespace {

// Indexed by Level, so the order must follow the enum.
constexpr std::array kLevelNames{"log", "warning", "assert", "error", "fault"};

struct State {
    // Recursive, because a listener may call Write on the thread that already holds the lock.
    std::recursive_mutex mutex;
    std::vector<const Listener*> listeners;
    Level echoFrom = Level::Assert;
    bool isPassingOn = false;
};

}  // namespace

void Write(Level level, std::string_view text) {
    auto& state = Immortal<State>();
    const std::lock_guard lock(state.mutex);
    if (level >= state.echoFrom) {
        std::fputs(fmt::format("[{}] {}\n", kLevelNames[static_cast<size_t>(level)], text).c_str(), stderr);
    }
    // A line written by a listener has been echoed above but stops here, which prevents endless
    // recursion.
    if (std::exchange(state.isPassingOn, true)) return;
    const ScopeExit done([&] { state.isPassingOn = false; });
    for (const Listener* listener : state.listeners) listener->hear_(level, text);
}

void EchoFrom(Level level) {
    auto& state = Immortal<State>();
    const std::lock_guard lock(state.mutex);
    state.echoFrom = level;
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : hear_(std::move(hear)) {
    auto& state = Immortal<State>();
    const std::lock_guard lock(state.mutex);
    state.listeners.push_back(this);
}

Listener::~Listener() {
    auto& state = Immortal<State>();
    // Waits for a Write on another thread to finish before hear_ is destroyed.
    const std::lock_guard lock(state.mutex);
    std::erase(state.listeners, this);
}

}  // namespace Console
