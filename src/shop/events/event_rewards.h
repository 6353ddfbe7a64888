#pragma once

#include <string>

#include "platform/core/big_integer.h"
#include "platform/core/handle.h"

class Node;

// What the event windows show of a reward that the service has credited already: the amount flies from `from`
// to the top bar on that sorting layer, and joins the balance in the model as it sets off.
namespace EventRewards {

void FlyChips(Handle<Node> from, std::string layer, BigInteger amount);
void FlyGems(Handle<Node> from, std::string layer, BigInteger amount);

}  // namespace EventRewards
