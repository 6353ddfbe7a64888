#pragma once

#include "platform/core/big_integer.h"

namespace UI::UIHelper {

// One step of a counting label from `start` towards `end`, never past it.
inline BigInteger GetValueBetween_AtoB(const BigInteger& start, const BigInteger& end,
                                       const BigInteger& amount) {
    if (start == end || BigInteger::Abs(start - end) < amount) return end;
    return start < end ? start + amount : start - amount;
}

}  // namespace UI::UIHelper
