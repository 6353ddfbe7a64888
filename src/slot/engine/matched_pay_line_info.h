#pragma once

#include <algorithm>
#include <vector>

#include "framework/pools/pool_element.h"

// The reels that take part in one match of a pay line.
class MatchedPayLineInfo final : public PoolElement<MatchedPayLineInfo> {
public:
    // The first `count` reels.
    MatchedPayLineInfo& SetLinkedCount(int count, int reelCount) {
        matched_.assign(reelCount, false);
        std::fill_n(matched_.begin(), std::min(count, reelCount), true);
        return *this;
    }

    // The reels with these indices.
    MatchedPayLineInfo& SetReelKeysHasWild(const std::vector<int>& reelKeysHasWild, int reelCount) {
        matched_.resize(reelCount);
        for (int i = 0; i < reelCount; ++i) matched_[i] = std::ranges::count(reelKeysHasWild, i) > 0;
        return *this;
    }

    bool IsMatched(int reel) const { return reel >= 0 && reel < std::ssize(matched_) && matched_[reel]; }

    // -1 when no reel takes part.
    int LastMatchedIndex() const {
        return static_cast<int>(matched_.rend() - std::find(matched_.rbegin(), matched_.rend(), true)) - 1;
    }

    void Push() override {
        matched_.clear();
        PoolElement::Push();
    }

private:
    std::vector<bool> matched_;
};
