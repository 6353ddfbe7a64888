#include "support/servers/player.h"

#include "standin/account/profile.h"

using standin::Account;
using standin::Currency;

Player Player::Then(Step step) const {
    Player longer = *this;
    longer.steps_.push_back(std::move(step));
    return longer;
}

Player Player::Named(std::string nickname) const {
    return With<standin::Profile>([nickname](auto& profile) { profile.nickname = nickname; });
}

Player Player::AtLevel(int level) const {
    return Then([level](Account& account) { SetLevel(account, level); });
}

Player Player::With(Currency currency, BigInteger balance) const {
    return Then([=](Account& account) { account.SetBalance(currency, balance, "set up"); });
}

Player Player::WithChips(BigInteger chips) const {
    return With(Currency::Chips, chips);
}

Player Player::WithGems(BigInteger gems) const {
    return With(Currency::Gems, gems);
}

Player Player::WithComps(BigInteger comps) const {
    return With(Currency::Comps, comps);
}

void Player::ApplyTo(Account& account) const {
    for (const Step& step : steps_) step(account);
}

Player NewPlayer() {
    return {};
}

Player Veteran() {
    // This is the first step, so Veteran().WithChips(500) sets the chips afterwards and ends with
    // 500.
    return NewPlayer().Then([](Account& account) { Raise(standin::AccountSeasoned{account}); });
}
