#pragma once

#include <set>
#include <span>
#include <vector>

#include "slot/engine/match_box_info.h"
#include "slot/engine/pay_info.h"
#include "slot/engine/symbol_info.h"

// The matches that take in the whole screen. They are only for showing. Keys are listed reel by reel, `rows`
// to a reel, and one that is missing or unknown is an empty cell.

// A symbol matches when it or a wild is on the first three reels, and goes on while the next reel has one.
// Sorted by the key in the first box. A symbol that its pay row does not pay for the reels it spans is no
// match, so wilds leading to a bonus symbol, or standing alone, show nothing, as nothing is paid for them.
std::vector<PayBoxMatch> MatchPayBoxes(std::span<const uint8_t> keys, int reelCount, int rows,
                                       const SymbolInfos& symbols, std::span<const Ref<PayInfo>> pays,
                                       bool scattersMatch);

// Empty when there are fewer than `minCount`.
std::set<IntPosition> FindScatterBucks(std::span<const uint8_t> keys, int rows, const SymbolInfos& symbols,
                                       int minCount);

// The first normal symbol that fills all `cellCount` cells together with the wilds, or 0.
uint8_t FindAllWinSymbol(const OrderedMap<uint8_t, int>& countByKey, int cellCount,
                         const SymbolInfos& symbols, uint8_t wildKey);
