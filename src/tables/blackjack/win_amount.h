#pragma once

#include "platform/scene/component.h"

class BigInteger;
class UxLabel;

// The label of an amount won that rises over a hand: "+" and the amount, in the label's colour.
class BlackJackWinAmount final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    // The short chip form, as the blackjack table shows it; the long one for baccarat.
    void SetMoney(const BigInteger& winMoney);
    void SetMoneyT(const BigInteger& winMoney);

    Handle<UxLabel> lebelMoney;

private:
    void Show(const BigInteger& winMoney, bool isLong);
};
