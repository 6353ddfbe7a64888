#pragma once

#include <optional>

#include "platform/core/big_integer.h"

namespace standin {

class Account;

// A machine's mega spins, from its row of the table: what each costs in gems and what bet it plays.
struct MegaSpinOffer {
    int gems = 0;
    BigInteger bet;
};

// None for a machine that sells no mega spins, or a product that it does not have (0, 1 or 2).
std::optional<MegaSpinOffer> MegaSpinOf(Account& account, int gameNo, int select);

// Plays a bought mega spin for the player at that machine: the game server announces its bet and shows a spin
// that starts free spins at it, and puts the player's own bet back when they are over. False when the player
// is not at that machine between two spins, and nothing happens then. Game number 0 is the machine the player
// is at.
bool StartMegaSpin(Account& account, int gameNo, int select);

}  // namespace standin
