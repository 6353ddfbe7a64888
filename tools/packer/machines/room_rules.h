#pragma once

#include <string>
#include <vector>

#include "packer/core/xml_file.h"

namespace packer::machines {

// The machine's <room> and <bonusGame>, checked: a cell of the table "SlotRoomRules" for each rule, and `-`
// where the machine keeps the game's default. docs/machines.md lists the rules.
std::vector<std::string> ReadRoomRules(const XmlFile& xml);

// The names of those cells, in the same order.
std::vector<std::string> RoomRuleColumns();

}  // namespace packer::machines
