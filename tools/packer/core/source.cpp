/*
 * Ties places in a source file to line numbers, and turns mistakes found there into SourceErrors.
 */
#include "packer/core/source.h"

#include <algorithm>

#include <fmt/format.h>
#include <glib.h>

#include "packer/core/strings.h"

namespace packer {

std::string Origin::ToString() const {
    if (!file) return "packer";
    return line > 0 ? fmt::format("{}:{}", file->path, line) : file->path;
}

void Origin::Fail(std::string_view message) const {
    throw SourceError(fmt::format("{}: error: {}", ToString(), message));
}

std::vector<SourceLine> ContentLines(const SourceFile& file) {
    std::vector<SourceLine> lines;
    std::string_view rest = file.text;
    for (int number = 1; !rest.empty(); ++number) {
        size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = Trim(rest.substr(0, end));
        if (!line.empty() && line.front() != '#') lines.push_back({{&file, number}, line});
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return lines;
}

Origin OriginOfOffset(const SourceFile& file, size_t offset) {
    return {&file,
            1 + static_cast<int>(std::ranges::count(std::string_view(file.text).substr(0, offset), '\n'))};
}

void RequireUtf8(const SourceFile& file) {
    const char* end = nullptr;
    // GLib leaves `end` at the first bad byte; a zero byte counts as bad too.
    if (!g_utf8_validate_len(file.text.data(), file.text.size(), &end))
        OriginOfOffset(file, end - file.text.data()).Fail("this is not UTF-8 text");
}

}  // namespace packer
