/*
 * Raises the account's chips or gems first and builds the flying effect second, so the effect is
 * handed the new total along with the amount.
 */
#include "shop/events/event_rewards.h"

#include "framework/jobs/job.h"
#include "model/db/account.h"
#include "ui/effects/effect_manager.h"

namespace EventRewards {

void FlyChips(Handle<Node> from, std::string layer, BigInteger amount) {
    auto& balance = DB::Account().balance;
    balance.set_value(balance.value() + amount);
    // From a balance of 500, an amount of 200 sends off 200 and shows 700. `layer` is moved away
    // here.
    Job::Make(EffectManager::instance()->AddChipEffect(from, nullptr, std::move(layer), amount,
                                                       balance.value(), nullptr,
                                                       {.increaseType = INCREASETYPE::CHIP_TOPBAR}));
}

void FlyGems(Handle<Node> from, std::string layer, BigInteger amount) {
    auto& gems = DB::Account().gem;
    gems.set_value(gems.value() + amount);
    Job::Make(EffectManager::instance()->AddGemEffect(from, nullptr, std::move(layer), amount, gems.value(),
                                                      nullptr, {.increaseType = INCREASETYPE::GEM_SHORT}));
}

}  // namespace EventRewards
