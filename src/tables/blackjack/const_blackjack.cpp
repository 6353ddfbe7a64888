/*
 * Writes the table's trace as lines of text; LogFile and LogChip obey the debug flag, while Log
 * writes whenever it is called.
 */
#include "tables/blackjack/const_blackjack.h"

#include <fstream>

#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/io/app_paths.h"

namespace {

constexpr std::string_view kTraceFile = "blackjack_trace.txt";

}  // namespace

void ConstBlackJack::LogFile(std::string_view text) {
    if (is_debug) Log(kTraceFile, Format("{0} , {1}", static_cast<float>(Clock::realTime()), text));
}

void ConstBlackJack::LogChip(std::string_view text) {
    LogFile(text);
}

void ConstBlackJack::Log(std::string_view fileName, std::string_view text) {
    // Opening a stream does not create missing folders, so the folder has to exist first.
    std::filesystem::create_directories(AppPaths::dataFolder());
    std::ofstream file(AppPaths::dataFolder() / fileName, std::ios::app);
    file << text << '\n';
}
