#pragma once

#include <string>

#include "packer/machines/description.h"

// The <payWindow> of a <machine>: which of the game's pay-table windows it opens, and what that window is
// told beyond the tables. Symbols are named as in the description; the game gets their keys and the positions
// of their rows in the pay list.
namespace packer::machines {

// The table "SlotPayWindow", with the machine's row. Anything it cannot read fails on the description.
std::string PayWindowTable(const Description& machine);

// A machine that pays on all ways, whose room shows a pay table of pages of its own.
bool HasOwnPages(const Description& machine);

}  // namespace packer::machines
