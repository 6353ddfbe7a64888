#pragma once

#include <vector>

// One match on a pay line: the reels that take part in it.
class MatchedPayLineInfo {
public:
    // The first `count` reels.
    MatchedPayLineInfo& SetLinkedCount(int count, int reelCount) {
        _matched.assign(reelCount, false);
        for (int reel = 0; reel < count && reel < reelCount; ++reel) _matched[reel] = true;
        return *this;
    }

    MatchedPayLineInfo& SetReelKeysHasWild(const std::vector<int>& reelKeysHasWild, int reelCount) {
        _matched.assign(reelCount, false);
        for (const int reel : reelKeysHasWild) _matched.at(reel) = true;
        return *this;
    }

    bool IsMatched(int reel) const {
        return reel >= 0 && reel < static_cast<int>(_matched.size()) && _matched[reel];
    }

    // -1 when no reel takes part.
    int LastMatchedIndex() const {
        int reel = static_cast<int>(_matched.size()) - 1;
        while (reel >= 0 && !_matched[reel]) --reel;
        return reel;
    }

private:
    std::vector<bool> _matched;
};
