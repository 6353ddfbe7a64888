/*
 * Runs one GameBench test per benchmark in a child process and picks the figures out of its
 * output. Lines such as "figure spin_draw_calls 40" go to RecordFigure and the benchmark's
 * counters; the remaining output is kept as the error text for a child that fails.
 */
#include <cstdio>
#include <filesystem>

#include <fmt/format.h>

#include "figures.h"

namespace {

// A process launches the game once, so each of these tours gets its own.
void WholeGame(benchmark::State& state, const char* tour) {
    // The game_bench program must lie beside this executable. Its path travels in the environment
    // and the shell expands it within quotes, so spaces in it need no escaping.
    setenv("GAME_BENCH",
           std::filesystem::read_symlink("/proc/self/exe").replace_filename("game_bench").c_str(), 1);
    for ([[maybe_unused]] const auto turn : state) {
        FILE* output = popen(fmt::format("\"$GAME_BENCH\" --gtest_filter=GameBench.{}", tour).c_str(), "r");
        if (!output) return state.SkipWithError("The tour did not start");

        std::string rest;
        for (char line[1024]; std::fgets(line, sizeof line, output);) {
            char name[64];
            // The width of 63 leaves room for the closing zero in name.
            if (double value; std::sscanf(line, "figure %63s %lf", name, &value) == 2) {
                RecordFigure(name, state.counters[name] = value);
            } else {
                rest += line;
            }
        }
        // Waits for the child to end; a failed test gives a status other than 0.
        if (pclose(output) != 0) return state.SkipWithError(rest.c_str());
    }
}

BENCHMARK_CAPTURE(WholeGame, spinning, "Spinning")->Iterations(1);
BENCHMARK_CAPTURE(WholeGame, dealing, "Dealing")->Iterations(1);
BENCHMARK_CAPTURE(WholeGame, blackjack, "PlayingBlackjack")->Iterations(1);
BENCHMARK_CAPTURE(WholeGame, idling, "Idling")->Iterations(1);
BENCHMARK_CAPTURE(WholeGame, booting, "Booting")->Iterations(1);
BENCHMARK_CAPTURE(WholeGame, memory, "Memory")->Iterations(1);

}  // namespace
