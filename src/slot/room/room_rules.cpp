/*
 * Answers questions about a single spin or game from the values passed in, the tables and, for the
 * sleigh, a random draw. It keeps no state of its own. Wins are judged as multiples of the bet,
 * and IsBigWin is the gate that WinTier builds on. The table lookups fall back to a default when a
 * game has no row.
 */
#include "slot/room/room_rules.h"

#include <algorithm>

#include "model/db/table.h"
#include "model/tables/machine_records.h"
#include "model/tables/slot_records.h"
#include "net/records/slot_records.h"
#include "platform/core/random.h"

namespace RoomRules {
namespace {

using Teaser = PRE_EFFECT_ANIMATION_TYPE;

// Thresholds in whole bets, each inclusive: with a bet of 100, a win of exactly 500 is already
// big.
constexpr int kBigWinBets = 5;
constexpr int kMegaWinBets = 10;
constexpr int kTopWinBets = 20;
constexpr int kTensionBets = 100;
constexpr int kBucksForBanner = 5;
constexpr int64_t kLargestShownBet = 10'000'000'000'000;

// The sleigh always passes in a free spin. The greater the win, the likelier that Santa is in it.
Teaser FreeSpinSleigh(const BigInteger& win, const BigInteger& bet) {
    // With a bet of 100, a win of 2,000 leaves the sleigh empty in 20 draws of a hundred, a win of
    // 500 in 80.
    const int emptyPercent = win >= bet * kTopWinBets ? 20 : win >= bet * kBigWinBets ? 80 : 100;
    return Random::Range(0, 100) < emptyPercent ? Teaser::EMPTY_RUDOLF : Teaser::SANTA_RUDOLF;
}

Teaser PaidSpinSleigh(const RESULT_SLOT_REEL& result, const BigInteger& win, const BigInteger& bet) {
    const int draw = Random::Range(0, 10'000);
    if (result.m_byBonusSymbolCount > 2) return Teaser::NONE;
    // Chances out of 10,000: half for a big win, 0.37 percent for no win, and none for a small win
    // in between.
    const int chance = win >= bet * kBigWinBets ? 5'000 : win.isZero() ? 37 : 0;
    return draw < chance ? Teaser::EMPTY_RUDOLF : Teaser::NONE;
}

}  // namespace

bool IsBigWin(const BigInteger& win, const BigInteger& bet) {
    // The test against zero matters when the bet is zero, for then a win of nothing would pass the
    // second test.
    return win > 0 && win >= bet * kBigWinBets;
}

std::optional<WIN_ANIMATION_TYPE> WinTier(const BigInteger& win, const BigInteger& bet) {
    if (!IsBigWin(win, bet)) return std::nullopt;
    if (win >= bet * kTopWinBets) return WIN_ANIMATION_TYPE::VORINWIN;
    return win >= bet * kMegaWinBets ? WIN_ANIMATION_TYPE::MEGAWIN : WIN_ANIMATION_TYPE::BIGWIN;
}

int WinSoundIndex(const BigInteger& win, const BigInteger& bet) {
    // With a bet of 100, a win of 99 gives 0, 100 to 299 give 1, and 300 gives 2.
    return win < bet ? 0 : win < bet * 3 ? 1 : 2;
}

int BettingRange(SLOT_GAME_ID game) {
    const auto key = static_cast<uint8_t>(game);
    const auto& games = DB::Table().slotGames;
    return games.ContainsKey(key) && games[key]->BettingRangeType == 2 ? 2 : 1;
}

BigInteger NearestBet(std::span<const BigInteger> bets, const BigInteger& amount) {
    if (amount > kLargestShownBet) return kLargestShownBet;
    // Finds the first bet strictly above the amount. For bets 100, 200 and 500, an amount of 149
    // gives 100, a tie at 150 gives 200, and 200 itself stays 200 at distance zero.
    const auto above = std::ranges::find_if(bets, [&](const BigInteger& bet) { return bet > amount; });
    if (above == bets.end()) return amount;
    if (above == bets.begin()) return *above;
    const BigInteger& below = *std::prev(above);
    return amount - below < *above - amount ? below : *above;
}

Teaser ChooseTeaser(SLOT_TEASER teaser, const RESULT_SLOT_REEL& result, const BigInteger& win,
                    const BigInteger& bet) {
    switch (teaser) {
        case SLOT_TEASER::SLEIGH:
            return result.m_bIsFreeSpin ? FreeSpinSleigh(win, bet) : PaidSpinSleigh(result, win, bet);
        case SLOT_TEASER::TENSION: return win >= bet * kTensionBets ? Teaser::TENSION : Teaser::NONE;
        default: return Teaser::NONE;
    }
}

int ScattersForFreeSpins(SLOT_GAME_ID game) {
    int needed = SlotRoomRules::Of(game).freeSpinScatters;
    for (const Ref<SlotFreeSpinCnt>& row : DB::Table().slotFreeSpinCntInfo.items()) {
        // A count of zero is passed over, or it would become the minimum and no scatter would be
        // needed.
        if (SLOT_GAME_ID{row->gameID} == game && row->scatterCnt != 0)
            needed = std::min<int>(needed, row->scatterCnt);
    }
    return needed;
}

bool HasOwnBanner(SLOT_OWN_BANNER banner, int matchedBucks, bool isJackpotWin) {
    switch (banner) {
        case SLOT_OWN_BANNER::JACKPOT: return isJackpotWin;
        case SLOT_OWN_BANNER::BUCKS: return matchedBucks >= kBucksForBanner;
        default: return false;
    }
}

}  // namespace RoomRules
