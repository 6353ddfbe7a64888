#pragma once

#include <string>

#include "packer/machines/description.h"

namespace packer::machines {

// The machine's rows of every slot table, as a .table file.
std::string TableRows(const Description& machine);

}  // namespace packer::machines
