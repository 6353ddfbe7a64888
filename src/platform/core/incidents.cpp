/*
 * Keeps one process-wide record of incidents: a running count per kind, and the texts until they
 * are taken.
 */
#include "platform/core/incidents.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "platform/core/console.h"
#include "platform/core/immortal.h"

namespace {

constexpr size_t kMostKept = 256;

struct Record {
    // Indexed by Incident::Kind, so a new kind needs a larger array.
    std::array<int, 2> counts{};
    std::vector<Incident> kept;
};

}  // namespace

void Incidents::Report(Incident::Kind kind, std::string text) {
    auto& record = Immortal<Record>();
    ++record.counts[static_cast<size_t>(kind)];
    // Must come before the text is moved into the record. Incidents past the limit are still
    // counted and written.
    Console::Write(kind == Incident::Kind::Fault ? Console::Level::Exception : Console::Level::Error, text);
    if (record.kept.size() < kMostKept) record.kept.push_back({kind, std::move(text)});
}

int Incidents::Count(Incident::Kind kind) {
    return Immortal<Record>().counts[static_cast<size_t>(kind)];
}

std::vector<Incident> Incidents::Take() {
    // Empties the list, which makes room for new texts, but leaves the counts as they are.
    return std::exchange(Immortal<Record>().kept, {});
}

void ReportMiss(std::string_view what, std::string_view name) {
    Incidents::Report(Incident::Kind::Miss, fmt::format("Missing {}: {}", what, name));
}
