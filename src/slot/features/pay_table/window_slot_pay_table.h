#pragma once

#include <array>
#include <span>

#include "model/define/slot_enums.h"
#include "model/tables/pay_window_records.h"
#include "slot/features/pay_table/pay_table_list_item.h"
#include "slot/features/pay_table/pay_table_pager.h"
#include "slot/features/pay_table/pay_texts.h"
#include "ui/window_base.h"

class UxTweenScale;

// A pay table whose pages the machine brings in a blueprint of its own. The window adds the pay lines, and
// the pays of the machines that ask for them.
class WINDOW_Slot_PayTable final : public WINDOWBase {
public:
    // Where pays are written, and as what.
    struct PayPage {
        int paylineCount = 0;  // 0 for all ways
        BigInteger betMoney;
        int symbolPage = 1;       // from 1; the last page never takes any
        bool isBetMulti = false;  // chips for the bet, rather than multiples
    };

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void OnEscape() override { OnClickBack(); }
    void OnClickBack();

    // Lays the pages out, once.
    void SetGameType(SLOT_GAME_ID gameID);
    // These also write pays: of every row that has any; of the first row of each set, by its position in the
    // list; or one multiple a label, as "20x".
    void SetGameType(SLOT_GAME_ID gameID, const PayInfos& payinfo, const PayPage& page);
    void SetGameType(SLOT_GAME_ID gameID, const PayInfos& payinfo,
                     std::span<const std::vector<int>> symbolSet, const PayPage& page);
    void SetGameType(SLOT_GAME_ID gameID, std::span<const int64_t> multiples, const PayPage& page);

    // The paths start below "Popup".
    void InitGuideLabels(std::string_view wild, std::string_view scatter, std::string_view gamerules);
    void SetGuideLabels(std::string_view wild, std::string_view scatter, std::string_view gamerules);

    // For the layout. Only a machine whose free spins have another screen shows their lines too.
    PayLineSet payLines;
    PayLineSet freePayLines;

private:
    void PlayTween(bool isShow);
    void PlaceSymbols();
    void SymbolMakePage(std::string_view blueprintName, std::string_view place, int pageIndex);
    void MakePayLinePage(int pageIndex, const PayLineSet& set);
    // In the order of the blueprint; empty for a node that has none.
    std::vector<Handle<UxLabel>> PayLabels(int symbolPage) const;

    Handle<Node> _parent;
    Ref<PayTablePager> pager_;
    Handle<UxTweenScale> _tweenScaleShow;
    Handle<UxTweenScale> _tweenScaleHide;
    SLOT_GAME_ID _curGameID = SLOT_GAME_ID::NONE;
    SlotPagedPayTable own_;  // what the machine's description says of these pages
    std::array<Handle<UxLabel>, 3> guideLabels_;
};
