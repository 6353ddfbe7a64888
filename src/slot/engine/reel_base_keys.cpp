/*
 * Chooses the keys that a reel's cells show and lines them up in `symbolKeyBuffer`, a ring in
 * which a later key stands higher on the reel. Both forms of InitSymbolKeys dress a resting reel:
 * one draws keys and goes through the ring, the other sets given keys straight on the cells.
 * During a spin PushNextSymbolKeyWhenSpinning adds fillers one by one, and at the stop
 * PushSymbolKeysForSkipAndStop adds the pending result. The random draw leaves out the keys of
 * that result, so the list has to stay filled until the last filler is drawn.
 */
#include <algorithm>
#include <bitset>
#include <ranges>

#include "model/tables/machine_records.h"
#include "platform/core/random.h"
#include "slot/engine/reel_base.h"

using SYMBOL_ANIMATION_TYPE::DEFAULT;

namespace {

// Stand in the half-hidden outer cells of a reel with blanks, when the entry result has a blank next to them.
constexpr uint8_t kTopPaddingKey = 1;
constexpr uint8_t kBottomPaddingKey = 2;

bool Contains(const SymbolKeys& keys, uint8_t key) {
    return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

void ReelBase::InitSymbolKeys(const HiddenKeys& hidden) {
    // A blank put first, half of the time, lets the alternation of blanks and symbols begin with
    // either.
    if (EMPTY() != 0 && Random::Range(0, 2) == 0) symbolKeyBuffer.Put(EMPTY());

    SymbolKeys excluded = hidden.keys;
    excluded.push_back(ignoreSymbolWhenInit);
    // This fill gives no cell its `expandingIndex`, so long symbols have to stay out of it.
    excluded.insert(excluded.end(), longSymbols.begin(), longSymbols.end());
    for (int i = 0; i < symbolCount(); ++i) PutRandomInitialKey(excluded);

    endIndexOfSymbolKeyBuffer = symbolKeyBuffer.GetLastRef();
    // The newest key goes to the top cell: with the last key at position 5, cell 0 takes 5, cell 1
    // takes 4 and so on.
    for (int i = 0; i < symbolCount(); ++i) {
        SetSymbolKey(symbols[i], symbolKeyBuffer.GetAt(endIndexOfSymbolKeyBuffer - i), DEFAULT);
    }
}

void ReelBase::PutRandomInitialKey(SymbolKeys& excluded) {
    if (EMPTY() != 0 && symbolKeyBuffer.Last() != EMPTY()) return symbolKeyBuffer.Put(EMPTY());

    const uint8_t key = GenerateRandomSymbolKey(0, 0, excluded);
    const Ref<SymbolInfo> drawn = symbolInfos.GetOr(key);
    if (!drawn) return LogFormat(LogTypeEx::Error, "______ !!!!!! Not Find symbolInfos Key = {0}", int{key});
    if (drawn->type != SYMBOL_VIEW_TYPE::NORMAL) {
        for (const auto& [other, info] : symbolInfos) {
            if (info->type != SYMBOL_VIEW_TYPE::NORMAL) excluded.push_back(other);
        }
    }
    symbolKeyBuffer.Put(key);
}

bool ReelBase::InitSymbolKeys(SymbolKeys keys) {
    if (keys.empty()) {
        Log(LogTypeEx::Error, "symbolKeysForSkipAndStop is null!!");
        return false;
    }
    // Stored before the padding is added, so the padding keys are not kept out of later draws.
    symbolKeysForSkipAndStop = keys;
    // Each end gets the opposite of its outer key: {5, blank, 7} becomes {blank, 5, blank, 7,
    // blank}, and {blank, 5, blank} becomes {1, blank, 5, blank, 2}.
    if (EMPTY() != 0) {
        keys.insert(keys.begin(), keys.front() == EMPTY() ? kTopPaddingKey : EMPTY());
        keys.push_back(keys.back() == EMPTY() ? kBottomPaddingKey : EMPTY());
    }
    const int count = std::min<int>(symbolCount(), std::ssize(keys));
    for (int i = 0; i < count; ++i) SetSymbolKey(symbols[i], keys[i]);
    ShowInitialLongSymbols(count);
    return true;
}

// A long symbol shows nothing until it is told which part it is. They stand whole from the bottom up.
void ReelBase::ShowInitialLongSymbols(int cellCount) {
    uint8_t keyBelow = 0;
    int part = 0;
    for (const Ref<SymbolBase>& cell : symbols | std::views::take(cellCount) | std::views::reverse) {
        const uint8_t key = cell->keyOfCurrentView();
        const Handle<SymbolView> view = cell->currentView();
        if (view && view->isExpanding) {
            // Part 0 is the bottom one. With three parts, four equal keys in a row get 0, 1, 2, 0
            // from below, so the fourth begins another symbol.
            part = key == keyBelow ? (part + 1) % std::ssize(view->expandingParts) : 0;
            cell->expandingIndex = part;
            cell->StartAnimation(DEFAULT);
        }
        keyBelow = key;
    }
}

const SymbolKeys& ReelBase::ignoredFillers() const {
    return isFreeSpin ? ignoreSymbolsWhenFreeSpin : ignoreSymbolsWhenNormalSpin;
}

uint8_t ReelBase::GenerateRandomSymbolKey(uint8_t selectedSymbol, float probability,
                                          const SymbolKeys& additionalIgnoreKeys) const {
    // The preferred key passes by all the exclusions below.
    if (selectedSymbol != 0 && Random::Value() < probability) return selectedSymbol;

    // A set, so a key that is listed twice is no likelier than the others.
    std::bitset<256> choices;
    for (const uint8_t key : usingSybmolKeys) choices.set(key);
    choices.reset(0).reset(EMPTY());
    for (const SymbolKeys* ignored : {&symbolKeysForSkipAndStop, &ignoredFillers(), &additionalIgnoreKeys}) {
        for (const uint8_t key : *ignored) choices.reset(key);
    }

    // The number of candidates to pass over: with 3, 5 and 9 left and a draw of 1, the loop passes
    // 3 and returns 5.
    int toPass = Random::Range(0, static_cast<int>(choices.count()));
    for (size_t key = 1; key < choices.size(); ++key) {
        if (choices[key] && toPass-- == 0) return key;
    }
    return 0;
}

uint8_t ReelBase::DrawFiller(const SymbolKeys& additionalIgnoreKeys) const {
    return GenerateRandomSymbolKey(symbolKeyToReplaceWhenFreeSpin_, symbolReplacingProbability,
                                   additionalIgnoreKeys);
}

uint8_t ReelBase::GenerateRandomSymbolKeyWhileSpinning(int leftCount) {
    // With long symbols of 3 cells, one begun with 2 or 1 fillers to go would be cut off by the
    // result; with 3 to go it just fits.
    const bool hasNoRoomForLong = leftCount != 0 && leftCount < longSymbolSize;
    if (hasNoRoomForLong && !longSymbols.empty()) return DrawFiller(longSymbols);
    const SlotSymbolConfig& config = *symbolConfig;
    // A pending nudge leaves fillers standing in the result's rows until the reel slides, so more
    // of the special keys are barred.
    if (nudgeCount != 0) return DrawFiller({config.WILD, config.SCATTER, config.NUDGE_WILD});
    return DrawFiller({config.WILD, config.EXWILD});
}

void ReelBase::PushNextSymbolKeyWhenSpinning(int leftCount) {
    const uint8_t last = symbolKeyBuffer.Last();
    if (EMPTY() != 0 && last != EMPTY()) {
        symbolKeyBuffer.Put(EMPTY());
    } else if (IsLongSymbol(last) && expandingChangeCount > 0 && expandingChangeCount < longSymbolSize) {
        // Fillers are pushed just as they are needed, so `last` is the key that has just entered.
        // After the first and second of 3 parts it is repeated; after the third, MoveBottomToTop
        // has put the count back to 0.
        symbolKeyBuffer.Put(last);
    } else {
        symbolKeyBuffer.Put(GenerateRandomSymbolKeyWhileSpinning(leftCount));
    }
}

void ReelBase::PushSymbolKeysForSkipAndStop() {
    // This comes first because it may change the bottom key, on which the seam depends.
    HideAroundExpandingWild();
    if (EMPTY() != 0) PutEmptySeam();
    PushNudgedResult();
}

void ReelBase::PushNudgedResult() {
    // A skip may come after SpinStop has already drawn an upward nudge.
    if (shouldSkip) nudgeCount = std::abs(nudgeCount);
    // These enter before the result and so end up below it. With a nudge of 1 the reel stops one
    // key early, with the result one row too high.
    for (int i = 0; i < nudgeCount; ++i) PushNextSymbolKeyWhenSpinning(1);
    // Later keys stand higher, so the bottom key goes in first.
    for (const uint8_t key : symbolKeysForSkipAndStop | std::views::reverse) symbolKeyBuffer.Put(key);
    // One filler covers row 0. A nudge of -2 asks for 3, which push the result two rows too low.
    const int fillersAbove = 1 + std::max(-nudgeCount, 0);
    for (int i = 0; i < fillersAbove; ++i) PushNextSymbolKeyWhenSpinning(1);
    // Cleared only now, as the fillers above it still have to avoid the result's keys.
    symbolKeysForSkipAndStop.clear();
}

// The wild lands alone, and spreads over its neighbours afterwards.
void ReelBase::HideAroundExpandingWild() {
    SymbolKeys& keys = symbolKeysForSkipAndStop;
    const uint8_t wild = symbolConfig->EXWILD;
    if (wild == 0 || !Contains(keys, wild)) return;
    const auto wildRow = std::ranges::find(keys, wild) - keys.begin();
    for (int row = 0; row < std::ssize(keys); ++row) {
        if (row == wildRow) continue;
        // `keys` is the pending result itself, so the draw also avoids the keys just written to
        // earlier rows.
        keys[row] = EMPTY() != 0 && std::abs(row - wildRow) == 1 ? EMPTY() : DrawFiller({wild});
    }
}

// Keeps symbols and blanks alternating where the fillers meet the result.
void ReelBase::PutEmptySeam() {
    const uint8_t filler = GenerateRandomSymbolKeyWhileSpinning(1);
    // The bottom key of the result enters first and decides the seam: before a 5 go a filler and a
    // blank, before a blank just a filler.
    if (symbolKeysForSkipAndStop.empty() || symbolKeysForSkipAndStop.back() == EMPTY()) {
        symbolKeyBuffer.Put(filler);
    } else {
        symbolKeyBuffer.OverwriteLast(filler);
        symbolKeyBuffer.Put(EMPTY());
    }
}

void ReelBase::set_symbolKeyToReplaceWhenFreeSpin(uint8_t key) {
    symbolKeyToReplaceWhenFreeSpin_ = key;
    // The probability is worked out from the key lists as they stand now, so they have to be
    // filled first. For 0 the old value may stay, since GenerateRandomSymbolKey tests the key
    // before using it.
    if (key != 0) CalcSymbolReplaceProbabilty();
}

void ReelBase::CalcSymbolReplaceProbabilty() {
    int plainWhenPaid = 0;
    int plainWhenFree = 0;
    int specialWhenFree = 0;
    for (const auto& [key, info] : symbolInfos) {
        if (!IsUsingSybmolKey(key)) continue;
        const bool isPlain = info->type == SYMBOL_VIEW_TYPE::NORMAL;
        if (isPlain && !Contains(ignoreSymbolsWhenNormalSpin, key)) ++plainWhenPaid;
        if (!Contains(ignoreSymbolsWhenFreeSpin, key)) ++(isPlain ? plainWhenFree : specialWhenFree);
    }
    const float all = plainWhenPaid + specialWhenFree;
    // With 10 plain keys in paid spins, 4 in free spins and 2 special ones in free spins, this is
    // (10 - 4) / 12 = 0.5. At 0 or below, the preferred key is no longer favoured.
    symbolReplacingProbability = all > 0 ? (plainWhenPaid - plainWhenFree) / all : 0;
}
