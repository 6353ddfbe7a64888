#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

std::string Lower(std::string_view text);
std::string_view Trim(std::string_view text);

// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

// None unless the whole text is one finite number.
std::optional<double> ParseNumber(std::string_view text);

// "a/b/c.wav" gives "c.wav" and "a/b/".
std::string_view FileName(std::string_view path);
std::string_view Folder(std::string_view path);

}  // namespace packer
