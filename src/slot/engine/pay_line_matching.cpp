/*
 * Follows the runs on one pay line and turns those that pay into matches. Take is called once per
 * reel from the left, because it counts the reels itself; Matches then compares the finished runs
 * with the pay rows. For wild, wild, A, A, B the line's symbol becomes A at the third reel and its
 * run ends at 4, so `multiples[3]` decides.
 */
#include "slot/engine/pay_line_matching.h"

namespace {

void Extend(int& run, int reel) {
    // A run grows only if it reaches right up to this reel. Once reel 3 has broken a run of 3,
    // reel 4 no longer equals it, so the gap cannot be bridged.
    if (run == reel) ++run;
}

bool PaysRun(const Ref<PayInfo>& pay, int run) {
    return pay && run >= 1 && run <= std::ssize(pay->multiples) && pay->multiples[run - 1] != 0;
}

}  // namespace

Ref<PayInfo> FindPayInfo(std::span<const Ref<PayInfo>> pays, uint8_t key, bool isGroup) {
    for (const Ref<PayInfo>& pay : pays) {
        // Group numbers and symbol keys may coincide, so both fields have to match.
        if (pay->key == key && pay->groupExistence == isGroup) return pay;
    }
    return nullptr;
}

void PayLineMatcher::Take(const SymbolInfo& symbol, bool standsForLineKey) {
    const int reel = nextReel_++;
    switch (symbol.type) {
        case SYMBOL_VIEW_TYPE::VORIN:
            // Takes over the line even after a break: on reel 3 the runs become 4, whatever came
            // before.
            Anchor(symbol, reel);
            wildReels_.push_back(reel);
            isVorin_ = true;
            isSuspended_ = false;
            break;
        case SYMBOL_VIEW_TYPE::WILD: TakeWild(symbol, reel, standsForLineKey); break;
        case SYMBOL_VIEW_TYPE::BONUS:
        case SYMBOL_VIEW_TYPE::SCATTER: isSuspended_ = true; break;
        default:
            if (!isSuspended_) TakePlain(symbol, reel);
    }
}

// Makes it the line's symbol, on every reel so far.
void PayLineMatcher::Anchor(const SymbolInfo& symbol, int reel) {
    lineKey_ = symbol.key;
    lineGroup_ = symbol.group;
    keyRun_ = groupRun_ = reel + 1;
}

void PayLineMatcher::TakeWild(const SymbolInfo& symbol, int reel, bool standsForLineKey) {
    wildKey_ = symbol.key;
    wildGroup_ = symbol.group;
    wildReels_.push_back(reel);
    if (isSuspended_) return;
    // A leading wild is the line's symbol until a plain one replaces it. Anchor has already set
    // both runs to 1, so below only the run of wilds still grows.
    if (reel == 0) Anchor(symbol, reel);
    if (standsForLineKey) Extend(keyRun_, reel);
    Extend(groupRun_, reel);
    Extend(wildRun_, reel);
}

void PayLineMatcher::TakePlain(const SymbolInfo& symbol, int reel) {
    // Also true on reel 0, where both are 0, so the first plain symbol becomes the line's symbol.
    const bool followsOnlyWilds = wildRun_ == reel;
    if (!followsOnlyWilds) {
        if (symbol.key == lineKey_) Extend(keyRun_, reel);
        if (symbol.group == lineGroup_) Extend(groupRun_, reel);
    } else if (reel > 0 && symbol.type == SYMBOL_VIEW_TYPE::EMPTY) {
        // Key 0 means none, so after wilds and an empty cell no run can pay, and at most the idle
        // wilds are shown.
        lineKey_ = wildKey_ = 0;
    } else {
        Anchor(symbol, reel);
    }
}

std::vector<Ref<MatchedPayLineInfo>> PayLineMatcher::Matches(std::span<const Ref<PayInfo>> pays,
                                                             bool showsIdleWilds) const {
    const auto firstReels = [&](int count) {
        return RefTo(&MatchedPayLineInfo::Pop()->SetLinkedCount(count, reelCount_));
    };
    const auto wildReels = [&] {
        return RefTo(&MatchedPayLineInfo::Pop()->SetReelKeysHasWild(wildReels_, reelCount_));
    };
    const auto groupPays = [&](uint8_t group, int run) {
        return group != 0 && PaysRun(FindPayInfo(pays, group, true), run);
    };

    std::vector<Ref<MatchedPayLineInfo>> matches;
    if (lineKey_ != 0 && PaysRun(FindPayInfo(pays, lineKey_, false), keyRun_))
        matches.push_back(isVorin_ ? wildReels() : firstReels(keyRun_));
    // A group run no longer than the symbol's run would add no reel, so it is left out.
    if (lineKey_ != 0 && groupRun_ > keyRun_ && groupPays(lineGroup_, groupRun_))
        matches.push_back(firstReels(groupRun_));
    if (wildKey_ != 0 && groupPays(wildGroup_, wildRun_)) matches.push_back(firstReels(wildRun_));
    if (matches.empty() && showsIdleWilds && !wildReels_.empty()) matches.push_back(wildReels());
    return matches;
}
