#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "slot/engine/pay_info.h"
#include "slot/engine/pay_line_info.h"
#include "slot/engine/reel_speed_info.h"
#include "slot/engine/symbol_info.h"

class Json;
struct SlotSymbolConfig;

// One machine's rows of the slot tables, read afresh from the table archive. Each throws a Fault when its
// table is missing or malformed, or lists a key twice.
namespace SlotTables {

// Also a Fault when the machine has no symbols.
SymbolInfos Symbols(uint8_t gameId);
// The same rows as the pack "tables" has them, for a machine that sets up from there; the pack has to be
// loaded.
SymbolInfos PackedSymbols(uint8_t gameId);
// The same from the pack's table.
SymbolInfos PackedSymbols(const Json& table, uint8_t gameId);

// Fills in the special keys, and makes an expanding wild a WILD in `symbols`. Several plain wilds are a Fault
// unless `config` names one already. The caller hands the scatter and bonus keys on to its tension rules.
void DeriveSpecialKeys(const SymbolInfos& symbols, SlotSymbolConfig& config);

// Empty for a machine that pays on all ways.
PayLineInfos PayLines(uint8_t gameId);
// Empty when free spins use the same lines.
PayLineInfos FreePayLines(uint8_t gameId);

std::vector<Ref<PayInfo>> Pays(uint8_t gameId);

// Empty, with a logged error, when the machine's set has no rows.
ReelSpeedInfos ReelSpeeds(uint8_t gameId);

// From the pack "tables", which has to be loaded.
std::vector<Color> PayLineColors();
// From the pack's table; a malformed one throws a Fault.
std::vector<Color> PayLineColors(const Json& table);

}  // namespace SlotTables
