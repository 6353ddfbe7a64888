#pragma once

#include <string>

#include "platform/core/big_integer.h"

// "Twelve Thousand Five Chips", as on a cheque. Words beyond 150 characters give way to "..", and an amount
// too large for the scale words stays in figures.
std::string ChangeCardinalNumber(const BigInteger& amount);
