#include "slot/room/room_rules.h"

#include <algorithm>

#include "model/db/table.h"
#include "model/tables/machine_records.h"
#include "model/tables/slot_records.h"
#include "net/records/slot_records.h"
#include "platform/core/random.h"

namespace RoomRules {
namespace {

using enum SLOT_GAME_ID;
using Teaser = PRE_EFFECT_ANIMATION_TYPE;

constexpr int kBigWinBets = 5;
constexpr int kMegaWinBets = 10;
constexpr int kTopWinBets = 20;
constexpr int kTensionBets = 100;
constexpr int kBucksForBanner = 5;
constexpr int64_t kLargestShownBet = 10'000'000'000'000;

bool IsAnyOf(SLOT_GAME_ID game, std::initializer_list<SLOT_GAME_ID> games) {
    return std::ranges::find(games, game) != games.end();
}

// The sleigh always passes in a free spin. The greater the win, the likelier that Santa is in it.
Teaser FreeSpinSleigh(const BigInteger& win, const BigInteger& bet) {
    const int emptyPercent = win >= bet * kTopWinBets ? 20 : win >= bet * kBigWinBets ? 80 : 100;
    return Random::Range(0, 100) < emptyPercent ? Teaser::EMPTY_RUDOLF : Teaser::SANTA_RUDOLF;
}

Teaser PaidSpinSleigh(const RESULT_SLOT_REEL& result, const BigInteger& win, const BigInteger& bet) {
    const int draw = Random::Range(0, 10'000);
    if (result.m_byBonusSymbolCount > 2) return Teaser::NONE;
    const int chance = win >= bet * kBigWinBets ? 5'000 : win.isZero() ? 37 : 0;
    return draw < chance ? Teaser::EMPTY_RUDOLF : Teaser::NONE;
}

}  // namespace

bool IsBigWin(const BigInteger& win, const BigInteger& bet) {
    return win > 0 && win >= bet * kBigWinBets;
}

std::optional<WIN_ANIMATION_TYPE> WinTier(const BigInteger& win, const BigInteger& bet) {
    if (!IsBigWin(win, bet)) return std::nullopt;
    if (win >= bet * kTopWinBets) return WIN_ANIMATION_TYPE::VORINWIN;
    return win >= bet * kMegaWinBets ? WIN_ANIMATION_TYPE::MEGAWIN : WIN_ANIMATION_TYPE::BIGWIN;
}

int WinSoundIndex(const BigInteger& win, const BigInteger& bet) {
    return win < bet ? 0 : win < bet * 3 ? 1 : 2;
}

int BettingRange(SLOT_GAME_ID game) {
    return IsAnyOf(game, {WILD_NALIA, CHRISTMAS_GIFTS}) ? 2 : 1;
}

BigInteger NearestBet(std::span<const BigInteger> bets, const BigInteger& amount) {
    if (amount > kLargestShownBet) return kLargestShownBet;
    const auto above = std::ranges::find_if(bets, [&](const BigInteger& bet) { return bet > amount; });
    if (above == bets.end()) return amount;
    if (above == bets.begin()) return *above;
    const BigInteger& below = *std::prev(above);
    return amount - below < *above - amount ? below : *above;
}

Teaser ChooseTeaser(SLOT_GAME_ID game, const RESULT_SLOT_REEL& result, const BigInteger& win,
                    const BigInteger& bet) {
    if (game == CHRISTMAS_GIFTS)
        return result.m_bIsFreeSpin ? FreeSpinSleigh(win, bet) : PaidSpinSleigh(result, win, bet);
    const bool isTense = IsAnyOf(game, {EGYPTIAN_BEAUTY, TREASURE_OF_ZEUS}) && win >= bet * kTensionBets;
    return isTense ? Teaser::TENSION : Teaser::NONE;
}

int ScattersForFreeSpins(SLOT_GAME_ID game) {
    int needed = game == ANGEL_DEMON ? 9 : 3;
    for (const Ref<SlotFreeSpinCnt>& row : DB::Table().slotFreeSpinCntInfo.items()) {
        if (SLOT_GAME_ID{row->gameID} == game && row->scatterCnt != 0)
            needed = std::min<int>(needed, row->scatterCnt);
    }
    return needed;
}

int BucksToPay(SLOT_GAME_ID game) {
    switch (game) {
        case BLAZING_WILD: return 6;
        case BUFFALO_FREEDOM: return 1;
        case NINE_JACKPOT: return 4;
        default: return 3;
    }
}

float SecondsPerExpansion(SLOT_GAME_ID game) {
    return game == BUFFALO_RUSH ? 0.9f : 0.8f;
}

bool HasOwnBanner(SLOT_GAME_ID game, int matchedBucks, bool isJackpotWin) {
    if (game == BLAZING_WILD) return isJackpotWin;
    return IsAnyOf(game, {GOLD_BONUS, NINE_JACKPOT, GOLDEN_VEGAS}) && matchedBucks >= kBucksForBanner;
}

bool HidesMachineForBonus(SLOT_GAME_ID game) {
    return !ResumesBonusOnMachine(game) && !HidesWholeHudForBonus(game) && game != NALIAS_WHEEL_ONE;
}

bool ResumesBonusOnMachine(SLOT_GAME_ID game) {
    return IsAnyOf(game,
                   {LAMP_OF_GINIE, PIGGY_MONEY, GOLDEN_VEGAS, JACKPOT_STAR, GOLDEN_KNIGHT, ZAZODUVE_ZURU});
}

bool HidesWholeHudForBonus(SLOT_GAME_ID game) {
    return IsAnyOf(game, {CHRISTMAS_GIFTS, FOOT_BALL_WORLD});
}

bool FadesInAfterBonus(SLOT_GAME_ID game) {
    return !IsAnyOf(game, {PIGGY_MONEY, JACKPOT_STAR});
}

}  // namespace RoomRules
