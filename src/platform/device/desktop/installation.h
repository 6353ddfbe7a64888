#pragma once

#include <string>
#include <string_view>

// What makes one data folder a device of its own.
namespace Installation {

// 32 hexadecimal digits that are the same on every run, and differ between purposes and between data folders.
std::string Id(std::string_view purpose);
// 32 hexadecimal digits that are never the same.
std::string FreshId();

}  // namespace Installation
