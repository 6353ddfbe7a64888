#pragma once

#include "model/define/slot_enums.h"
#include "model/tables/pay_window_records.h"
#include "slot/engine/symbol_info.h"
#include "slot/features/pay_table/pay_table_pager.h"
#include "slot/features/pay_table/pay_texts.h"
#include "ui/window_base.h"

// The pay table of the machines that pay on all ways: a page of chips for the present bet, and a page of
// rules. Pay row i has to be that of the symbol with key i + 1.
class WINDOW_Slot_PayTable2 final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OnEscape() override { OnClickBack(); }
    void OnClickBack();

    // After every opening.
    void SetGameType(SLOT_GAME_ID gameID, SymbolInfos symbolInfo, PayInfos payinfo, BigInteger betMoney);

private:
    void ChooseLayout();
    void RefreshPage(int index);
    void RefreshPays();
    void PlaceWildAndScatter();
    void SetGameRuleText();

    Ref<PayTablePager> pager_;
    Handle<Node> layout_;  // of the first page
    int slotCount_ = 0;
    Handle<Node> guide_;  // the content of the second

    SLOT_GAME_ID _curGameID = SLOT_GAME_ID::NONE;
    SlotWaysPayTable own_;  // what the machine's description says of these pages
    SymbolInfos _symbolInfo;
    PayInfos _payinfo;
    BigInteger _betMoney;
};
