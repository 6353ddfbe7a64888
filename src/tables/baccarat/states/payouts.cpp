/*
 * Settles the pair bets and later the main bet by moving chips after set delays: lost stakes are
 * swept, then the other players are paid, then stack 0, the player's own. Both `Start` methods
 * ignore their argument and work out the delays themselves, and from these come the length of the
 * state and the moment of the cheer that `PayoutState::Update` plays. After the pairs, `Finish`
 * applies the drawing rules to decide who gets a third card; after the main bet it goes on to
 * clear the table.
 */
#include "platform/core/clock.h"
#include "tables/baccarat/states/helpers.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"

namespace {

// Added to the delay when a losing area holds bets, so that payouts begin after the sweep.
constexpr float kSweep = 0.8f;
constexpr float kOthersPaid = 1.4f;
constexpr float kBonusLater = 1.3f;

// Pays the other players' stacks of an area and gives the time at which the player's own are paid.
float PayOthers(BaccaratGameController& ct, uint8_t area, float delay, bool& isSound) {
    bool paid = false;
    for (const auto& [stack, chips] : ct.bettingChips.at(area)) {
        // Stack 0 is left to the caller, who pays it at the returned time.
        if (stack == 0 || chips.empty()) continue;
        // `std::exchange` clears the flag in the caller too, so one group carries the sound even
        // when two areas are paid.
        ct.AddChipGroup(ct.GetBettingSum(area, stack), area, stack, delay, std::exchange(isSound, false),
                        false);
        paid = true;
    }
    // With a delay of 0.8 the result is 2.2 if another stack was paid and stays 0.8 if none was.
    return paid ? delay + kOthersPaid : delay;
}

}  // namespace

namespace BaccaratStates {

using C = BaccaratGameController;

void PayoutState::Update() {
    StateBase::Update();
    if (!isAmazingSound) return;
    amazingTimer -= Clock::deltaTime();
    // The still figure gives way to the animated one just before the cheer; `activeSelf` keeps the
    // swap from being repeated on the following frames.
    if (amazingTimer < 0.1f && ct->niceNalia && ct->niceNalia->activeSelf()) {
        ct->niceNalia->SetActive(false);
        if (ct->niceNaliaAnim) ct->niceNaliaAnim->SetActive(true);
    }
    if (amazingTimer > 0) return;
    ct->Sound("Amazing");
    isAmazingSound = false;
}

void PayoutState::End() {
    // Undoes the swap from `Update`, so that the next payout starts with the still figure again.
    if (ct->niceNalia) ct->niceNalia->SetActive(true);
    if (ct->niceNaliaAnim) ct->niceNaliaAnim->SetActive(false);
}

void PayoutState::Focus(bool isFocus) {
    if (!isFocus) ct->baccaratGameInfo->Clear();
}

void PairChipCalculateState::Start(float) {
    amazingTimer = 0;
    isAmazingSound = false;
    const bool anyPP = ct->IsBetting(C::PlayerPair), anyBP = ct->IsBetting(C::BankerPair);
    const bool playerPair = IsPair(*ct, C::Player), bankerPair = IsPair(*ct, C::Banker);
    if (!bankerPair) ct->SubChipGroup(C::BankerPair, 0, false);
    if (!playerPair) ct->SubChipGroup(C::PlayerPair, 0, false);
    const float d = (anyBP && !bankerPair) || (anyPP && !playerPair) ? kSweep : 0;

    bool isSound = true;
    float t = d;
    // Both areas are paid side by side from the same delay, so the later end counts and not the
    // sum.
    if (bankerPair && anyBP) t = std::max(t, PayOthers(*ct, C::BankerPair, d, isSound));
    if (playerPair && anyPP) t = std::max(t, PayOthers(*ct, C::PlayerPair, d, isSound));
    amazingTimer = t + 0.5f;

    bool paidOwn = false;
    for (const auto [came, area, bonus] : {std::tuple{bankerPair, C::BankerPair, C::BankerPairBonus},
                                           {playerPair, C::PlayerPair, C::PlayerPairBonus}}) {
        // `at(0)` needs an entry for stack 0 in the area, even when it holds no chips.
        if (!came || ct->bettingChips.at(area).at(0).empty()) continue;
        const BigInteger own = ct->GetBettingSum(area, 0);
        ct->AddChipGroup(own, area, 0, t, true, true);
        ct->AddChipGroup(own, bonus, 0, t + kBonusLater, true, false);
        paidOwn = true;
    }
    if (paidOwn) {
        isAmazingSound = true;
        // If player pair bets lose while others and the player hold the banker pair, d is 0.8 and
        // t is 2.2: the own payout comes at 2.2, the cheer at 2.7, the bonus at 3.5, and the state
        // ends at 5.8.
        StateBase::Start(t + 3.1f + 0.5f);
    } else {
        // With nothing to sweep or pay the time is 0, and the state finishes on its next update.
        StateBase::Start(t > 0 ? t + 0.5f : 0);
    }
}

void PairChipCalculateState::Finish() {
    ShowWinEffect(ct->winEffectPPair, false);
    ShowWinEffect(ct->winEffectBPair, false);
    const int p = ct->GetCardSum(C::Player), b = ct->GetCardSum(C::Banker);
    if (p >= 8 || b >= 8) return ct->ChangedState(GameState::Result, 1.5f);
    if (p <= 5) {
        ct->playerIndex = C::Player;
        ct->squeezeCardIndex = 2;
        // The banker draws on 0 to 2 whatever the player's third card is, so both can be dealt
        // together; from 3 up the player's card has to come first. 5 against 2 deals both, 5
        // against 3 the player's alone.
        if (b <= 2) return ct->ChangedState(GameState::AllAddCard, 1.1f);
        return ct->ChangedState(GameState::PlayerAddCard, 0.65f);
    }
    // The player stands on 6 or 7 here, so 6 against 5 gives the banker a card and 6 against 6
    // goes to the result.
    if (b <= 5) {
        ct->playerIndex = C::Banker;
        ct->squeezeCardIndex = 2;
        return ct->ChangedState(GameState::BankerAddCard, 0.65f);
    }
    ct->ChangedState(GameState::Result, 1.5f);
}

void ChipCalculateState::Start(float) {
    amazingTimer = 0;
    isAmazingSound = false;
    if (ct->isRebet) {
        if (ct->isFocus) {
            ct->playerBet = ct->bankerBet = ct->tieBet = ct->PPairBet = ct->BPairBet = 0;
            ct->playerResult = ct->bankerResult = ct->tieResult = ct->PPairResult = ct->BPairResult = 0;
            ct->isPlayerWinBonus = false;
        } else {
            ct->isResultConfirm = true;
        }
    }
    const bool anyTie = ct->IsBetting(C::Tie), anyPlayer = ct->IsBetting(C::Player),
               anyBanker = ct->IsBetting(C::Banker);
    const int p = ct->GetCardSum(C::Player), b = ct->GetCardSum(C::Banker);
    uint8_t area = C::Tie, bonus = C::TieBonus;
    float d = 0;
    if (p == b) {
        // Equal totals give the player and banker stakes back, as `ResultState` counted them; the
        // flag is true for this case and false for lost stakes.
        ct->SubChipGroup(C::Banker, 0, true);
        ct->SubChipGroup(C::Player, 0, true);
        d = anyPlayer || anyBanker ? kSweep : 0;
    } else if (p > b) {
        ct->SubChipGroup(C::Banker, 0, false);
        ct->SubChipGroup(C::Tie, 0, false);
        d = anyTie || anyBanker ? kSweep : 0;
        area = C::Player;
        bonus = C::PlayerBonus;
    } else {
        ct->SubChipGroup(C::Player, 0, false);
        ct->SubChipGroup(C::Tie, 0, false);
        d = anyTie || anyPlayer ? kSweep : 0;
        area = C::Banker;
        bonus = C::BankerBonus;
    }
    bool isSound = true;
    const float t = PayOthers(*ct, area, d, isSound);
    amazingTimer = t + 0.5f;

    // `amazingTimer` is already set, but `Update` ignores it while `isAmazingSound` is false.
    if (ct->bettingChips.at(area).at(0).empty()) return StateBase::Start(t);
    const BigInteger own = ct->GetBettingSum(area, 0);
    // A player win on a total other than 1 is paid in one group without a cheer; the other
    // outcomes go on to the payout and bonus below.
    if (area == C::Player && p != 1) {
        ct->AddChipGroup(own, C::Player, 0, t, true, false);
        return StateBase::Start(t + 1.1f);
    }
    ct->AddChipGroup(own, area, 0, t, true, true);
    ct->AddChipGroup(own, bonus, 0, t + kBonusLater, true, false);
    isAmazingSound = true;
    StateBase::Start(t + 3.1f);
}

void ChipCalculateState::Finish() {
    ShowWinEffect(ct->winEffectPlayer, false);
    ShowWinEffect(ct->winEffectBanker, false);
    ShowWinEffect(ct->winEffectTie, false);
    ct->ChangedState(GameState::ClearTable, 0);
}

}  // namespace BaccaratStates
