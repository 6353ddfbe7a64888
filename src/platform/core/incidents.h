#pragma once

#include <string>
#include <string_view>
#include <vector>

// Something that ordinary play never causes. A test fails on any that it did not declare.
struct Incident {
    enum class Kind { Fault, Miss };

    Kind kind;
    std::string text;
};

namespace Incidents {

void Report(Incident::Kind kind, std::string text);
int Count(Incident::Kind kind);

// Hands over what was reported since the last call. Only the first few hundred are kept.
std::vector<Incident> Take();

}  // namespace Incidents

// Logs and counts content that was asked for and is not there: ReportMiss("sprite", name).
void ReportMiss(std::string_view what, std::string_view name);
