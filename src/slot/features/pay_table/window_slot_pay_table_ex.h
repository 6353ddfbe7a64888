#pragma once

#include <array>

#include "model/tables/pay_window_records.h"
#include "slot/features/pay_table/pay_table_list_item.h"
#include "slot/features/pay_table/pay_table_pager.h"
#include "slot/features/pay_table/symbol_list_item.h"
#include "ui/window_base.h"

// The pay table that makes its pages from the machine's data alone: the symbols, the features and, where
// there are any, the pay lines. A page is built when it is first shown.
class WINDOW_Slot_PayTable_Ex final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;

    // Before opening. "GameID" is a SLOT_GAME_ID, "SymbolInfoList" SymbolInfos, "PayInfoList" PayInfos,
    // "PayLineInfoList" the lines of a PayLineSet and "BetMoney" a BigInteger; "ReelCount" and "SymbolCount",
    // both int, may be left out.
    void SetGameType(Ref<Parameter> bag);
    void OnClickBack();

private:
    void BuildPage(int index);
    // These say whether they had the data.
    bool Page1Update();
    bool Page2Update();
    bool Page3Update();
    void FillGroup(std::string_view prefix, Ref<SymbolInfo> symbol);
    void SetPage2Text(std::string_view label, std::string_view text);

    Ref<PayTablePager> pager_;
    Handle<Node> page2_;
    std::array<bool, 3> m_checkPageUISetting{};  // built
    std::vector<Handle<SymbolListItem>> m_symbolListItemObjList;

    SLOT_GAME_ID m_curGameID = SLOT_GAME_ID::NONE;
    SlotDataPayTable own_;  // what the machine's description says of these pages
    SymbolInfos m_symbolInfoList;
    PayInfos m_payinfoList;
    PayLineSet payLines_;
    BigInteger m_betMoney;
};
