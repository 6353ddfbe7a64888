/*
 * Turns the current call stack, at most 32 frames deep, into text; it is empty when the names
 * cannot be allocated.
 */
#include "platform/core/stack_trace.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <execinfo.h>

std::string StackTrace() {
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    std::string trace;
    // Starts at 1 to leave out StackTrace itself.
    for (int i = 1; names && i < count; ++i) trace.append(names[i]).push_back('\n');
    return trace;
}
