/*
 * Names the functions on the current stack, innermost first, beginning with the caller of
 * CallStack. Addresses come from backtrace, and SignatureAt names them through the sanitizer's
 * symbolizer if it is linked in, otherwise through the dynamic symbol table. An address without a
 * name stays in the list as an empty string.
 */
#include "platform/core/call_stack.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

extern "C" [[gnu::weak]] void __sanitizer_symbolize_pc(void* pc, const char* format, char* out, size_t size);

namespace {

std::string SignatureAt(void* address) {
    if (__sanitizer_symbolize_pc) {
        std::array<char, 512> name{};
        __sanitizer_symbolize_pc(address, "%f", name.data(), name.size());
        return name[0] == '<' ? "" : name.data();
    }
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_sname) return {};
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : info.dli_sname;
}

}  // namespace

[[gnu::noinline]] std::vector<std::string> CallStack() {
    std::array<void*, 128> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    std::vector<std::string> names;
    bool isPastHere = false;
    for (int i = 0; i < count; ++i) {
        if (!isPastHere && frames[i] != __builtin_return_address(0)) continue;
        isPastHere = true;
        const std::string signature = SignatureAt(frames[i]);
        // Cuts off the parameters or an ABI tag, whichever cut comes first: "Foo::Bar(int)"
        // becomes "Foo::Bar". A search that finds nothing gives npos, the largest value, so min
        // ignores it.
        names.push_back(signature.substr(0, std::min(signature.rfind('('), signature.find("[abi:"))));
    }
    return names;
}
