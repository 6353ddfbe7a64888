#pragma once

#include <cstdint>

#include "tables/baccarat/game_controller.h"

class GOAnimation;

// What several states of a table do alike.
namespace BaccaratStates {

// Shared by the states that reveal a card: what comes after it.
void NextCardDecision(BaccaratGameController& ct);
// The opening due next: squeezed when the player has chips on its hand.
void OpenNextCard(BaccaratGameController& ct);
// The win mark's turn, over and back.
void TurnMark(Handle<GOAnimation> mark, Handle<Node> anchor, float direction, float delay);
// Card moves that several states share.
void ShowCutCard(BaccaratGameController& ct, Handle<BaccaratCard> card, float delay);
void TurnFaceUp(BaccaratGameController& ct, Handle<BaccaratCard> card);
// Deals the next card of the sequence to a hand's slot after the delay, showing any cut card before it; gives
// the delay that the card started after.
float DealToHand(BaccaratGameController& ct, uint8_t hand, int slot, float seconds, float delay);
// The card of the player's hand that is being revealed; none past its cards.
Handle<BaccaratCard> RevealedCard(const BaccaratGameController& ct);
// The camera over the squeezed card.
void ShowCardCamera(BaccaratGameController& ct, bool isShown);
// The totals of both hands, announced after every revealed card.
void AnnounceTotal(BaccaratGameController& ct);
// Whether a hand's first two cards are of one rank.
bool IsPair(const BaccaratGameController& ct, uint8_t hand);
void ShowWinEffect(Handle<Node> effect, bool isShown);

}  // namespace BaccaratStates
