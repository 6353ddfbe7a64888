#include "framework/utils/chip_effects.h"

#include "model/db.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "net/records/common.h"
#include "platform/core/incidents.h"

namespace {

bool IsInRoom(int gameType) {
    return DB::Game().connectGameType.value() == gameType;
}

}  // namespace

namespace Utils {

void ChipEffect(Handle<Node>, Handle<Node>, Handle<UxLabel>, BigInteger amount, Action<> onLanded) {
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
    NotBuilt("EffectManager::AddChipEffect");
    credit();
    land();
}

void ChipLabelEffect(BigInteger amount) {
    auto& balance = DB::Account().balance;
    balance.Set(balance.value() + amount, false);
    NotBuilt("EffectManager::StartIncreaseEffect");
}

void SetBalaceText() {
    NotBuilt("WINDOW_TopBar::money");
}

}  // namespace Utils
