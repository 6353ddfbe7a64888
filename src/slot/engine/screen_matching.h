#pragma once

#include <set>
#include <span>
#include <vector>

#include "slot/engine/match_box_info.h"
#include "slot/engine/symbol_info.h"

// The matches that take in the whole screen. They are only for showing. Keys are listed reel by reel, `rows`
// to a reel, and one that is missing or unknown is an empty cell.

// A symbol matches when it or a wild is on the first three reels, and goes on while the next reel has one.
// The pay table has no say. Sorted by the key in the first box.
std::vector<PayBoxMatch> MatchPayBoxes(std::span<const uint8_t> keys, int reelCount, int rows,
                                       const SymbolInfos& symbols, bool scattersMatch);

// Empty when there are fewer than `minCount`.
std::set<IntPosition> FindScatterBucks(std::span<const uint8_t> keys, int rows, const SymbolInfos& symbols,
                                       int minCount);

// The first normal symbol that fills all `cellCount` cells together with the wilds, or 0.
uint8_t FindAllWinSymbol(const OrderedMap<uint8_t, int>& countByKey, int cellCount,
                         const SymbolInfos& symbols, uint8_t wildKey);
