#pragma once

#include "model/define/slot_enums.h"
#include "platform/scene/node.h"
#include "slot/engine/symbol_info.h"
#include "slot/features/pay_table/pay_texts.h"

class UxLabel;

// One symbol with its pays: chips for the bet on a machine that pays on all ways, else bare multiples.
class SymbolListItem : public Component {
public:
    // Once.
    void SetData(const SymbolInfo& symbol, const PayTexts::Multiples& multiples, const BigInteger& bet,
                 SLOT_GAME_ID game);
    void SetBetMoney(const BigInteger& bet);

    bool isPayBox() const { return isPayBox_; }
    Handle<UxLabel> label() const { return label_; }

private:
    Handle<UxLabel> label_;
    PayTexts::Multiples multiples_{};
    bool isPayBox_ = false;
};
