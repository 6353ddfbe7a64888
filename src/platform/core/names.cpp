/*
 * Compares and folds names by their ASCII letters, and demangles C++ type names. SameName and
 * NameKey fold through the same function, so two names match exactly when their keys are equal.
 */
#include "platform/core/names.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string NameKey(std::string_view name) {
    std::string key(name);
    std::ranges::transform(key, key.begin(), Lower);
    return key;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // The demangler returns null on failure, and the mangled name then stands in.
    return name ? name.get() : type.name();
}
