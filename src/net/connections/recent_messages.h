#pragma once

#include <string>
#include <string_view>

// The last few messages and events of both connections, to tell what led up to a failure.
namespace RecentMessages {

// `text` must hold no secret. A long one is cut short.
void Add(std::string_view serverName, std::string_view text);

// A line each, oldest first.
std::string Describe();

}  // namespace RecentMessages
