/*
 * Carries out the player's presses during the lesson. Each handler does the table's part of the
 * action, by changing bets or flags or by queueing an acknowledgement, and then calls NextState,
 * whose step queues what follows. That order counts: NextState can run through several steps
 * before it returns. Betting in the second round and insurance stay on their step until the last
 * press needed.
 */
#include "framework/utils/scene_tree.h"
#include "platform/scene/box_collider.h"
#include "platform/widgets/ux_button_color.h"
#include "tables/blackjack/betting_4chips.h"
#include "tables/blackjack/betting_area.h"
#include "tables/blackjack/game_controller.h"
#include "tables/blackjack/sound_players.h"
#include "tables/blackjack/states/state_base.h"
#include "tables/blackjack/tutorial.h"
#include "tables/blackjack/window_game_ui.h"
#include "ui/windows/window_tooltip_controller.h"

// What the table's buttons do while the tutorial runs.

void BlackJackTutorial2::DragStart1() {
    // The index into selectedMoneys is the chip's number: 1 here, 2 in DragStart2.
    if (_BJSelectedChip) _BJSelectedChip->SetSelectedMoney(_BJSelectedChip->selectedMoneys.at(1), true);
    NextState();
}

void BlackJackTutorial2::DragStart2() {
    if (_BJSelectedChip) _BJSelectedChip->SetSelectedMoney(_BJSelectedChip->selectedMoneys.at(2), true);
    NextState();
}

void BlackJackTutorial2::BettingReq(int index) {
    if (!_BJController || !_BJSelectedChip || index < 0 || index > 2) return;
    auto& betting =
        static_cast<BlackJackStates::BettingWaitState&>(_BJController->State(eBlackJackState::BettingWait));
    // The cast is unchecked: the object held for BettingWait must be a BettingWaitState.
    betting.BettingReq(index, true, _BJSelectedChip->SelectedMoney);
    if (BettingCheck()) return NextState();
    BettingChipDisable();
}

bool BlackJackTutorial2::BettingCheck() {
    // One bet is enough in the first round. In the second all three holes need one, so two filled
    // holes still give false.
    if (curGameCount == 1) return true;
    bool isAll = true;
    // The loop does not stop at an empty hole, since a later one may have its bet and still need
    // its ring removed and its spot shown.
    for (int h = 0; h < 3; ++h) {
        if (_BJController->betMoneys[h].isZero()) {
            isAll = false;
            continue;
        }
        if (_tooltipController) _tooltipController->ToolTipButtonRemove(h);
        Utils::SetActiveIfAny(h == myPlayerIndex ? _BJBetArea->betArea[h] : _BJBetArea->sideBetArea[h], true);
    }
    return isAll;
}

void BlackJackTutorial2::BettingChipDisable() {
    for (const Handle<Node>& chip : _uiBtnChip) {
        if (const auto button = chip ? chip->GetComponent<UxButtonColor>() : nullptr)
            button->set_isEnabled(false);
    }
    EnableChip(curGameCount == 1 ? 1 : 2);
}

void BlackJackTutorial2::Deal() {
    if (_BJController->GetPlayerCount() > 2) _Window_GameUI->PleaseWaitOpen();
    // The table leaves betting before NextState queues the bets and the cards.
    _BJController->ChangedState(eBlackJackState::Wait, 0);
    NextState();
}

void BlackJackTutorial2::Hit() {
    if (!IsTableIn(static_cast<int>(eBlackJackState::PlayWait))) return;
    // The acknowledgement is queued first; NextState then adds the card and the result behind it.
    PlaySelectBJRoomAck();
    NextState();
    if (const auto sounds = BlackJackSoundPlayers::instance) sounds->ButtonClick();
}

void BlackJackTutorial2::Stand() {
    if (!IsTableIn(static_cast<int>(eBlackJackState::PlayWait))) return;
    PlaySelectBJRoomAck();
    if (const auto sounds = BlackJackSoundPlayers::instance) sounds->ButtonClick();
    _BJController->isStandRequest = true;
    NextState();
}

void BlackJackTutorial2::DoubleDown() {
    if (const auto sounds = BlackJackSoundPlayers::instance) sounds->ButtonClick();
    if (!IsTableIn(static_cast<int>(eBlackJackState::PlayWait)) || _BJController->isDoubleDownRequest) return;
    PlaySelectBJRoomAck();
    // The flag makes a second press return early, so the stake is not doubled twice.
    _BJController->isDoubleDownRequest = true;
    NextState();
}

void BlackJackTutorial2::RebetX2() {
    BigInteger total;
    for (int h = 0; h < 3; ++h) {
        // Doubles in place through the reference: 1,000 on each of three holes becomes 2,000 each,
        // and total 6,000. An empty hole stays at zero and lays no chips.
        BigInteger& bet = _BJController->betMoneys[h];
        bet = bet * 2;
        total += bet;
        if (bet.sign() > 0)
            _BJController->Betting(h, 0, myPlayerIndex, bet, false, false, false, 0, false, false);
    }
    _BJController->BettingMoney(total, true);
    _Window_GameUI->DealActive(true);
    _Window_GameUI->ClearBetActive(true);
    _Window_GameUI->RebetX2Active(_BJController->IsBetMultiple());
    _Window_GameUI->Rebetl2Active(_BJController->IsBetDivision());
    NextState();
}

void BlackJackTutorial2::MyClearBet() {
    // The hint gives the real clear button back as it ends: it ends first, so that the clear hides the button
    // with the bets.
    if (_tooltipController) _tooltipController->TooltipClose();
    _BJController->MyClearBet();
    NextState();
}

void BlackJackTutorial2::InsuranceClick(int index) {
    if (index < 0 || index > 2) return;
    Utils::SetActiveIfAny(_Window_GameUI->playerInfos[index].butInsurance, false);
    InsuranceOK(index);
}

void BlackJackTutorial2::InsuranceOK(int playerIndex) {
    if (const Handle<Node> button = _Window_GameUI->playerInfos.at(playerIndex).butInsurance) {
        if (const auto color = button->GetComponent<UxButtonColor>()) color->set_isEnabled(false);
    }
    // The count is compared before it drops. From 2, the first press leaves 1 and stays here; the
    // second finds 1 and goes on.
    if (_BJController->insuranceCount-- == 1) return NextState();
    _Window_GameUI->SkipActive(false);
    _Window_GameUI->DoneActive(true);
    if (_tooltipController) _tooltipController->ToolTipButtonRemove(playerIndex);
}
