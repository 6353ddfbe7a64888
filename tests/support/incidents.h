#pragma once

#include <string>
#include <vector>

#include "platform/core/console.h"

// Every test fails on a fault or a miss, unless it declared one whose text contains `part`. A declared
// incident may happen any number of times, but has to happen.
void ExpectFault(std::string part);
void ExpectMiss(std::string part);

// Settles what has happened and what was declared so far, as the end of every test does.
void CheckIncidents();

// Collects what is written to the engine's log while it lives.
class LogCapture {
public:
    // The number of lines that contain `part`.
    int Count(std::string_view part) const;
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    Console::Listener listener_{[this](Console::Level, std::string_view line) { lines_.emplace_back(line); }};
};
