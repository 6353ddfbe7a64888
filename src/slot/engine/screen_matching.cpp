/*
 * Matches the keys of a result in three ways: runs over neighbouring reels, bucks counted wherever
 * they stand, and one normal symbol that fills the screen with the wilds. For the runs,
 * MatchPayBoxes collects candidate keys, walks the reels from the left to give each its boxes, and
 * drops those that break off early or are not paid. Nothing is kept between calls. Positions have
 * the reel from 0 and the row from 1.
 */
#include "slot/engine/screen_matching.h"

#include <algorithm>

#include "framework/log/debug.h"
#include "platform/core/checked.h"
#include "slot/engine/pay_line_matching.h"

namespace {

constexpr int kLeastReelsForBoxes = 3;

using Candidates = OrderedMap<uint8_t, PayBoxMatch>;

// Only refers to the caller's keys and symbols, so it must not outlive them.
struct ReelScreen {
    std::span<const uint8_t> keys;
    int reelCount;
    int rows;
    const SymbolInfos& symbols;

    // The cells of a reel that show a known symbol, from the top.
    std::vector<MatchBoxInfo> CellsOf(int reel, std::string_view unknownKeyError) const {
        std::vector<MatchBoxInfo> cells;
        for (int row = 0; row < rows; ++row) {
            // With 3 rows, row 1 of reel 2 is keys[7], and its box has x = 2 and y = 2. Past the
            // end of the list the key reads as 0 and is looked up like any other.
            const size_t index = reel * rows + row;
            const uint8_t key = index < keys.size() ? keys[index] : 0;
            if (const Ref<SymbolInfo> symbol = symbols.GetOr(key)) {
                cells.push_back({.x = reel, .y = row + 1, .symbolinfo = symbol});
            } else {
                Debug::LogErrorFormat(unknownKeyError, key);
            }
        }
        return cells;
    }
};

// The symbols of the first reel, and of each reel that wilds lead to.
Candidates FindCandidates(const ReelScreen& screen, bool scattersMatch) {
    Candidates candidates;
    // True at first so that reel 0 is always read. Reel 1 is read only if reel 0 has a wild, as
    // only then can a run of a key that first appears on reel 1 begin at reel 0.
    bool hasWild = true;
    for (int reel = 0; hasWild && reel < screen.reelCount; ++reel) {
        hasWild = false;
        for (const MatchBoxInfo& cell :
             screen.CellsOf(reel, "______ !!!! Err UpdatePayBoxMatchedInfo Not Find symbol Key = {0}")) {
            const SYMBOL_VIEW_TYPE type = cell.symbolinfo->type;
            // A wild adds no key of its own, so a screen of nothing but wilds has no candidates.
            if (type == SYMBOL_VIEW_TYPE::WILD) {
                hasWild = true;
            } else if (type == SYMBOL_VIEW_TYPE::SCATTER ? scattersMatch
                                                         : type != SYMBOL_VIEW_TYPE::SCATTER_BUCKS) {
                candidates.TryAdd(cell.symbolinfo->key, {});
            }
        }
    }
    return candidates;
}

int LastReelOf(const PayBoxMatch& boxes) {
    // Boxes are added reel by reel, so the last one is the furthest. The -1 of an empty list lets
    // a run begin on reel 0, where the test is -1 >= -1.
    return boxes.empty() ? -1 : boxes.back().x;
}

bool IsBucks(const SymbolInfo& symbol) {
    return symbol.type == SYMBOL_VIEW_TYPE::SCATTER_BUCKS ||
           symbol.type == SYMBOL_VIEW_TYPE::MULTIPLIER_BUCKS ||
           symbol.type == SYMBOL_VIEW_TYPE::JACKPOT_BUCKS || symbol.IsWildOf(SYMBOL_WILD_VALUE::BUCKS_WILD);
}

// Scatters pay by their number wherever they stand, not along the reels.
bool IsPaid(uint8_t key, const PayBoxMatch& boxes, const SymbolInfos& symbols,
            std::span<const Ref<PayInfo>> pays) {
    const Ref<SymbolInfo> symbol = symbols.GetOr(key);
    if (symbol && symbol->type == SYMBOL_VIEW_TYPE::SCATTER) return true;
    const Ref<PayInfo> pay = FindPayInfo(pays, key, false);
    const int reels = LastReelOf(boxes) + 1;
    // A run that ends on reel 3 spans 4 reels and is paid by multiples[3]. A row too short for the
    // run pays nothing.
    return pay && reels >= 1 && reels <= std::ssize(pay->multiples) && pay->multiples[reels - 1] != 0;
}

}  // namespace

std::vector<PayBoxMatch> MatchPayBoxes(std::span<const uint8_t> keys, int reelCount, int rows,
                                       const SymbolInfos& symbols, std::span<const Ref<PayInfo>> pays,
                                       bool scattersMatch) {
    const ReelScreen screen{keys, reelCount, rows, symbols};
    Candidates candidates = FindCandidates(screen, scattersMatch);
    for (int reel = 0; reel < reelCount && !candidates.empty(); ++reel) {
        for (const MatchBoxInfo& cell :
             screen.CellsOf(reel, "_____ Err UpdatePayBoxMatchedInfo() Not Find symbolKey = {0}")) {
            for (auto& [key, boxes] : candidates) {
                // Holds for a box on the previous reel or on this one, so several cells of one
                // reel can join. A key last seen on reel 2 is refused on reel 4, since 2 < 3.
                const bool isUnbroken = LastReelOf(boxes) >= reel - 1;
                if (isUnbroken && (cell.symbolinfo->isWild() || cell.symbolinfo->key == key))
                    boxes.push_back(cell);
            }
        }
        // A candidate missing from one of the first three reels is dropped whole. From reel 3 on,
        // a gap only ends its run, and the boxes so far stay.
        if (reel < kLeastReelsForBoxes)
            candidates.EraseIf(
                [reel](uint8_t, const PayBoxMatch& boxes) { return LastReelOf(boxes) < reel; });
    }

    candidates.EraseIf(
        [&](uint8_t key, const PayBoxMatch& boxes) { return !IsPaid(key, boxes, symbols, pays); });
    std::vector<PayBoxMatch> matches = candidates.Values();
    // Each match has a box by now, because the pass over reel 0 dropped the empty ones. The first
    // box carries the furthest reel for the whole match.
    for (PayBoxMatch& boxes : matches) boxes.front().lastLine = LastReelOf(boxes);
    // Runs that begin with the same wild tie on its key, and the stable sort keeps them in the
    // order of the candidates.
    std::ranges::stable_sort(matches, {},
                             [](const PayBoxMatch& boxes) { return boxes.front().symbolinfo->key; });
    return matches;
}

std::set<IntPosition> FindScatterBucks(std::span<const uint8_t> keys, int rows, const SymbolInfos& symbols,
                                       int minCount) {
    std::set<IntPosition> positions;
    for (int i = 0; i < std::ssize(keys); ++i) {
        const Ref<SymbolInfo> symbol = symbols.GetOr(keys[i]);
        // With 3 rows, i = 7 gives reel 2, row 2. `rows` must not be 0.
        if (symbol && IsBucks(*symbol))
            positions.insert({CheckedDivide(i, rows), CheckedModulo(i, rows) + 1});
    }
    if (std::ssize(positions) < minCount) positions.clear();
    return positions;
}

uint8_t FindAllWinSymbol(const OrderedMap<uint8_t, int>& countByKey, int cellCount,
                         const SymbolInfos& symbols, uint8_t wildKey) {
    const int wilds = wildKey == 0 ? 0 : countByKey.GetOr(wildKey);
    for (const auto& [key, symbol] : symbols) {
        const int* count = countByKey.Find(key);
        // With 15 cells, 11 of a symbol and 4 wilds make a win. A symbol that is not in the counts
        // is passed over, so wilds alone do not win for a symbol that is absent.
        if (symbol->type == SYMBOL_VIEW_TYPE::NORMAL && count && *count + wilds == cellCount) return key;
    }
    return 0;
}
