#pragma once

#include <functional>
#include <vector>

#include "standin/core/account.h"

// How a test's account is set up:  Veteran().WithChips(500).With<standin::Tutorials>([](auto& t) { t.slot =
// 0; })
class Player {
public:
    using Step = std::function<void(standin::Account&)>;

    Player Then(Step step) const;
    Player Named(std::string nickname) const;
    Player AtLevel(int level) const;
    Player WithChips(BigInteger chips) const;
    Player WithGems(BigInteger gems) const;
    Player WithComps(BigInteger comps) const;

    // Edits an area's record of the account.
    template <class State>
    Player With(std::function<void(State&)> edit) const {
        return Then([edit](standin::Account& account) { edit(account.State<State>()); });
    }

    void ApplyTo(standin::Account& account) const;

private:
    Player With(standin::Currency currency, BigInteger balance) const;

    std::vector<Step> steps_;
};

// As the servers make one: level 1, the welcome chips and no avatar.
Player NewPlayer();
// Has an avatar and plenty of chips and gems, and no tutorial to play.
Player Veteran();
