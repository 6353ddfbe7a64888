#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "standin/slot/machine.h"

namespace standin {

class Account;

// The honey machine: three reels or more side by side that show nothing but honey win a jackpot of their
// number, and its free spins begin with a pick of honeycombs that hold spins and multipliers of all wins.
namespace honey_bee {

constexpr int kGame = 48;
// The honey, which no line pays for.
constexpr uint8_t kFirstHoney = 14;
constexpr uint8_t kLastHoney = 19;
constexpr int kShortestRun = 3;
// In bets, for runs of 3, 4 and 5 reels.
constexpr std::array<int, 3> kJackpots = {20, 100, 500};
constexpr int kRunsPerMille = 1;  // of paid spins
constexpr int kMostPicks = 9;
// Picks from these on multiply all wins by the pick less 8.
constexpr int kFirstMultiplier = 10;

// The longest run of reels full of honey, or 0 below three.
int RunOf(const Keys& keys, int rows);
// The outcome as the machine pays it: the jackpot of its run besides its lines.
Outcome Paid(const Machine& machine, Outcome outcome);
// The strips hold too little honey side by side for a reel full of it, so the servers give now and then a
// paid spin that starts nothing a run of such reels, mostly of three: none when the draw gives none.
std::optional<Keys> RunGivenTo(const Machine& machine, RandomSource& random, Keys keys);

// What the honeycombs hold, in the order that they are opened: 1 to 5 free spins, or 10 and 11 for a
// multiplier of 2 and 3. Some spins are always among them.
std::vector<int> DrawPicks(RandomSource& random);
int FreeSpinsOf(const std::vector<int>& picks);
int MultiplierOf(const std::vector<int>& picks);
// The picks of the player's next series, in place of a draw.
void QueuePicks(Account& account, std::vector<int> picks);

}  // namespace honey_bee
}  // namespace standin
