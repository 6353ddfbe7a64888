/*
 * Keeps the latest forty lines in one queue shared by both connections, dropping the oldest when a
 * new one finds it full.
 */
#include "net/connections/recent_messages.h"

#include <deque>

#include <fmt/format.h>

#include "platform/core/clock.h"
#include "platform/core/immortal.h"

namespace RecentMessages {
namespace {

constexpr size_t kKeptLines = 40;

struct Lines : std::deque<std::string> {};

}  // namespace

void Add(std::string_view serverName, std::string_view text) {
    Lines& lines = Immortal<Lines>();
    if (lines.size() == kKeptLines) lines.pop_front();
    // The text is cut at 240 characters; the padded time and server name keep the columns in line.
    lines.push_back(fmt::format("{:8.2f} {:5} {:.240}\n", Clock::realTime(), serverName, text));
}

std::string Describe() {
    std::string all;
    for (const std::string& line : Immortal<Lines>()) all += line;
    return all;
}

}  // namespace RecentMessages
