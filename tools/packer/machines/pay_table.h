#pragma once

#include <string>

#include "packer/machines/description.h"

// A machine with lines has a pay table of its own, made from the numbers that it pays by. One that pays on
// all ways uses the common window, which reads those numbers from the tables.
namespace packer::machines {

std::string PayTableName(const Description& machine);
std::string PayTableTexts(const Description& machine);

// Adds the window to a list of blueprints.
void AddPayTable(const Description& machine, pugi::xml_node blueprints);

}  // namespace packer::machines
