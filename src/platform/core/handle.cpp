#include "platform/core/handle.h"

#include <string_view>

#include <fmt/format.h>

#include "platform/core/fault.h"

namespace {

// The compiler's name for the accessor ends in "[T = Target]". Unlike typeid, it serves for incomplete types.
std::string_view TargetOf(std::string_view accessor) {
    constexpr std::string_view kLead = "[T = ";
    const size_t start = accessor.find(kLead) + kLead.size();
    return accessor.substr(start, accessor.size() - 1 - start);
}

}  // namespace

void ThrowEmptyRef(const char* accessor) {
    throw Fault(fmt::format("Empty Ref<{}>", TargetOf(accessor)));
}

void ThrowStaleHandle(const char* accessor, bool wasDestroyed) {
    throw StaleHandle(fmt::format("{} Handle<{}>", wasDestroyed ? "Stale" : "Empty", TargetOf(accessor)));
}
