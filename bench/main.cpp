/*
 * Runs the registered benchmarks, then prints the recorded figures as one JSON object.
 * RecordFigure keeps each number by name in a map shared by the whole process, and RecordRatio
 * ends by calling it with a median. main reads the map only after the runs are over, and the map's
 * order makes the keys come out sorted.
 */
#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include <fmt/ranges.h>

#include "figures.h"
#include "platform/core/immortal.h"

namespace {

constexpr int kWarmUpTurns = 3;

struct Figures : std::map<std::string, double> {};

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    // An even count gives the upper of the two middle values: of four, the one at index 2. The
    // list must not be empty.
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

}  // namespace

void RecordFigure(const std::string& name, double value) {
    // A name recorded again replaces its earlier value.
    Immortal<Figures>()[name] = value;
}

void RecordRatio(benchmark::State& state, const std::string& name, const std::function<void()>& measured,
                 const std::function<void()>& baseline) {
    // Untimed, so that first-run costs such as cold caches stay out of the ratios.
    for (int turn = 0; turn < kWarmUpTurns; ++turn) {
        measured();
        baseline();
    }
    std::vector<double> ratios;
    for ([[maybe_unused]] const auto turn : state) {
        // In this order neither gains from going first.
        double measuredSeconds = SecondsOf(measured);
        const double baselineSeconds = SecondsOf(baseline) + SecondsOf(baseline);
        measuredSeconds += SecondsOf(measured);
        // Both sums cover two runs. Measured runs of 3 and 5 ms against baseline runs of 2 and 2
        // ms give 8 / 4 = 2.
        ratios.push_back(measuredSeconds / baselineSeconds);
        // Half the sum is the time of one run. It counts only for benchmarks registered with
        // UseManualTime.
        state.SetIterationTime(measuredSeconds / 2);
    }
    RecordFigure(name, state.counters[name] = Median(std::move(ratios)));
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::vector<std::string> members;
    for (const auto& [name, value] : Immortal<Figures>())
        members.push_back(fmt::format("\"{}\": {:.3f}", name, value));
    // The doubled braces print as single ones, so a run without figures still gives an empty
    // object.
    fmt::print("{{{}}}\n", fmt::join(members, ", "));
}
