#pragma once

#include "platform/core/handle.h"

class Node;

// What the honeycomb pick asks of its machine, which implements this beside its machine class.
class HoneyBeeStage {
public:
    virtual ~HoneyBeeStage() = default;

    // The all-wins multiplier so far, at each multiplier pick.
    virtual void SetPickedMultiplier(int multiplier) = 0;
    // The free spins won, once the picks are over: what the machine waits for.
    virtual void SetPickedFreeSpins(int count) = 0;
    // The machine's own multiplier display, whose child "Allwins" holds the digits.
    virtual Handle<Node> MultiplierLabel() const = 0;
    virtual bool IsSocialSlot() const = 0;
};
