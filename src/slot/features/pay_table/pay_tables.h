#pragma once

#include <string>

#include "model/define/slot_enums.h"
#include "slot/engine/symbol_info.h"
#include "slot/features/pay_table/pay_table_list_item.h"
#include "slot/features/pay_table/pay_texts.h"

class SlotBase;

// Which of the pay-table windows a machine gets, and what that is told.
namespace PayTables {

struct Machine {
    static Machine Of(Handle<SlotBase> slot, int gameWindowDepth);

    SLOT_GAME_ID game = SLOT_GAME_ID::NONE;
    std::string windowName{};  // of its own blueprint, if it has one
    SymbolInfos symbols{};
    PayInfos pays{};
    PayLineSet lines{};
    PayLineSet freeLines{};
    int gameWindowDepth = 0;
    Action<Handle<Node>> localize{};
};

void Open(const Machine& machine, const BigInteger& bet);
// The pay table that makes its pages from the machine's data alone, whatever the machine's own.
void OpenDataDriven(const Machine& machine, const BigInteger& bet);

}  // namespace PayTables
