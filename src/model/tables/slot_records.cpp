/*
 * Supplies a machine's room rules, or defaults under its id, and draws respin hits by weight.
 */
#include "model/tables/slot_records.h"

#include "model/db/table.h"
#include "platform/core/random.h"

SlotRoomRules SlotRoomRules::Of(SLOT_GAME_ID game) {
    const Ref<SlotRoomRules> rules = DB::Table().slotRoomRules.Find(static_cast<int>(game));
    return rules ? *rules : SlotRoomRules{.gameID = static_cast<int>(game)};
}

int SlotRespinTable::GetHitSymbolCount_When_NumLeftRemainSpin(int gameNo, int leftRespinCount) const {
    constexpr int kTotalWeight = 100'000;
    constexpr int kMostHits = 10;

    const std::vector<int>& weights = data.at(gameNo).at(leftRespinCount - 1);
    int draw = Random::Range(0, kTotalWeight);
    // With weights 60000 and 30000 first, a draw of 75000 falls to 15000, then -15000, giving 1
    // hit.
    for (int hits = 0; hits < kMostHits; ++hits) {
        draw -= weights.at(hits);
        if (draw < 0) return hits;
    }
    return kMostHits;
}
