#pragma once

#include <string>
#include <utility>
#include <vector>

#include "packer/core/xml_file.h"

namespace packer::machines {

// The <room>, <display> and <bonusGame> of a <machine>, checked: a cell of the table "SlotRoomRules" for each
// rule, and
// `-` where the machine keeps the game's default. docs/machines.md lists the rules.
std::vector<std::string> ReadRoomRules(const XmlFile& xml, pugi::xml_node machine);

// That table, with a row for each machine number and its cells.
std::string RoomRulesTable(const std::vector<std::pair<int, std::vector<std::string>>>& rows);

// The rules of the machines that have no description yet (machines/shared/awaited.rules.xml). An id that has
// a description as well is an error, so that each rule is written in one place.
std::string AwaitedRoomRules(const SourceFile& source, const std::vector<int>& described);

}  // namespace packer::machines
