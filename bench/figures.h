#pragma once

#include <functional>
#include <string>

#include <benchmark/benchmark.h>

// Puts a number into the JSON on the last line of the output.
void RecordFigure(const std::string& name, double value);

// Records how many times longer `measured` takes than `baseline`. The two take turns, and the figure is the
// median of the turns' ratios, so other work on the machine weighs on both alike.
void RecordRatio(benchmark::State& state, const std::string& name, const std::function<void()>& measured,
                 const std::function<void()>& baseline);
