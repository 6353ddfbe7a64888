/*
 * Small text helpers that ignore the locale. Trim, FileName and Folder return views into their
 * argument, so that text must outlive the result.
 */
#include "packer/core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace packer {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Only ASCII letters change, so multi-byte UTF-8 characters stay intact.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return lower;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    size_t first = text.find_first_not_of(kSpace);
    // Blank text has to leave here, as substr would throw on npos.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        size_t end = std::min(text.find_first_of(separators), text.size());
        if (auto piece = Trim(text.substr(0, end)); !piece.empty()) pieces.emplace_back(piece);
        // Skips the separator too, unless the last piece ended the text.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so the test of `end` refuses "3px".
    // "inf" and "nan" do parse and are refused as not finite.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string_view FileName(std::string_view path) {
    // Folder keeps its final slash, so the two parts join up to the whole path, and "a/" has an
    // empty file name.
    return path.substr(Folder(path).size());
}

std::string_view Folder(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == path.npos ? std::string_view() : path.substr(0, slash + 1);
}

}  // namespace packer
