/*
 * Brings the next card from the table to the squeeze point and replaces it there with the animated
 * card and hands. `Start` lays out the flight, and `Update` moves the camera and makes the swap on
 * its own progress counters. `Finish` makes sure the swap has happened and chooses between
 * squeezing by hand and the automatic one. `RevealedCard` and `ShowCardCamera` also serve the
 * state that ends the squeeze.
 */
#include "model/db/game.h"
#include "platform/core/clock.h"
#include "tables/baccarat/baccarat_tutorial.h"
#include "tables/baccarat/states/helpers.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/table_manager.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"

namespace {

// The pose at which the hand animation stops as well: (`kHandEnd` - 1) * 0.5 = 0.3625 * 0.5 =
// 0.18125. The three constants have to change together with that factor.
constexpr float kSqueezeStartUnderHand = 0.18125f;
constexpr float kCardLanded = 0.94f;
constexpr float kHandEnd = 1.3625f;

Vector3 SqueezeLerp(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

namespace BaccaratStates {

Handle<BaccaratCard> RevealedCard(const BaccaratGameController& ct) {
    const auto& cards = ct.playCards.at(ct.playerIndex);
    // Null both for an index past the dealt cards and for an empty slot, so callers have to test
    // the result.
    return ct.squeezeCardIndex < cards.size() ? cards[ct.squeezeCardIndex] : nullptr;
}

void ShowCardCamera(BaccaratGameController& ct, bool isShown) {
    if (ct.cardCamera) ct.cardCamera->node()->SetActive(isShown);
}

void SqueezeStartState::Start(float playTime) {
    StateBase::Start(playTime);
    if (!DB::Game().isTutorialEnter.value()) ct->tableMgr->CloseWindowsOverRoom();
    if (ct->isFocus) {
        ShowCardCamera(*ct, ct->IsSqueeze());
        ct->baccaratGameInfo->SqueezeScene(ct->IsSqueeze(), false);
        if (const auto tutorial = BaccaratTutorial::instance(); tutorial->IsPlaying()) tutorial->NextStep();
    }
    ct->baccaratUI->SetGameState(WINDOW_BaccaratUI::BACCARAT_TABLE_GAME_STATE::SQUEEZE_START,
                                 static_cast<WINDOW_BaccaratUI::BACCARAT_TABLE_INFO_NUM>(ct->tableIndex),
                                 false, true);
    isHandActive = false;
    cameraProgress = 0;
    cardProgress = 0;

    const Handle<BaccaratCard> card = RevealedCard(*ct);
    if (!card) return;
    const Handle<Node> s = ct->squeezePoint;
    const Vector3 c = card->node()->position();
    Vector3 d = c - s->position();
    // A card that already lies on the point has no direction; the zero vector avoids a division by
    // zero length.
    d = d.length() < 1e-5f ? Vector3() : d.normalized();
    // The horizontal part points back to the card, while the height comes from the squeeze point,
    // so the card sinks as it nears. For a point at height 1 the keys of the first two cards lie
    // at 1.2, 1.05, 1.015 and 1.
    const Vector3 v{d.x, s->position().y, d.z};
    card->AddPosition(c + Vector3{0, 0.1f, 0.1f}, 0.35f);
    // A third card takes the point's rotation at once and from a shorter distance; the first two
    // turn in through 70 and 35 degrees.
    if (ct->squeezeCardIndex == 2) {
        card->AddPosition(s->position() + v * 0.1f, 0.15f);
        card->AddPosAndRot(s->position() + v * 0.025f, s->rotation(), 0.1f);
        card->AddPosAndRot(s->position() + v * 0.0075f, s->rotation(), 0.05f);
    } else {
        card->AddPosition(s->position() + v * 0.2f, 0.15f);
        card->AddPosAndRot(s->position() + v * 0.05f, s->rotation() * Quaternion::AngleAxis(70, {0, 1, 0}),
                           0.1f);
        card->AddPosAndRot(s->position() + v * 0.015f, s->rotation() * Quaternion::AngleAxis(35, {0, 1, 0}),
                           0.05f);
    }
    card->AddPosAndRot(s->position(), s->rotation(), 0.05f);
    const Handle<BaccaratGameController> table = ct;
    card->AddCallbackEvent(0.35f, {table.get(), [table](std::string) { table->Sound("SFXCardsLetterMix1"); }},
                           "");
    card->AddCallbackEvent(0.5f, {table.get(), [table](std::string) { table->Sound("SFXSqland"); }}, "");
    card->Play(0);
    const Handle<Node> mark =
        ct->playerIndex == BaccaratGameController::Player ? ct->effectPlayerMark : ct->effectBankerMark;
    if (mark) mark->SetActive(true);
    ct->squeezeType = 0;
}

void SqueezeStartState::Update() {
    StateBase::Update();
    cameraProgress += Clock::deltaTime() * 1.25f;
    // The cap freezes the hand in its final pose if the state lasts longer.
    cardProgress = std::min(cardProgress + Clock::deltaTime(), kHandEnd);
    if (!isHandActive && cardProgress >= kCardLanded) {
        isHandActive = true;
        if (ct->handAnimB) ct->handAnimB->node()->SetActive(true);
        if (ct->squeezeCardAnimB) {
            ct->squeezeCardAnimB->node()->SetActive(true);
            ct->squeezeCardAnimB->Play("ABaccaratCardB", kSqueezeStartUnderHand);
        }
        if (const Handle<BaccaratCard> card = RevealedCard(*ct)) card->node()->SetActive(false);
        if (ct->isFocus) ct->ChangeSqueezeCardMat();
    }
    // The pose is set anew on each update from the progress, so 1.2 seconds gives 0.1.
    if (cardProgress >= 1 && ct->handAnimB) ct->handAnimB->Play("ABaccaratHandB", (cardProgress - 1) * 0.5f);
    if (ct->cardCamera) {
        const Handle<Node> camera = ct->cardCamera->node();
        // The progress is not capped and passes 1 after 0.8 seconds; the clamp in `SqueezeLerp`
        // holds the camera at its end.
        camera->set_position(SqueezeLerp(ct->startSqueezeCameraPos, ct->squeezeCameraPos, cameraProgress));
        camera->set_rotation(Quaternion::Lerp(ct->betCameraRot, ct->squeezeCameraRot, cameraProgress));
    }
}

void SqueezeStartState::Finish() {
    // Repeats the swap from `Update`, for a state whose time runs out before `kCardLanded`.
    if (ct->squeezeCardAnimB) {
        ct->squeezeCardAnimB->node()->SetActive(true);
        ct->squeezeCardAnimB->Play("ABaccaratCardB", kSqueezeStartUnderHand);
    }
    if (const Handle<BaccaratCard> card = RevealedCard(*ct)) {
        card->node()->SetActive(false);
        card->Finish();
    }
    if (ct->IsSqueeze()) {
        ct->ChangedState(GameState::CardSqueeze, 12);
    } else {
        ct->ChangedState(GameState::AutoCardSquuze, 0);
    }
}

void SqueezeStartState::Focus(bool isFocus) {
    if (isFocus) {
        ShowCardCamera(*ct, ct->IsSqueeze());
        ct->baccaratGameInfo->SqueezeScene(ct->IsSqueeze(), false);
    } else {
        ShowCardCamera(*ct, false);
        ct->baccaratGameInfo->SqueezeScene(false, false);
    }
    // Until the hands are up, the info window is cleared even on gaining focus.
    if (!isFocus || !isHandActive) ct->baccaratGameInfo->Clear();
}

}  // namespace BaccaratStates
