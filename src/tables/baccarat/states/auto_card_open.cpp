/*
 * Reveals one card without a squeeze: Start hides the table card and puts an animated one in its
 * place, Update steps that animation by hand from 0.18 to 1, and the change to CardOpen follows.
 * Focus swaps the two when the table gains or loses the view.
 */
#include "platform/core/clock.h"
#include "tables/baccarat/states/helpers.h"
#include "tables/baccarat/states/state_base.h"

namespace BaccaratStates {

void AutoCardOpenState::PlaceOpening(Handle<Node> at) {
    if (!ct->openCardAnim) return;
    const Handle<Node> opening = ct->openCardAnim->node();
    if (const Handle<Node> parent = opening->parent()) {
        parent->set_position(at->position());
        parent->set_rotation(Quaternion::Euler({0, ct->squeezeCardIndex == 2 ? 0.0f : -90.0f, 0}));
    }
    opening->SetActive(true);
}

void AutoCardOpenState::Start(float playTime) {
    StateBase::Start(playTime);
    startFrame = 0.18f;
    const Handle<BaccaratCard> card = RevealedCard(*ct);
    if (!card) return;
    card->node()->SetActive(false);
    // An index of 9 to 11 takes the faster clip: the remaining 0.82 lasts about 1.6 s at speed
    // 0.5, against 2.5 s at 0.33.
    const bool isFace = card->cardIndex >= 9 && card->cardIndex <= 11;
    animName = isFace ? "baccarat_card_ani-C" : "baccarat_card_ani_D";
    speed = isFace ? 0.5f : 0.33f;
    PlaceOpening(card->node());
    if (ct->isFocus) ct->ChangeSqueezeCardMat();
}

void AutoCardOpenState::Update() {
    StateBase::Update();
    // The name is cleared when the clip ends, so CardOpen is asked for once per card.
    if (animName.empty()) return;
    startFrame += Clock::deltaTime() * speed;
    if (startFrame < 1) {
        if (ct->openCardAnim) ct->openCardAnim->Play(animName, startFrame);
        return;
    }
    animName.clear();
    ct->ChangedState(GameState::CardOpen, 1.2f);
    ct->Sound("SFXSqland");
}

void AutoCardOpenState::Focus(bool isFocus) {
    const Handle<BaccaratCard> card = RevealedCard(*ct);
    if (!card) return;
    if (isFocus) {
        ct->ChangeSqueezeCardMat();
        card->node()->SetActive(false);
        PlaceOpening(card->node());
    } else {
        card->node()->SetActive(true);
        if (ct->openCardAnim) ct->openCardAnim->node()->SetActive(false);
    }
}

}  // namespace BaccaratStates
