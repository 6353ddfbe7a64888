/*
 * Shows one symbol in the group that fits its height, with its pays in that group's label, which
 * SetBetMoney can rewrite for another bet.
 */
#include "slot/features/pay_table/symbol_list_item.h"

#include "model/db/table.h"
#include "model/tables/slot_records.h"
#include "platform/core/format.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "slot/features/pay_table/pay_table_symbols.h"

REGISTER_COMPONENT(SymbolListItem);

void SymbolListItem::SetData(const SymbolInfo& symbol, const PayTexts::Multiples& multiples,
                             const BigInteger& bet, SLOT_GAME_ID game) {
    isPayBox_ = DB::Table().slotGames[static_cast<uint8_t>(game)]->paylineCnt == PayTexts::kAllWays;
    multiples_ = multiples;
    for (const auto& tween : node()->GetComponentsInChildren<UxTweenAlpha>(Search::All))
        tween->set_enabled(false);

    // CellsOf has to give 1, 2 or 3: the matching group supplies label_, which SetBetMoney uses
    // without a check.
    for (int cells = 1; cells <= 3; ++cells) {
        const Handle<Node> group = node()->Get(Format("Symbol_e{0}", cells));
        group->SetActive(cells == PayTableSymbols::CellsOf(symbol));
        if (!group->activeSelf()) continue;
        label_ = group->Get<UxLabel>("Label");
        PayTableSymbols::Fill(game, symbol, group);
    }
    // Comes last, since it reads the label, the multiples and the pay box flag set above.
    SetBetMoney(bet);
}

void SymbolListItem::SetBetMoney(const BigInteger& bet) {
    using namespace PayTexts;
    label_->set_text(isPayBox_ ? TopThree(kThreeLines, multiples_, Scale::PayBox(bet)) : Runs(multiples_));
}
