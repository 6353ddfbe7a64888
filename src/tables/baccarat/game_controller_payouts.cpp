/*
 * Settles bets on a baccarat area: PayOf turns a stake into the amount returned, AddChipGroup adds
 * the winnings to one stack and sends its chips off to be collected, and SubChipGroup clears a
 * whole area without adding chips. Both methods work on bettingChips, where stack 0 is the one
 * that changes the shown balance. A Banker win can take two calls, first with isBonusWait, which
 * leaves the stake on the table, and then as BankerBonus.
 */
#include "framework/utils/money.h"
#include "model/db/account.h"
#include "tables/baccarat/game_controller.h"
#include "tables/baccarat/particle_emitter.h"

namespace {

constexpr float kCollectSeconds = 0.3f;

// What a unit bet returns, stake included.
BigInteger PayOf(const BigInteger& betSum, uint8_t payout, bool isBonusWait) {
    switch (payout) {
        case BaccaratGameController::Player: return betSum * 2;
        case BaccaratGameController::Banker:
            // A stake of 100 returns 195 while the bonus is awaited, and BankerBonus brings the
            // other 5; without the wait it returns 200 at once.
            return isBonusWait ? Utils::RateMultiplication(betSum, 1.95) : betSum * 2;
        case BaccaratGameController::Tie: return betSum * 9;
        case BaccaratGameController::PlayerPair:
        case BaccaratGameController::BankerPair: return betSum * 12;
        case BaccaratGameController::PlayerBonus: return betSum * 5;
        // The Banker's bonus completes twice the stake, so that no rounding of 1.95 and 0.05 apart loses a
        // chip.
        case BaccaratGameController::BankerBonus: return betSum * 2 - Utils::RateMultiplication(betSum, 1.95);
        // PlayerPairBonus and BankerPairBonus have no case, so for them the sum passed in is
        // itself the amount paid.
        default: return betSum;
    }
}

}  // namespace

void BaccaratGameController::AddChipGroup(const BigInteger& betSum, uint8_t payout, uint8_t stack,
                                          float delayTime, bool isSound, bool isBonusWait) {
    // Values from 5 up are bonuses and map back to the area they belong to: payout 7 pays on area
    // 2.
    const uint8_t area = payout < 5 ? payout : payout - 5;
    const bool isBonus = payout > 4;
    auto& list = bettingChips.at(area).at(stack);
    // Taken before any chip is added: further down, indexes below n are the chips that already lay
    // here and the rest are the winnings.
    const size_t n = list.size();
    const BigInteger won = PayOf(betSum, payout, isBonusWait);

    if (stack == 0) {
        TotalMoney(DB::Account().balance.value() + won);
        if (payout == PlayerPair || payout == BankerPair) {
            const float x = winBet2Points.at(area + 2)->position().x;
            for (const Handle<BaccaratChip>& chip : list) {
                if (!chip) continue;
                const Vector3 at = chip->node()->position();
                chip->AddPosition(at.WithX(x), 0.2f);
                chip->Play(delayTime);
            }
        }
    }
    const bool isLarge = stack == 0 && won > Utils::RateMultiplication(DB::Account().balance.value(), 0.25);
    const std::string_view soundName = isLarge ? "SFXChipsWinLarge" : "SFXChipsWinSmall";
    const Action<std::string> sound =
        isSound ? Action<std::string>{this, [this, soundName](std::string) { Sound(soundName); }}
                : Action<std::string>();

    if (payout != Player) {
        // The stake is already on the table, so a plain win lays only the difference: a Tie on 100
        // returns 900 and adds 800. A bonus lays its whole amount.
        Betting(area, stack, isBonus ? won : won - betSum, true, isBonus, false, delayTime);
    } else {
        bool isFirst = true;
        // Each staked chip is matched by one of equal value. The bound is n, not the growing size,
        // so the new chips are not matched in turn.
        for (size_t i = 0; i < n; ++i) {
            if (!list[i] || list[i]->isWin) continue;
            AddChip(area, stack, list[i]->ChipMoney, true, false, true, false, delayTime,
                    isFirst ? sound : Action<std::string>());
            isFirst = false;
        }
    }

    // With no delay, a plain win on stack 0 sends the winnings at b = 0.5 and the stake at c =
    // 0.8. A pair bonus there has b = 0.3 + 0.8 = 1.1, so its winnings go at d = 1.3 and the older
    // chips at e = 2.7.
    float b = stack != 0 ? 0.6f : (payout == PlayerPairBonus || payout == BankerPairBonus ? 0.3f : 0.5f);
    if (isBonusWait) b += 2.1f;
    if (isBonus) b += 0.8f;
    const float c = b + delayTime + 0.3f, d = b + 0.2f, e = b + 1.6f;
    const bool isLatePair = stack == 0 && (payout == PlayerPairBonus || payout == BankerPairBonus);

    for (size_t i = 0; i < list.size(); ++i) {
        const Handle<BaccaratChip>& chip = list[i];
        if (!chip) continue;
        // While a bonus is awaited the older chips stay put, and only the winnings just added are
        // collected.
        if (i < n && (isBonusWait || chip->isWin)) continue;
        chip->isDelete = true;
        chip->AddPosition(startBetPoints.at(0)->position(), kCollectSeconds);
        if ((i == n || i == 0) && sound) chip->AddCallbackEvent(0.3f, sound, "");
        chip->Play(i >= n ? (isLatePair ? d : b) : (isLatePair ? e : c));
    }
    if (stack == 0 && BaccaratParticleEmitter::instance) {
        const Vector3 at = betChipPoints.at(area).at(0)->position();
        BaccaratParticleEmitter::instance->WinMoney(at.x, at.y, at.z, won, delayTime);
    }
}

void BaccaratGameController::SubChipGroup(uint8_t area, float delayTime, bool isWin) {
    const std::string_view soundName = isWin ? "SFXChipsWinLarge" : "SFXChipsRake";
    bool isFirst = true;
    for (auto& [stack, list] : bettingChips.at(area)) {
        if (stack == 0 && isWin) TotalMoney(DB::Account().balance.value() + GetBettingSum(area, 0));
        for (const Handle<BaccaratChip>& chip : list) {
            if (!chip) continue;
            chip->isDelete = true;
            chip->AddPosition((isWin ? startBetPoints.at(0) : endBetPoint)->position(), kCollectSeconds);
            // The flag spans all stacks, so an area plays one sound however many chips leave it,
            // and none if it is empty.
            if (isFirst)
                chip->AddCallbackEvent(0.3f, {this, [this, soundName](std::string) { Sound(soundName); }},
                                       "");
            isFirst = false;
            chip->Play(delayTime);
        }
    }
}
