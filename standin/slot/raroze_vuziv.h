#pragma once

#include <cstdint>

#include "standin/slot/machine.h"

namespace standin {

// The queen's machine: free games play on a board twice as tall, with the random wilds or the wild reels that
// the player picked, and now and then a paid spin rises to that board with one of the two. The client stages
// the wilds only where there are more than ten of them, or a reel of the wild that fills it.
namespace raroze_vuziv {

constexpr int kGame = 42;
constexpr uint8_t kWild = 10;
constexpr uint8_t kWildReel = 11;  // fills its reel, and lands as the wild
constexpr int kRandom = 1;
constexpr int kExpanding = 2;
constexpr int kShownWilds = 10;      // the client shows the gaze above so many wilds
constexpr int kRisingPerMille = 15;  // of paid spins
constexpr int kGazePerMille = 220;   // of spins on the tall board

// What becomes of a spin that nobody asked anything of: a paid one that starts nothing may rise to the tall
// board, and on that board the queen's gaze may strike. Free spins keep their scatters.
Outcome Staged(const Machine& machine, RandomSource& random, SpinMode mode, Outcome drawn);
// The keys of the tall board with the wilds of the mode: more than ten scattered wilds, or one or two wild
// reels. Scatters stay where they are.
Keys Gaze(const Machine& machine, RandomSource& random, Keys keys, int mode);

}  // namespace raroze_vuziv
}  // namespace standin
