#pragma once

#include <string>

#include "packer/machines/description.h"

// The XML sources that set a machine's own names and numbers into the shapes and templates of
// content/machines/shared.
namespace packer::machines {

std::string ThemeShapes(const Description& machine);
std::string SymbolArt(const Description& machine);
std::string PosterArt(const Description& machine);
std::string SymbolBlueprints(const Description& machine);
std::string CellLook(const Description& machine);
std::string WindowBlueprints(const Description& machine);
std::string StandardSounds(const Description& machine);

// A section of the description as a file of its own, on the lines where it was written.
std::string Excerpt(const Description& machine, pugi::xml_node section);

}  // namespace packer::machines
