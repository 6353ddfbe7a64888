#pragma once

#include <string_view>

#include "model/define/slot_enums.h"
#include "platform/scene/node.h"
#include "slot/engine/symbol_info.h"
#include "slot/features/pay_table/pay_texts.h"

// Copies of a machine's own symbols, for its pay table. They go with the slots that they are put into.
namespace PayTableSymbols {

// Empty, with a logged error, when the machine has no such blueprint.
Handle<Node> Place(SLOT_GAME_ID game, std::string_view blueprintName, Handle<Node> slot);

// Of a symbol that spans several cells. Part 0 is the lowest.
void ShowOnlyPart(Handle<Node> copy, int part);

// 1 to 3.
int CellsOf(const SymbolInfo& symbol);
// Draws the symbol in the slots "Symbol_0" and on of `group`, which has one for each of its cells.
void Fill(SLOT_GAME_ID game, const SymbolInfo& symbol, Handle<Node> group, Vector3 scale = Vector3::All(1));

// The first row of each symbol that has a place in the pay table, in the order of those places.
PayInfos ListedRows(const SymbolInfos& symbols, const PayInfos& pays);

}  // namespace PayTableSymbols
