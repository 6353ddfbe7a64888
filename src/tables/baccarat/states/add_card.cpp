#include "tables/baccarat/states/helpers.h"
#include "tables/baccarat/states/state_base.h"

namespace {

constexpr float kBetweenHands = 0.3f;

}  // namespace

namespace BaccaratStates {

void AddCardState::Start(float playTime) {
    float delay = 0;
    for (size_t i = 0; i < hands.size(); ++i)
        delay = DealToHand(*ct, hands[i], 2, 0.2f, delay + (i > 0 ? kBetweenHands : 0));
    // Both hands take the time they are given and a half second, and whatever a cut card on the way held them
    // up, so that no card is opened still in the shoe; one hand its card's flight and a half second.
    const float heldUp = delay - kBetweenHands * static_cast<float>(hands.size() - 1);
    StateBase::Start(hands.size() > 1 ? playTime + 0.5f + heldUp : delay + 0.15f + 0.5f);
}

void AddCardState::Finish() {
    OpenNextCard(*ct);
}

}  // namespace BaccaratStates
