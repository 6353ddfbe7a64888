#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

struct SourceFile {
    std::string path;  // as error messages show it
    std::string name;  // below the folder of its pack: "look/buttons.art.xml"
    std::string text;
};

// Where something was written. Line 0 stands for the whole file.
struct Origin {
    const SourceFile* file = nullptr;
    int line = 0;

    std::string ToString() const;
    [[noreturn]] void Fail(std::string_view message) const;
};

// A mistake in the content. Its text is one or more lines of the form "file:line: error: message".
class SourceError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct SourceLine {
    Origin origin;
    std::string_view text;
};

// The trimmed lines of a file, without blank ones and those that start with "#".
std::vector<SourceLine> ContentLines(const SourceFile& file);

Origin OriginOfOffset(const SourceFile& file, size_t offset);

// Fails at the first byte that is not UTF-8.
void RequireUtf8(const SourceFile& file);

}  // namespace packer
