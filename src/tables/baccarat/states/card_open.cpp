/*
 * Turns the revealed card face up, announces the totals and chooses what follows. playerIndex and
 * squeezeCardIndex together mark the card being opened; NextCardDecision moves that mark on and
 * then opens a card, has one dealt or goes to a result.
 */
#include "tables/baccarat/states/helpers.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"

namespace BaccaratStates {

// The total is announced after every revealed card.
void AnnounceTotal(BaccaratGameController& ct) {
    if (ct.isFocus) {
        ct.baccaratGameInfo->PlayerCardNumber(ct.GetCardSum(BaccaratGameController::Player));
        ct.baccaratGameInfo->BankerCardNumber(ct.GetCardSum(BaccaratGameController::Banker));
    }
    ct.AnnounceCardTotal();
}

void CardOpenState::Start(float playTime) {
    StateBase::Start(playTime);
    if (const Handle<BaccaratCard> card = RevealedCard(*ct)) {
        const Handle<Node> at = card->node();
        at->SetActive(true);
        // The half turn is added to the card's present rotation, so doing it twice would turn the
        // card back.
        at->set_rotation(at->rotation() * Quaternion::AngleAxis(180, {1, 0, 0}));
        card->isOpen = true;
    }
    AnnounceTotal(*ct);
    if (ct->openCardAnim) ct->openCardAnim->node()->SetActive(false);
}

void CardOpenState::Finish() {
    NextCardDecision(*ct);
}

void NextCardDecision(BaccaratGameController& ct) {
    using C = BaccaratGameController;
    using S = C::GameState;
    if (ct.cardCamera) {
        ct.cardCamera->node()->set_position(ct.startSqueezeCameraPos);
        ct.cardCamera->node()->set_rotation(ct.betCameraRot);
    }
    // The first round runs from Player 0 to Banker 1 and on to ResultPair. A third card runs from
    // Player 2 to Banker 2 if the banker draws; otherwise, and after Banker 2, the game goes to
    // Result.
    if (ct.playerIndex == C::Player && ct.squeezeCardIndex == 0) {
        ct.playerIndex = C::Banker;
        ct.squeezeCardIndex = 1;
        return OpenNextCard(ct);
    }
    if (ct.playerIndex == C::Banker && ct.squeezeCardIndex == 1) return ct.ChangedState(S::ResultPair, 1);
    if (ct.playerIndex == C::Player && ct.squeezeCardIndex == 2 && ct.BankerDraws()) {
        ct.playerIndex = C::Banker;
        ct.squeezeCardIndex = 2;
        // A number of -1 means that the banker's third card is not there yet, so it is dealt
        // before it can be opened.
        if (ct.GetCardNumber(C::Banker, 2) == -1) return ct.ChangedState(S::BankerAddCard, 0.65f);
        return OpenNextCard(ct);
    }
    ct.ChangedState(S::Result, 1.5f);
}

}  // namespace BaccaratStates
