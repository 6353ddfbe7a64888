#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// What the cabaret machine reads into the server's numbers, apart from the scene.
namespace RidodirAdirRules {

constexpr uint8_t KEY_WILD = 10;
constexpr uint8_t KEY_SCATTER = 11;
constexpr uint8_t KEY_BUCKS1 = 12;  // as the server sends it; shown for 8 bets and more
constexpr uint8_t KEY_BUCKS2 = 13;  // shown for less
constexpr uint8_t FREE_TYPE_RESPIN = 1;
constexpr uint8_t FREE_TYPE_ADD_WILD = 2;
constexpr int RESPIN_SYMBOL_MIN_COUNT = 6;
constexpr int kRespinsAllowed = 3;
constexpr int kFirstRedValue = 8;
constexpr int kIntroTimes = 30;

// The first twelve may stand on a jewel while no server value applies; the last four are the jackpots'.
constexpr std::array<int32_t, 13> bucks_multi{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 25, 50, 500};
constexpr int kRandomValues = 12;

using Keys = std::vector<uint8_t>;

inline bool IsBucks(uint8_t key) {
    return key == KEY_BUCKS1 || key == KEY_BUCKS2;
}

inline int CountBucks(const Keys& keys) {
    return static_cast<int>(std::ranges::count(keys, KEY_BUCKS1));
}

// The value of the jewel at a place of the result (reel by reel): the list has one for each jewel of the
// result, in order. The first place takes the first value whatever it shows. 0 where none is known.
inline int32_t MultiplierAt(const Keys& keys, const std::vector<int32_t>& multipliers, int place) {
    if (multipliers.empty()) return 0;
    if (place < 1) return multipliers.front();
    const int before = static_cast<int>(
        std::count(keys.begin(), keys.begin() + std::min<int>(place, std::ssize(keys)), KEY_BUCKS1));
    return before < std::ssize(multipliers) ? multipliers[before] : 0;
}

// Which of a jewel's faces shows: 10, 25 and 50 have their jackpot's, any other value the money.
inline int DisplayKeyOf(int32_t multiplier) {
    return multiplier == 10 || multiplier == 25 || multiplier == 50 ? multiplier : 0;
}

// A jewel held on the board that wins a jackpot: 0 the mini, 1 the minor, 2 the major; -1 for none.
inline int HeldJackpotOf(int32_t multiplier) {
    if (multiplier <= 9) return -1;
    return multiplier == 10 ? 0 : multiplier == 25 ? 1 : 2;
}

// Whether a result is held and respun. The keys that a room is entered with never are.
inline bool CheckRespin(const Keys& keys, bool isEnterRoom) {
    return !isEnterRoom && !keys.empty() && CountBucks(keys) >= RESPIN_SYMBOL_MIN_COUNT;
}

// The draw of how many jewels the first stop of a series shows is Range(low, bound): 6 (3 in free spins) to
// all of them, but at most 8 once there are ten or more.
struct RevealRange {
    int low = 0;
    int bound = 0;
};
inline RevealRange FirstReveal(int bucks, bool isFreeSpin) {
    return {isFreeSpin ? 3 : RESPIN_SYMBOL_MIN_COUNT, bucks <= 9 ? bucks + 1 : 9};
}

// How many of the jewels not yet shown a later stop reveals: as many as the respin table drew, but on the
// last respin at least one while any is left, so that the series never ends short of the server's keys.
inline int JewelsToReveal(int unrevealed, int drawn, bool isLastRespin) {
    if (unrevealed <= 0) return 0;
    return std::min(unrevealed, std::max(drawn, isLastRespin ? 1 : 0));
}

// Whether a series restarts the counter at none used of three. Outside free spins every series does; in them
// the respin game's first series goes on counting, while one that finds no respins left starts afresh.
inline bool RestartsCounter(bool isFreeSpin, int used, int allowed) {
    return !isFreeSpin || used >= allowed;
}

// After a stop, whether the jewels that it showed are held for another respin. Only a series holds; a stop
// that fills the window is held all the same, and the series ends there.
inline bool HoldsAfterStop(bool isSlotRespin, int used, int allowed, bool fillsWindow) {
    return isSlotRespin && (used < allowed || fillsWindow);
}

}  // namespace RidodirAdirRules
