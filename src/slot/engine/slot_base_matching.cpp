/*
 * Works out what a result has won, from the keys that SetSymbolKeysUntouched stored. UpdateMatches
 * takes pay lines if the machine has them and pay boxes if not, and both paths look for scatter
 * bucks first. A finished search sets _isMatchInfoUpdated, which spares repeated calls the work
 * until a new result clears it. hasAnyMatch reads the stored findings without searching, so
 * UpdateMatches has to come before it.
 */
#include <algorithm>

#include "framework/log/debug.h"
#include "model/tables/slot_records.h"
#include "slot/engine/machine_rules.h"
#include "slot/engine/pay_line_matching.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/screen_matching.h"
#include "slot/engine/slot_base.h"

Ref<PayInfo> SlotBase::GetPayInfoByKey(uint8_t symbolKey, uint8_t symbolGroup) const {
    return FindPayInfo(_payInfos, symbolKey, symbolGroup != 0);
}

void SlotBase::UpdateMatches() {
    if (payLineInfosCount() > 0) {
        UpdateMatchedInfoAll();
    } else {
        UpdatePayBoxMatchedInfo();
    }
}

void SlotBase::UpdateMatchedInfoAll() {
    if (_isMatchInfoUpdated) return;
    UpdateScatterBucksWinInfo();
    matchedSymbolPositions.clear();
    for (const Ref<PayLineInfo>& line : payLineInfos) {
        UpdateMatchedInfo(line);
        for (const Ref<MatchedPayLineInfo>& match : line->matches) {
            for (const IntPosition cell : line->CellsOf(*match)) matchedSymbolPositions.insert(cell);
        }
    }
    _isMatchInfoUpdated = true;
}

void SlotBase::UpdateMatchedInfo(Ref<PayLineInfo> line) {
    MatchLine(std::move(line), 0);
}

// Feeds the line's symbols to a matcher, reel by reel from the left, and stores the matches it
// reports. Old matches are cleared first, so a line that is given up on an unknown key ends with
// none.
void SlotBase::MatchLine(Ref<PayLineInfo> line, uint8_t keyWithoutWilds, bool stopsAtScatterBucks) {
    line->ClearMatchedInfo();
    uint8_t firstKey = 0;
    const int rows = reels.at(0)->symbolCountForPayline;
    PayLineMatcher matcher(reels.size());
    for (size_t reel = 0; reel < reels.size(); ++reel) {
        // The line may be shorter than the row of reels, or point past the cells of this one. It
        // ends here, and the matcher is told so before its matches are read.
        if (reel >= line->indice.size() || line->indice[reel] >= reels[reel]->symbolCount()) {
            matcher.KeepOnlyWilds();
            break;
        }
        // Keys lie reel after reel and the line's rows count from 1. With 3 rows, row 1 on reel 2
        // is 2 * 3 + 1 - 1 = 6. A position outside the result reads as key 0.
        const size_t position = reel * rows + line->indice[reel] - 1;
        const uint8_t key = position < _symbolKeysUntouched.size() ? _symbolKeysUntouched[position] : 0;
        const Ref<SymbolInfo> symbol = symbolInfos.GetOr(key);
        if (!symbol) {
            Debug::LogErrorFormat("____ !!! Err UpdateMatchedInfo Not Find SymbolKey = {0}", key);
            return;
        }
        // Leaving before Take keeps the scatter bucks symbol out of the run, while the symbols
        // already taken still count.
        if (stopsAtScatterBucks && symbol->type == SYMBOL_VIEW_TYPE::SCATTER_BUCKS) break;
        if (reel == 0) firstKey = key;
        // The flag is false just for a line whose first key equals a non-zero keyWithoutWilds.
        // UpdateMatchedInfo passes 0, which makes it true on every reel.
        matcher.Take(*symbol, keyWithoutWilds == 0 || firstKey != keyWithoutWilds);
    }
    line->matches = matcher.Matches(_payInfos, _checkWildInFailedPayLine);
}

void SlotBase::UpdatePayBoxMatchedInfo() {
    if (_isMatchInfoUpdated) return;
    UpdateScatterBucksWinInfo();
    _matchBoxInfos = MatchPayBoxes(_symbolKeysUntouched, reels.size(), reels.at(0)->symbolCountForPayline,
                                   symbolInfos, _payInfos, SCATTER_SCORE_SLOT);
    if (_matchBoxInfos.empty()) return;
    matchedSymbolPositions.clear();
    for (const PayBoxMatch& boxes : _matchBoxInfos) {
        for (const MatchBoxInfo& box : boxes) matchedSymbolPositions.insert({box.x, box.y});
    }
    _isMatchInfoUpdated = true;
}

void SlotBase::UpdateScatterBucksWinInfo() {
    scatterBucksPositions = FindScatterBucks(_symbolKeysUntouched, slotInfo->column, symbolInfos,
                                             MachineRules::LeastBucks(GAME_ID));
}

// Gives the furthest reel index that a win reaches, or -1 without a win. It reads the first box of
// each match, so a match must hold at least one.
int SlotBase::GetMaxColumnOfMatchedPayLine() {
    UpdateMatches();
    int furthest = -1;
    for (const Ref<PayLineInfo>& line : payLineInfos) {
        for (const Ref<MatchedPayLineInfo>& match : line->matches)
            furthest = std::max(furthest, match->LastMatchedIndex());
    }
    if (payLineInfos.empty()) {
        for (const PayBoxMatch& boxes : _matchBoxInfos) furthest = std::max(furthest, boxes.front().lastLine);
    }
    return furthest;
}

// Scatter bucks and a multiplying symbol count as a win even when no line or box has matched.
bool SlotBase::hasAnyMatch() const {
    if (!scatterBucksPositions.empty() || IsSymbolMultiply()) return true;
    if (payLineInfos.empty()) return !_matchBoxInfos.empty();
    return std::ranges::any_of(payLineInfos,
                               [](const Ref<PayLineInfo>& line) { return !line->matches.empty(); });
}

// The last reel's stop info holds the counts for the whole screen, which are compared with row *
// column cells, 15 on a 5 by 3 machine. It must be asked before StateReadyForSpin clears
// reelStopInfos, since an empty list gives 0.
uint8_t SlotBase::GetAllWinSymbolNo() const {
    if (!isFreeSpin() || !isAllWinMaybe || reelStopInfos.empty()) return 0;
    return FindAllWinSymbol(reelStopInfos.back()->accumulateSymbolCount, slotInfo->row * slotInfo->column,
                            symbolInfos, WILD());
}
