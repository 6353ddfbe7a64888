/*
 * Turns up the first card of each hand and then shows the totals. It opens the player's slot 1 and
 * the banker's slot 0, which leaves one card per hand for `OpenNextCard` to send on, either to the
 * squeeze or to the automatic opening. The score board waits for the turn to end and for the table
 * to have focus.
 */
#include "platform/core/clock.h"
#include "tables/baccarat/states/helpers.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"

namespace {

// The length of the turn in `TurnFaceUp`, four keys of 0.1 seconds.
constexpr float kScoreBoardAfter = 0.4f;

}  // namespace

namespace BaccaratStates {

// Four keys of 0.1 s that lift the card, turn it over about its own x axis and lay it down again.
void TurnFaceUp(BaccaratGameController& ct, Handle<BaccaratCard> card) {
    const Handle<Node> at = card->node();
    const Vector3 p = at->position();
    const Quaternion r = at->rotation();
    constexpr std::array<std::pair<float, float>, 4> kKeys{
        {{0.1f, -45}, {0.12f, -90}, {0.1f, -135}, {0, -180}}};
    // The keys start from the pose read above, so the card ends exactly where it lay, turned by
    // 180 degrees.
    for (const auto [lift, angle] : kKeys)
        card->AddPosAndRot(p + Vector3{0, lift, 0}, r * Quaternion::AngleAxis(angle, {1, 0, 0}), 0.1f);
    const Handle<BaccaratGameController> table(&ct);
    card->AddCallbackEvent(0, {table.get(), [table](std::string) { table->Sound("SFXCardsFold"); }}, "");
    card->Play(0);
    // Set at once and not at the end of the turn, so code that tests it sees an open card while it
    // is still moving.
    card->isOpen = true;
}

void StartCardOpenState::Start(float playTime) {
    StateBase::Start(playTime);
    startTime = 0;
    isScoreBoard = false;
    using C = BaccaratGameController;
    for (const auto [hand, slot] : {std::pair{C::Player, 1}, {C::Banker, 0}}) {
        const auto& cards = ct->playCards.at(hand);
        // A hand that is too short or has an empty slot is passed over.
        if (slot < std::ssize(cards) && cards[slot]) TurnFaceUp(*ct, cards[slot]);
    }
}

void StartCardOpenState::Update() {
    StateBase::Update();
    startTime += Clock::deltaTime();
    // Without focus the flag stays false, so the board appears on the first update after focus
    // returns.
    if (!isScoreBoard && startTime > kScoreBoardAfter && ct->isFocus) {
        ct->baccaratGameInfo->ScoreBoard(true, true);
        ct->baccaratGameInfo->PlayerCardNumber(ct->GetCardSum(BaccaratGameController::Player));
        ct->baccaratGameInfo->BankerCardNumber(ct->GetCardSum(BaccaratGameController::Banker));
        isScoreBoard = true;
    }
}

void StartCardOpenState::Finish() {
    OpenNextCard(*ct);
}

void StartCardOpenState::Focus(bool isFocus) {
    if (!isFocus) return ct->baccaratGameInfo->ScoreBoard(false, false);
    // Restores a board that was already shown; before that, `Update` is left to bring it up.
    if (isScoreBoard) {
        ct->baccaratGameInfo->ScoreBoard(true, false);
        ct->baccaratGameInfo->PlayerCardNumber(ct->GetCardSum(BaccaratGameController::Player));
        ct->baccaratGameInfo->BankerCardNumber(ct->GetCardSum(BaccaratGameController::Banker));
    }
}

void OpenNextCard(BaccaratGameController& ct) {
    if (ct.IsSqueeze()) {
        // Long enough for the hand movement of `SqueezeStartState`, which ends at 1.3625 seconds.
        ct.ChangedState(BaccaratGameController::GameState::SqueezeStart, 1.5f);
    } else {
        ct.ChangedState(BaccaratGameController::GameState::AutoCardOpen, 3);
    }
}

}  // namespace BaccaratStates
