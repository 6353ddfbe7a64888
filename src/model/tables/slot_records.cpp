#include "model/tables/slot_records.h"

#include "platform/core/random.h"

int SlotRespinTable::GetHitSymbolCount_When_NumLeftRemainSpin(int gameNo, int leftRespinCount) const {
    constexpr int kTotalWeight = 100'000;
    constexpr int kMostHits = 10;

    const std::vector<int>& weights = data.at(gameNo).at(leftRespinCount - 1);
    int draw = Random::Range(0, kTotalWeight);
    for (int hits = 0; hits < kMostHits; ++hits) {
        draw -= weights.at(hits);
        if (draw < 0) return hits;
    }
    return kMostHits;
}
