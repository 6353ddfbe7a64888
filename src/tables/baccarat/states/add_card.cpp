#include "tables/baccarat/states/state_base.h"

namespace {

constexpr float kCutCardDelay = 2.6f;
constexpr float kBetweenHands = 0.3f;

}  // namespace

void AddCardState::Start(float playTime) {
    using C = BaccaratGameController;
    float delay = 0;
    for (size_t i = 0; i < hands.size(); ++i) {
        const uint8_t hand = hands[i];
        if (i > 0) delay += kBetweenHands;
        while (ct->currCardIndex < ct->playCardInfo.size()) {
            const int32_t code = ct->playCardInfo[ct->currCardIndex++];
            const Handle<BaccaratCard> card = ct->DealFromShoe(code);
            if (!card) break;
            if (code == C::kCutCard) {
                ShowCutCard(*ct, card, delay);
                delay += kCutCardDelay;
                continue;
            }
            card->target = hand;
            const Handle<Node> point = ct->playCardPoints.at(hand).at(2);
            card->AddPosAndRot(point->position(), point->rotation(), 0.2f);
            card->AddCallbackEvent(
                0.05f, {ct.get(), [table = ct](std::string) { table->Sound("SFXCardsLetterMix1"); }}, "");
            card->Play(delay);
            ct->playCards[hand].push_back(card);
            break;
        }
    }
    // Both hands take the time they are given and a half second; one hand its card's flight and a half
    // second.
    StateBase::Start(hands.size() > 1 ? playTime + 0.5f : delay + 0.15f + 0.5f);
}

void AddCardState::Finish() {
    OpenNextCard(*ct);
}
