#pragma once

#include <span>
#include <vector>

#include "slot/engine/matched_pay_line_info.h"
#include "slot/engine/pay_info.h"
#include "slot/engine/symbol_info.h"

// Works out what to show on one pay line. Nothing is ever credited from this.
//
// Runs begin at the first reel, and three are followed at once: of one symbol, of one group and of wilds.
class PayLineMatcher {
public:
    explicit PayLineMatcher(int reelCount) : reelCount_(reelCount) {}

    // The line's symbol on the next reel. A wild that does not `standForLineKey` still lengthens the runs
    // of the group and of wilds.
    void Take(const SymbolInfo& symbol, bool standsForLineKey = true);
    uint8_t lineKey() const { return lineKey_; }

    // For a line that runs off the reels: from here on only its wilds can match.
    void KeepOnlyWilds() { keyRun_ = groupRun_ = 0; }

    // The runs that pay, in the order above. Where none does, `showsIdleWilds` makes a match of the wilds.
    std::vector<Ref<MatchedPayLineInfo>> Matches(std::span<const Ref<PayInfo>> pays,
                                                 bool showsIdleWilds) const;

private:
    void Anchor(const SymbolInfo& symbol, int reel);
    void TakeWild(const SymbolInfo& symbol, int reel, bool standsForLineKey);
    void TakePlain(const SymbolInfo& symbol, int reel);

    int reelCount_;
    int nextReel_ = 0;
    int keyRun_ = 0;
    int groupRun_ = 0;
    int wildRun_ = 0;
    uint8_t lineKey_ = 0;
    uint8_t lineGroup_ = 0;
    uint8_t wildKey_ = 0;
    uint8_t wildGroup_ = 0;
    bool isVorin_ = false;
    bool isSuspended_ = false;  // by a bonus or scatter symbol
    std::vector<int> wildReels_;
};

// The first row that pays that symbol or, with `isGroup`, that group.
Ref<PayInfo> FindPayInfo(std::span<const Ref<PayInfo>> pays, uint8_t key, bool isGroup);
