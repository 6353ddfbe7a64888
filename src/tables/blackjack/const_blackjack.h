#pragma once

#include <string_view>

// The table's own trace, off unless a developer switches it on.
struct ConstBlackJack {
    static inline bool is_debug = false;

    // A line of the real seconds since start and the text, when the trace is on.
    static void LogFile(std::string_view text);
    static void LogChip(std::string_view text);
    // Appends a line to a file of the player's data folder.
    static void Log(std::string_view fileName, std::string_view text);
};
