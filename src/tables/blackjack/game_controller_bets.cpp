/*
 * Keeps the player's stakes up to the deal. betMoneys holds one amount per spot; the bet buttons
 * halve, double, raise or clear these amounts, lay the chips again through Betting or take them
 * off through the table manager, and pass the new sum to BettingMoney. The IsBet checks then
 * decide which buttons stay on, and halving, doubling and maximum act only while their own button
 * is active. StartGame sends the amounts to the server and leaves betting for Wait. Balance
 * updates also land here, and totalMoney counts chips on the spots as money the player still has.
 */
#include <algorithm>

#include "framework/utils/bets.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/blackjack.h"
#include "net/connections/game_server.h"
#include "platform/core/incidents.h"
#include "tables/blackjack/betting_4chips.h"
#include "tables/blackjack/game_controller.h"
#include "tables/blackjack/particle_emitter.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"
#include "ui/gui_controller.h"

namespace {

// Rounds down to a whole hundred: 250 becomes 200, and 99 becomes 0. Rebetl2 lifts a result that
// falls too low back to the minimum.
BigInteger Hundreds(const BigInteger& money) {
    return money - money % 100;
}

}  // namespace

// The room type is read from the model at the time of the call, so this limit and GetMaxBetting
// follow a change of room without being reset.
BigInteger BlackJackGameController::GetMinBetting() const {
    return DB::Blackjack().quickEnterSingleRoom.value() ? Utils::GetBlackJackSingleMinBet()
                                                        : Utils::GetBlackJackMultyMinBet();
}

BigInteger BlackJackGameController::GetMaxBetting() const {
    return DB::Blackjack().quickEnterSingleRoom.value() ? Utils::GetBlackJackSingleMaxBet()
                                                        : Utils::GetBlackJackMultyMaxBet();
}

bool BlackJackGameController::IsBetReserve() const {
    return std::ranges::any_of(betMoneys, [](const BigInteger& bet) { return bet.sign() > 0; });
}

// With every stake at the minimum, halving would change nothing, because Rebetl2 raises the halves
// back to it. One spot above the minimum is enough.
bool BlackJackGameController::IsBetDivision() const {
    const BigInteger min = GetMinBetting();
    return IsBetReserve() &&
           std::ranges::any_of(betMoneys, [&](const BigInteger& bet) { return !bet.isZero() && bet > min; });
}

// Doubling has to fit the table limit on each spot and the player's money as a whole. totalMoney
// includes the chips already laid, so it is compared with the doubled sum: spots of 300 and 200
// need a totalMoney of at least 1000.
bool BlackJackGameController::IsBetMultiple() const {
    const BigInteger max = GetMaxBetting();
    const BigInteger sum = betMoneys[0] + betMoneys[1] + betMoneys[2];
    return sum.sign() > 0 &&
           std::ranges::all_of(betMoneys, [&](const BigInteger& bet) { return bet * 2 <= max; }) &&
           sum * 2 <= totalMoney;
}

// A filled spot must have room for at least 100 more below the maximum, and the balance outside
// the spots must hold at least 100 to put there.
bool BlackJackGameController::IsBetMax() const {
    const BigInteger max = GetMaxBetting();
    return DB::Account().balance.value() >= 100 && std::ranges::any_of(betMoneys, [&](const BigInteger& bet) {
               return !bet.isZero() && bet < max && max - bet >= 100;
           });
}

void BlackJackGameController::RefreshBetButtons() {
    if (!gameUI) return;
    const bool multiple = IsBetMultiple();
    gameUI->butRebetX2->SetActive(multiple);
    // Doubling and maximum exclude each other: the maximum is offered once doubling no longer
    // fits.
    gameUI->butMaxBet->SetActive(!multiple && IsBetMax());
    gameUI->butRebetl2->SetActive(IsBetDivision());
}

// Halves the filled spots and leaves empty ones empty. With a minimum of 100, a stake of 500 goes
// to 250 and then 200, while 100 goes to 50, then 0, and is raised to 100 again.
void BlackJackGameController::Rebetl2() {
    if (!gameUI || !gameUI->butRebetl2->activeSelf()) return;
    const BigInteger min = GetMinBetting();
    for (int hole = 0; hole < kHoles; ++hole) {
        BigInteger& bet = betMoneys[hole];
        if (bet.isZero()) continue;
        bet = Hundreds(bet / 2);
        if (bet < min) bet = min;
        gameUI->BetMaxActive(hole, false);
        gameUI->BetLimitActive(hole, false);
        if (bet.sign() > 0) Betting(hole, 0, myPlayerIndex, bet, false, false, true, 0, false, true);
    }
    BettingMoney(betMoneys[0] + betMoneys[1] + betMoneys[2], true);
    gameUI->DealActive(true);
    gameUI->ClearBetActive(true);
    RefreshBetButtons();
}

// No limit is checked here: the button is active only if IsBetMultiple held at its last refresh,
// so stakes changed elsewhere must be followed by a refresh.
void BlackJackGameController::RebetX2() {
    if (!gameUI || !gameUI->butRebetX2->activeSelf()) return;
    for (int hole = 0; hole < kHoles; ++hole) {
        BigInteger& bet = betMoneys[hole];
        bet = bet * 2;
        if (bet.sign() > 0) Betting(hole, 0, myPlayerIndex, bet, false, false, false, 0, false, false);
        if (bet == GetMaxBetting()) gameUI->BetMaxActive(hole, true);
    }
    BettingMoney(betMoneys[0] + betMoneys[1] + betMoneys[2], true);
    gameUI->DealActive(true);
    gameUI->ClearBetActive(true);
    RefreshBetButtons();
}

void BlackJackGameController::MaxBet() {
    if (!gameUI || !gameUI->butMaxBet->activeSelf()) return;
    const BigInteger money = totalMoney;
    const BigInteger max = GetMaxBetting();
    const int n =
        static_cast<int>(std::ranges::count_if(betMoneys, [](const BigInteger& b) { return b.sign() > 0; }));
    // First choice is the table maximum on each filled spot, provided totalMoney covers them
    // together. Empty spots are not opened.
    if (n > 0 && max * n <= money) {
        for (BigInteger& bet : betMoneys) {
            if (!bet.isZero()) bet = max;
        }
    }
    // Otherwise the money is shared evenly. With a maximum of 1000, totalMoney 1500 and spots of
    // 500 and 300, the doubled sum 1600 exceeds 1500, so each gets 750 rounded down to 700. This
    // step can also run after the maximum was set and give a share above it, which the loop below
    // cuts back.
    if (n > 0 && (betMoneys[0] + betMoneys[1] + betMoneys[2]) * 2 > money) {
        const BigInteger per = Hundreds(money / n);
        for (BigInteger& bet : betMoneys) {
            if (bet.sign() > 0) bet = per;
        }
    }
    BigInteger carry;
    // Six visits go round the three spots twice, so an excess from the last spot can still reach
    // the first. What remains in carry at the end goes to no spot.
    for (int visit = 0; visit < 6; ++visit) {
        BigInteger& bet = betMoneys[visit % 3];
        if (bet.isZero()) continue;
        if (bet > max) {
            carry += bet - max;
            bet = max;
        } else if (carry.sign() > 0) {
            bet += carry;
            carry = bet - max;
            if (carry.sign() > 0) {
                bet = max;
            } else {
                carry = 0;
            }
        }
    }
    for (int hole = 0; hole < kHoles; ++hole) {
        if (betMoneys[hole].sign() > 0)
            Betting(hole, 0, myPlayerIndex, betMoneys[hole], false, false, false, 0, false, false);
        if (betMoneys[hole] == max) gameUI->BetMaxActive(hole, true);
    }
    BettingMoney(betMoneys[0] + betMoneys[1] + betMoneys[2], true);
    gameUI->butMaxBet->SetActive(false);
    gameUI->butRebetl2->SetActive(IsBetDivision());
}

// Takes back the player's own chips only. The amounts are cleared before the UI check, so the
// stakes are gone even when there is no window to update.
void BlackJackGameController::MyClearBet() {
    for (int hole = 0; hole < kHoles; ++hole) {
        tableMgr->ClearChip(hole, 0, myPlayerIndex, myPlayerIndex, false);
        betMoneys[hole] = 0;
    }
    BettingMoney(0, true);
    if (!gameUI) return;
    for (const Handle<Node>& button : {gameUI->butClearBet, gameUI->butDeal, gameUI->warningButGlow,
                                       gameUI->butRebetl2, gameUI->butRebetX2, gameUI->butMaxBet})
        button->SetActive(false);
    if (GetPlayerCount() > 1 && gameUI) gameUI->OpenEmoticonBJ(true);
}

// Forgets the amount on one spot but leaves its chips lying; BettingCancle removes those before
// calling this.
void BlackJackGameController::ClearBet(int betIndex) {
    if (betIndex < 0 || betIndex >= kHoles) return;
    betMoneys[betIndex] = 0;
    if (gameUI) {
        gameUI->BetMaxActive(betIndex, false);
        gameUI->BetLimitActive(betIndex, false);
    }
    BettingMoney(betMoneys[0] + betMoneys[1] + betMoneys[2], true);
    if (!gameUI) return;
    // Deal and clear make sense only while some spot is filled, so they go off with the last bet.
    if (!IsBetReserve()) {
        gameUI->butClearBet->SetActive(false);
        gameUI->butDeal->SetActive(false);
        gameUI->warningButGlow->SetActive(false);
        if (GetPlayerCount() > 1 && gameUI) gameUI->OpenEmoticonBJ(true);
    }
    gameUI->butRebetl2->SetActive(IsBetDivision());
    const bool multiple = IsBetMultiple();
    gameUI->butRebetX2->SetActive(multiple);
    if (IsBetReserve()) gameUI->butMaxBet->SetActive(!multiple && IsBetMax());
}

void BlackJackGameController::BettingCancle(int holeIndex) {
    if (holeIndex < 0 || holeIndex >= kHoles) return;
    tableMgr->ClearChip(holeIndex, 0, myPlayerIndex, myPlayerIndex, false);
    ClearBet(holeIndex);
    if (!gameUI) return;
    gameUI->AmountBetLabelActive(holeIndex, false);
    BigInteger others;
    // The player's own chips were removed above, which leaves the other bettors' stakes for this
    // label.
    for (int bettor = 0; bettor < kHoles; ++bettor)
        others += tableMgr->GetBettingSum(holeIndex, bettor, myPlayerIndex, 0, false);
    gameUI->SetAmountBetOther(holeIndex, others);
}

void BlackJackGameController::StartGame() {
    if (topBar && topBar->ExpIncreasingState()) topBar->SkipExpIncreaseAnimation(true);
    std::vector<BIGINTEGER_INFO> bets;
    // Empty spots are sent too, as "0", so the server gets an entry for each hole.
    for (uint8_t hole = 0; hole < kHoles; ++hole) bets.push_back({hole, betMoneys[hole].ToString()});
    if (gameUI) {
        for (int hole = 0; hole < kHoles; ++hole) gameUI->AmountCancleButActive(hole, false);
    }
    GameServer::instance()->Send(
        New<BettingBJRoomReq>(std::move(bets), DB::Account().balance.value().ToString()));
    // The player's own bet is not yet in bettingPlayerCount, hence the 1. Among three players with
    // one bet announced, 2 is below 3 and the wait notice opens; with two announced it does not.
    if (bettingPlayerCount + 1 < GetPlayerCount() && gameUI) gameUI->PleaseWaitOpen();
    if (gameUI) gameUI->AnotherActive(false);
    isBetAck = false;
    isDealAwaited = true;
    ChangedState(eBlackJackState::Wait, 0);
    if (GetPlayerCount() > 1 && gameUI) gameUI->OpenEmoticonBJ(true);
}

// The argument is ignored and the balance is read from the account. totalMoney is rebuilt from it
// plus the three stakes, so repeated calls do not add up.
void BlackJackGameController::UpdateBalance(const BigInteger& /*value*/) {
    totalMoney = DB::Account().balance.value() + betMoneys[0] + betMoneys[1] + betMoneys[2];
    // Chips come from outside the round too (a reward the lobby pays late): the chips they afford take bets.
    if (bet4Chips) bet4Chips->ApplyBtns();
    if (gameState() == eBlackJackState::BettingWait && IsBetReserve()) RefreshBetButtons();
    if (!gameUI) return;
    for (const int hole : HolesOf(DB::Account().usn.value()))
        gameUI->SetPlayerMoney(hole, DB::Account().balance.value());
}

// Brings the table's figures and the top bar up to the account's balance, for example after the
// shop closes.
void BlackJackGameController::CheckReserveToLeave() {
    UpdateBalance(DB::Account().balance.value());
    if (const auto bar = GUIController::instance()->GetWindow<WINDOW_TopBar>(WINDOW_KEY::topbar))
        bar->UpdateChip(DB::Account().balance.value());
}

// Changes totalMoney alone; the next UpdateBalance replaces it with balance plus stakes.
void BlackJackGameController::OnPurchaseFinished(const BigInteger& addValue) {
    totalMoney += addValue;
}

void BlackJackGameController::ClearAll() {
    resultPair.Init();
    evenMoneyInfos.clear();
    // The dealer's cards go too: after an entry in mid-round they would count in the next hand.
    for (int hole = 0; hole <= kDealer; ++hole) tableMgr->ClearAll(hole);
    if (const auto effects = BlackJackParticleEmitter::instance) effects->Clear();
    if (gameUI) {
        // Zero marks a hole nobody plays, and the start cards skip such holes.
        for (auto& info : gameUI->playerInfos) info.COMMANDER_USN = 0;
    }
    bettingPlayerCount = 0;
}
