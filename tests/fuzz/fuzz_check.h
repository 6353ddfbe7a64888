#pragma once

#include <cstdio>
#include <cstdlib>

// A claim about the code under test. An untrue one ends the run, and the fuzzer keeps the input that showed
// it.
inline void Check(bool holds, const char* claim) {
    if (holds) return;
    std::fprintf(stderr, "untrue: %s\n", claim);
    std::abort();
}
