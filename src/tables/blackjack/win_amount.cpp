/*
 * Writes a win into one label as markup: the label's own colour in hex, a bold tag, a plus sign
 * and the formatted amount.
 */
#include "tables/blackjack/win_amount.h"

#include <cmath>

#include "framework/utils/money.h"
#include "platform/core/format.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_label.h"

REGISTER_COMPONENT(BlackJackWinAmount);

namespace {

// Turns a colour channel from 0 to 1 into two hex digits: 1 gives "ff", and 0.2 gives 51, so "33".
std::string Hex(float channel) {
    return Format("{0:x2}", static_cast<int>(std::nearbyint(channel * 255)));
}

}  // namespace

void BlackJackWinAmount::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("lebelMoney", lebelMoney);
}

void BlackJackWinAmount::OnCreated() {
    if (!lebelMoney) lebelMoney = node()->GetComponentInChildren<UxLabel>(Search::All);
}

void BlackJackWinAmount::SetMoney(const BigInteger& winMoney) {
    Show(winMoney, false);
}

void BlackJackWinAmount::SetMoneyT(const BigInteger& winMoney) {
    Show(winMoney, true);
}

// Both setters end here and differ only in chip format; without a label nothing is written.
void BlackJackWinAmount::Show(const BigInteger& winMoney, bool isLong) {
    if (!lebelMoney) return;
    const Color color = lebelMoney->color();
    std::string text = "[" + Hex(color.r) + Hex(color.g) + Hex(color.b) + "][b]+";
    text += Utils::GetMoneyStringWithColor(lebelMoney, winMoney,
                                           isLong ? INCREASETYPE::CHIP_LONG : INCREASETYPE::CHIP_SHORT);
    lebelMoney->set_text(text);
}
