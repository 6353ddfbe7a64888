/*
 * Compares the incidents that happened with those a test declared, and fails the test on a
 * mismatch in either direction. ExpectFault and ExpectMiss add to one shared list, which
 * CheckIncidents empties as it reads it, so no declaration reaches the next test.
 */
#include "support/incidents.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/core/immortal.h"
#include "platform/core/incidents.h"

namespace {

// A type of its own gives this list its own Immortal instance.
struct Declared : std::vector<Incident> {};

bool Covers(const Incident& declared, const Incident& happened) {
    // A declared "disk" covers "no disk left" if the kinds are equal too.
    return declared.kind == happened.kind && happened.text.find(declared.text) != std::string::npos;
}

class IncidentCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { CheckIncidents(); }
};

// Runs during static initialisation, before main. Append hands the listener over to googletest,
// which deletes it.
[[maybe_unused]] const bool kIsInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new IncidentCheck);
    return true;
}();

}  // namespace

void CheckIncidents() {
    const std::vector<Incident> happened = Incidents::Take();
    const Declared declared = std::exchange(Immortal<Declared>(), {});
    for (const Incident& incident : happened) {
        if (std::ranges::none_of(declared, [&](const Incident& d) { return Covers(d, incident); })) {
            ADD_FAILURE() << "Undeclared: " << incident.text;
        }
    }
    for (const Incident& d : declared) {
        if (std::ranges::none_of(happened, [&](const Incident& incident) { return Covers(d, incident); })) {
            ADD_FAILURE() << "Declared, but did not happen: " << d.text;
        }
    }
}

void ExpectFault(std::string part) {
    Immortal<Declared>().push_back({Incident::Kind::Fault, std::move(part)});
}

void ExpectMiss(std::string part) {
    Immortal<Declared>().push_back({Incident::Kind::Miss, std::move(part)});
}

int LogCapture::Count(std::string_view part) const {
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    return static_cast<int>(std::ranges::count_if(
        lines_, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}
