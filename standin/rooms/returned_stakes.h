#pragma once

#include <string>

#include "platform/core/big_integer.h"

namespace standin {

class Account;

// Gives back the stake of a round that its room took with it. A player who is still in the lobby was shown
// the stake as spent and is told of no refund, so it waits until that lobby connection ends (the next login
// reads the balance afresh) or the servers stop; without one it is credited at once.
void ReturnStake(Account& account, const BigInteger& amount, std::string reason);

}  // namespace standin
