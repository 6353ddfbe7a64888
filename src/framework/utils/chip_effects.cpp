/*
 * Raises the player's balance by an amount while an effect shows it. ChipEffect hands the effect
 * manager two callbacks, one that credits the balance and one that reports the landing.
 * ChipLabelEffect credits first and then starts the count, so the effect receives the raised
 * balance.
 */
#include "framework/utils/chip_effects.h"

#include "model/db.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "net/records/common.h"
#include "ui/effects/effect_manager.h"
#include "ui/top_bar_base.h"

namespace {

bool IsInRoom(int gameType) {
    return DB::Game().connectGameType.value() == gameType;
}

}  // namespace

namespace Utils {

void ChipEffect(Handle<Node> from, Handle<Node> to, Handle<UxLabel> label, BigInteger amount,
                Action<> onLanded) {
    // The room is noted at the call and compared again when the callback runs, so a player who was
    // already at blackjack is still credited.
    const auto credit = [amount, wasAtBlackjack = IsInRoom(Common::GAME_TYPE_BLACKJACK)] {
        auto& balance = DB::Account().balance;
        if (wasAtBlackjack || !IsInRoom(Common::GAME_TYPE_BLACKJACK))
            balance.set_value(balance.value() + amount);
    };
    const auto land = [onLanded] {
        auto& balance = DB::Account().balance;
        if (IsInRoom(Common::GAME_TYPE_SLOT)) balance.set_value(balance.value());
        onLanded();
    };
    // The end value is worked out before the credit: a balance of 500 with 200 coming counts to
    // 700.
    Job::Make(EffectManager::instance()->AddChipEffect(
        from, to, "UI", amount, DB::Account().balance.value() + amount, label,
        {.startCallback = {NoOwner, credit}, .endCallback = {NoOwner, land}}));
}

void ChipLabelEffect(BigInteger amount) {
    auto& balance = DB::Account().balance;
    balance.Set(balance.value() + amount, false);
    EffectManager::instance()->StartIncreaseEffect(amount, balance.value());
}

void SetBalaceText() {
    if (const auto bar = TopBarBase::Find())
        EffectManager::SetValueText(INCREASETYPE::CHIP_TOPBAR, bar->money, DB::Account().balance.value());
}

}  // namespace Utils
