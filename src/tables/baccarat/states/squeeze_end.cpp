/*
 * Takes a squeezed card from the squeeze view back to its place on the table and announces the new
 * total. `Start` hides the squeeze props, marks the card as open, and builds a throw whose speed,
 * height and spin depend on `Flies`. `Update` waits for the landing before the total is called,
 * and `Finish` hands over to `NextCardDecision`.
 */
#include "platform/core/clock.h"
#include "tables/baccarat/states/helpers.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"

namespace {

// Whether the revealed card decides enough to be thrown down with a flourish.
bool Flies(const BaccaratGameController& ct) {
    const int p = ct.GetCardSum(BaccaratGameController::Player);
    const int b = ct.GetCardSum(BaccaratGameController::Banker);
    const bool isPlayer = ct.playerIndex == BaccaratGameController::Player;
    // Index 0 flies for the player above 6, and index 1 for a banker who leads with at least 5: 5
    // against 4 flies, 4 against 3 does not. A third card flies when its hand leads or has more
    // than 6, so a banker's 7 flies even against 8.
    switch (ct.squeezeCardIndex) {
        case 0: return isPlayer && p > 6;
        case 1: return !isPlayer && p < b && b > 4;
        default: return isPlayer ? b < p || p > 6 : p < b || b > 6;
    }
}

}  // namespace

namespace BaccaratStates {

void SqueezeEndState::Start(float playTime) {
    StateBase::Start(playTime);
    isSoundTimer = false;
    ct->baccaratUI->SetGameState(WINDOW_BaccaratUI::BACCARAT_TABLE_GAME_STATE::SQUEEZE_END,
                                 static_cast<WINDOW_BaccaratUI::BACCARAT_TABLE_INFO_NUM>(ct->tableIndex),
                                 false, true);
    for (const Handle<Animator>& shown :
         {ct->squeezeCardAnimA, ct->squeezeCardAnimB, ct->handAnimA, ct->handAnimB})
        if (shown) shown->node()->SetActive(false);
    for (const Handle<Node>& mark : {ct->effectPlayerMark, ct->effectBankerMark})
        if (mark) mark->SetActive(false);
    if (ct->isFocus) {
        ShowCardCamera(*ct, false);
        ct->baccaratGameInfo->SqueezeScene(false, false);
    }
    const Handle<BaccaratCard> card = RevealedCard(*ct);
    if (!card) return;
    const Handle<Node> at = card->node();
    at->SetActive(true);
    at->set_position(ct->cardOpenPoint->position());
    at->set_rotation(ct->cardOpenPoint->rotation());
    // Set before the totals are read for the score board and for `Flies`.
    card->isOpen = true;
    if (ct->isFocus) {
        ct->baccaratGameInfo->ScoreBoard(true, false);
        ct->baccaratGameInfo->PlayerCardNumber(ct->GetCardSum(BaccaratGameController::Player));
        ct->baccaratGameInfo->BankerCardNumber(ct->GetCardSum(BaccaratGameController::Banker));
    }

    const bool isThird = ct->squeezeCardIndex == 2;
    const bool flies = Flies(*ct);
    const Vector3 t = ct->playCardPoints.at(ct->playerIndex).at(ct->squeezeCardIndex)->position();
    const Vector3 o = at->position();
    const float k = flies ? 1.5f : 1.2f;
    const float keyTime = flies ? 0.15f : 0.1f;
    const std::array<float, 4> yaws =
        flies ? (isThird ? std::array{280.f, 260.f, 230.f, 180.f} : std::array{300.f, 280.f, 250.f, 200.f})
              : (isThird ? std::array{15.f, 15.f, 15.f, 15.f} : std::array{37.5f, 37.5f, 37.5f, 37.5f});
    constexpr std::array kAlong{0.35f, 0.55f, 0.75f, 0.95f};
    constexpr std::array kHeight{1.0f, 0.9f, 0.5f, 0.0f};
    // The card moves straight across the table while its height follows `kHeight`, scaled by the
    // drop from the opening point. With a drop of 0.2, a flying card passes heights of 0.3, 0.27,
    // 0.15 and 0 above its place.
    for (size_t i = 0; i < yaws.size(); ++i) {
        const Vector3 flat = o + (t - o) * kAlong[i];
        card->AddPosAndRot(Vector3{flat.x, t.y + kHeight[i] * k * (o.y - t.y), flat.z},
                           Vector3{0, yaws[i], 0}, keyTime);
    }
    card->AddPosAndRot(t, Vector3{0, flies ? (isThird ? 40.f : 50.f) : 30.f, 0}, 0.1f);
    const Handle<BaccaratGameController> table = ct;
    const std::string_view start = flies ? "SFXSqFly" : "SFXCardsLetterMix1";
    // The callbacks capture the table's handle and not this state, so they do not depend on the
    // state object.
    card->AddCallbackEvent(0, {table.get(), [table, start](std::string) { table->Sound(start); }}, "");
    // The moment of the fourth key, where the height reaches 0: 4 * 0.15 = 0.6 when flying, 4 *
    // 0.1 = 0.4 otherwise. The last key then slides the card the remaining 5 percent.
    card->AddCallbackEvent(flies ? 0.6f : 0.4f,
                           {table.get(), [table](std::string) { table->Sound("SFXSqland"); }}, "");
    card->Play(0);
    // Just after the landing sound, so the total is not called while the card is in the air.
    soundTimer = flies ? 0.65f : 0.45f;
}

void SqueezeEndState::Update() {
    StateBase::Update();
    if (isSoundTimer) return;
    soundTimer -= Clock::deltaTime();
    if (soundTimer > 0) return;
    // Set before the call, so the total is announced once per `Start`.
    isSoundTimer = true;
    AnnounceTotal(*ct);
}

void SqueezeEndState::Finish() {
    NextCardDecision(*ct);
}

void SqueezeEndState::Focus(bool isFocus) {
    if (!isFocus) return;
    ShowCardCamera(*ct, false);
    ct->baccaratGameInfo->SqueezeScene(false, false);
}

}  // namespace BaccaratStates
