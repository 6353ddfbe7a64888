#pragma once

#include <compare>
#include <vector>

#include "slot/engine/symbol_info.h"

// A cell of the screen.
struct IntPosition {
    int x = 0;  // the reel, from 0
    int y = 0;  // the row, from 1 at the top

    auto operator<=>(const IntPosition&) const = default;
};

// A cell that counts for a symbol on a machine that pays on all ways.
struct MatchBoxInfo {
    int lastLine = -1;  // on a match's first box: the last reel that the match reaches
    int x = 0;
    int y = 0;
    Ref<SymbolInfo> symbolinfo;  // what the cell shows, which may be a wild
};

// The boxes of one symbol, reel by reel and from the top.
using PayBoxMatch = std::vector<MatchBoxInfo>;
