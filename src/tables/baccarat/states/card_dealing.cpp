/*
 * Deals the first four cards and shows the cut card if it turns up among them. Start queues all
 * flights at once, and DealToHand passes a running delay from card to card, so a cut card holds up
 * those after it. The state's length is taken from the same delay.
 */
#include "tables/baccarat/states/helpers.h"
#include "tables/baccarat/states/state_base.h"

namespace {

constexpr float kCardGap = 0.3f;
constexpr float kCutCardDelay = 2.6f;

}  // namespace

namespace BaccaratStates {

// The cut card shows at the indicator, tells the table that this is the shoe's last game, and drops into the
// basket.
void ShowCutCard(BaccaratGameController& ct, Handle<BaccaratCard> card, float delay) {
    card->isDelete = true;
    card->target = BaccaratGameController::Player;
    const Handle<Node> indicator = ct.indicatorPoint;
    // The stages last 0.15, 2 and 0.15 s, so the notice that ends at 2.15 s goes as the card
    // leaves the indicator. The 2.3 s in all fit within kCutCardDelay.
    card->AddPosAndRot(indicator->position(), indicator->rotation(), 0.15f);
    card->AddPosAndRot(indicator->position(), indicator->rotation(), 2);
    card->AddPosAndRot(ct.basketCardPoint->position(), indicator->rotation(), 0.15f);
    // The callbacks run after this function has returned, so they hold a handle and not the
    // reference.
    const Handle<BaccaratGameController> table(&ct);
    card->AddCallbackEvent(0.15f, {table.get(), [table](std::string) { table->Sound("LastRound"); }}, "");
    card->AddCallbackEvent(0.15f, {table.get(), &BaccaratGameController::LastRound}, "1");
    card->AddCallbackEvent(2.15f, {table.get(), &BaccaratGameController::LastRound}, "0");
    card->Play(delay);
}

float DealToHand(BaccaratGameController& ct, uint8_t hand, int slot, float seconds, float delay) {
    // Goes round again only after a cut card. When the sequence is used up, the delay comes back
    // as it stands and the hand gets no card.
    while (ct.currCardIndex < ct.playCardInfo.size()) {
        const int32_t code = ct.playCardInfo[ct.currCardIndex++];
        const Handle<BaccaratCard> card = ct.DealFromShoe(code);
        if (!card) break;
        if (code == BaccaratGameController::kCutCard) {
            ShowCutCard(ct, card, delay);
            delay += kCutCardDelay;
            continue;
        }
        card->target = hand;
        const Handle<Node> point = ct.playCardPoints.at(hand).at(slot);
        card->AddPosAndRot(point->position(), point->rotation(), seconds);
        const Handle<BaccaratGameController> table(&ct);
        card->AddCallbackEvent(
            0.05f, {table.get(), [table](std::string) { table->Sound("SFXCardsLetterMix1"); }}, "");
        card->Play(delay);
        ct.playCards[hand].push_back(card);
        break;
    }
    return delay;
}

void CardDealingState::Start(float) {
    using C = BaccaratGameController;
    constexpr std::array<std::pair<uint8_t, int>, 4> kSlots{
        {{C::Player, 0}, {C::Banker, 0}, {C::Player, 1}, {C::Banker, 1}}};
    float delay = 0;
    // Without a cut card the flights start at 0, 0.3, 0.6 and 0.9 s and the state lasts 1.5 s; a
    // cut card adds 2.6.
    for (const auto [hand, slot] : kSlots) delay = DealToHand(*ct, hand, slot, 0.15f, delay) + kCardGap;
    StateBase::Start(delay + kCardGap);
}

void CardDealingState::Finish() {
    ct->ChangedState(GameState::StartCardOpen, 1.5f);
}

}  // namespace BaccaratStates
