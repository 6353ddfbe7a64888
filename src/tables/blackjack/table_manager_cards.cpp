/*
 * Deals, rebuilds, fans, turns over and collects the cards of a blackjack table as animated nodes.
 * NewCard makes a card at the seat's first waypoint, its caller queues the legs and starts it with
 * Play, and OnCardAnimEnd does the counting, totals and removal once the motion ends. The hands in
 * holeInfos are the shared state, and a collected card stays in its hand until that callback
 * erases it. The cut card lives apart, in indicateCardInfo. GetCardOffset supplies the fan
 * geometry for dealing, regrouping and the dealer's focus moves.
 */
#include <algorithm>
#include <functional>

#include "platform/scene/blueprint.h"
#include "tables/blackjack/game_controller.h"
#include "tables/blackjack/particle_emitter.h"
#include "tables/blackjack/sound_players.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"

namespace {

constexpr int32_t kCardsFaceDown = BlackJackGameController::kFaceDown;
constexpr int32_t kCardsCutCard = BlackJackGameController::kCutCard;
// Time for a hand to spread or close up in MoveToGroup. The cards of a hand share it, so they
// arrive together.
constexpr float kFanSeconds = 0.1428f;

Quaternion AboutY(float degrees) {
    return Quaternion::Euler({0, degrees, 0});
}

Quaternion AboutZ(float degrees) {
    return Quaternion::Euler({0, 0, degrees});
}

// Offset v at an anchor: the anchor's place less its turn of v.
Vector3 At(Handle<Node> anchor, Vector3 v) {
    // The offset is subtracted, so a positive component moves the card against the anchor's own
    // axis. With v.y at 0.01 and an upright anchor the card lies 0.01 lower, which is how earlier
    // cards of a fan come to lie beneath later ones.
    return anchor->position() - anchor->rotation() * v;
}

}  // namespace

// The glow is a separate object that copies the card's pose, so it is placed only while the card
// is on and at rest. The base step runs first, so the pose is read after the animation has had its
// turn.
void BlackJackCard::OnAnimate() {
    GOAnimation::OnAnimate();
    if (isPlay() || !isOn || !CardGlow) return;
    CardGlow->SetActive(true);
    CardGlow->set_rotation(node()->rotation());
    CardGlow->set_position(node()->position() + node()->rotation() * v3_glow_modify);
}

// Switching on shows nothing by itself: OnAnimate lights the glow once the card rests. Switching
// off has to hide it here, because OnAnimate returns early for a card that is off.
void BlackJackCard::SetIsOn(bool on) {
    isOn = on;
    if (!on && CardGlow) CardGlow->SetActive(false);
}

// Turns a card code into an image number from 2 to 54. The low two bits pick a block of 13 and the
// bits from the fifth up give the rank, 2 to 14: code 0xE1 is block 1, rank 14, so 13 + 14 = 27.
// The two special codes are tested first and have fixed images.
int BlackJackTableManager::ConvertCardIndex(int32_t cardIndex) {
    if (cardIndex == kCardsFaceDown) return 2;
    if (cardIndex == kCardsCutCard) return 54;
    return (cardIndex & 3) * 13 + (cardIndex >> 4);
}

// Image numbers start at 2, so image 27 uses cardObjs[25] and the cut card's 54 uses cardObjs[52].
// A number outside the list or an empty entry gives null, which callers have to test for.
Handle<Node> BlackJackTableManager::CreateCard(int cardIndex) {
    const int k = cardIndex - 2;
    if (k < 0 || k >= std::ssize(cardObjs) || !cardObjs[k]) return nullptr;
    return cardObjs[k]->Instantiate(node());
}

// Makes a card and readies it at the start of its path, but neither plays it nor puts it in a
// hand; both are left to the caller. Null means that no object exists for the image, and nothing
// has to be undone.
Handle<BlackJackCard> BlackJackTableManager::NewCard(int holeIndex, int32_t cardIndex) {
    const int image = ConvertCardIndex(cardIndex);
    const Handle<Node> made = CreateCard(image);
    if (!made) return nullptr;
    const Handle<BlackJackCard> card = made->AddComponent<BlackJackCard>();
    const Handle<Node> start = holeInfos.at(holeIndex).cardMoveOffPaths[0];
    made->set_position(start->position());
    made->set_rotation(start->rotation());
    made->set_localScale(start->worldScale());
    card->NoShadow = true;
    card->IsBack = false;
    // Gets the rank back from the image: 27 gives 25 % 13 + 2 = 14, the ace. The cut card gets 0,
    // which OnCardAnimEnd takes as a card that counts neither as dealt nor as used.
    card->CardNumber = cardIndex == kCardsCutCard ? 0 : (image - 2) % 13 + 2;
    card->holeIndex = holeIndex;
    // Later motions of the card end in this callback too, so one-time work there has to be guarded
    // by flags such as IsAdd.
    card->onAnimEnd = {this, &BlackJackTableManager::OnCardAnimEnd};
    return card;
}

void BlackJackTableManager::ShowCutCard(Handle<BlackJackCard> card, float delayTime) {
    // Shown for a while, then laid aside until the dealer's cards are collected.
    card->IsIndicateCard = true;
    const Vector3 scale = card->node()->localScale();
    card->AddTransform(indicateCardOn->position(), indicateCardOn->rotation(), scale, 0.25f);
    // A leg to the pose the card already has serves as a pause, here of 1.25 seconds.
    card->AddTransform(indicateCardOn->position(), indicateCardOn->rotation(), scale, 1.25f);
    card->AddTransform(indicateCardOff->position(), indicateCardOff->rotation(), scale, 0.25f);
    card->CardNumber = 0;
    card->Play(delayTime);
    // Kept outside the hands, so it takes no slot in a fan and adds nothing to a total. SubCard
    // sends it off together with the dealer's cards.
    indicateCardInfo.push_back(card);
}

// Deals one of the two opening cards into hand 0 at the resting position. The caller sets the
// rhythm through delayTime, while the hand and the UI are updated at once, before the card has
// landed.
void BlackJackTableManager::StartCard(int holeIndex, int32_t cardIndex, float delayTime) {
    const Handle<BlackJackCard> card = NewCard(holeIndex, cardIndex);
    if (!card) return;
    HoleInfo& hole = holeInfos.at(holeIndex);
    card->groupIndex = 0;
    const Handle<Node> waypoint = hole.cardMoveOffPaths[1];
    card->AddTransform(waypoint->position(), waypoint->rotation(), card->node()->localScale(), 0.1f);
    if (cardIndex == kCardsCutCard) return ShowCutCard(card, delayTime);
    auto& hand = hole.playCardInfos[0];
    const int n = static_cast<int>(hand.size());
    // Place and turn match what GetCardOffset gives for a hand of two, so the first card need not
    // shift when the second comes. With n = 0 the offset is x -0.1, y 0.01 and the turn -2
    // degrees; with n = 1 it is x 0.1, y 0 and 2 degrees.
    Quaternion rot = AboutY(static_cast<float>(4 * n - 2));
    if (cardIndex == kCardsFaceDown) {
        card->IsBack = true;
        rot = rot * AboutZ(180);
    }
    // Cards at seats commanded by this player take the next free glow from the counter. The index
    // is tested first, so playerInfos is not read for a hole past the three seats.
    if (holeIndex < 3 && gameController && gameUI &&
        gameController->GetMyUSN() == gameUI->playerInfos.at(holeIndex).COMMANDER_USN)
        if (const auto effects = BlackJackParticleEmitter::instance)
            card->CardGlow = effects->GetCardGlow(cardGlowIndex++);
    const Handle<Node> anchor = hole.playPathOff;
    const Vector3 offset{0.2f * n - 0.1f, 0.01f - 0.01f * n, 0};
    card->AddTransform(At(anchor, offset), anchor->rotation() * rot, anchor->localScale(), 0.25f);
    if (sfxCardsSingleDeal1) card->AddSoundEvent(0, sfxCardsSingleDeal1);
    card->Play(delayTime);
    // The card has to be in the hand before the size test and GetCardSum2 below, which both depend
    // on it.
    hand.push_back(card);

    hole.ResetRound();
    if (gameUI) {
        gameUI->AmountBetActive(holeIndex, false, false);
        gameUI->BetMaxActive(holeIndex, false);
    }
    hole.isPlayGame[0] = true;
    // The score display is set up once, when the second card has joined the hand. The dealer gets
    // none here.
    if (holeIndex == kDealer || hand.size() != 2) return;
    if (const Handle<BlackJackCardScore> display = hole.gameSetInfos[0]) {
        display->Init();
        display->InitPath(hole.playPathOff->position() + Vector3{0, 0, 0.04f},
                          hole.gameSetPathOff->rotation(), 1, 2, 0, false, true, delayTime);
        int soft = 0;
        const int total = GetCardSum2(holeIndex, 0, soft);
        display->SetCardSum(total, soft, 0);
    }
}

// Sideways shift of the hand in play at a split seat, chosen by the number of hands and the
// current one. Three hands give 0.3, 0 and -0.3; with four, the first two share 0.3 and the last
// two -0.3. An unsplit seat gets no shift.
Vector3 BlackJackTableManager::SplitOffset(int holeIndex) const {
    if (!IsSplit(holeIndex)) return {};
    const int g = GetGameCount(holeIndex);
    const int s = holeInfos.at(holeIndex).currCardSetIndex;
    float x = 0;
    if (g == 4) {
        x = s <= 1 ? 0.3f : -0.3f;
    } else if (g == 3) {
        x = s == 0 ? 0.3f : s == 1 ? 0 : -0.3f;
    } else {
        x = s == 0 ? 0.3f : -0.3f;
    }
    return {x, 0, 0};
}

void BlackJackTableManager::AddCard(int holeIndex, int32_t cardIndex, int cardSetIndex, bool isDoubleDown,
                                    float offsetDelayTime) {
    HoleInfo& hole = holeInfos.at(holeIndex);
    auto& hand = hole.playCardInfos.at(cardSetIndex);
    const Handle<Node> on = hole.playPathOn;
    const Vector3 onPosition = on->position() + SplitOffset(holeIndex);
    // The cards already held spread as if the hand were one larger, which leaves the last slot
    // free. This comes before push_back, so the new card is not moved along with them. A cut card
    // joins no hand, so nothing makes room for it.
    if (cardIndex != kCardsCutCard)
        MoveToGroup(holeIndex, onPosition, on->rotation(), on->localScale(), cardSetIndex,
                    static_cast<int>(hand.size()) + 1, 0, 0, false);
    const Handle<BlackJackCard> card = NewCard(holeIndex, cardIndex);
    if (!card) return;
    card->groupIndex = cardSetIndex;
    card->IsDoubleDown = isDoubleDown;
    card->SetIsOn(true);
    const Handle<Node> waypoint = hole.cardMoveOffPaths[1];
    card->AddTransform(waypoint->position(), waypoint->rotation(), card->node()->localScale(), 0.1f);
    if (cardIndex == kCardsCutCard) return ShowCutCard(card, offsetDelayTime);
    // Leaves the total to OnCardAnimEnd, so the number changes when the card lands and not while
    // it is still in the air.
    card->isUpdateSum = true;
    const int n = static_cast<int>(hand.size());
    Vector3 pos;
    Quaternion rot;
    // The new card takes the last slot: with two cards held, index 2 of 3 gives x 0.2, y 0 and 4
    // degrees.
    GetCardOffset(n, n + 1, pos, rot, 0);
    const bool isAceSplit =
        !hand.empty() && hand[0]->CardNumber == 14 && hand.size() == 1 && IsSplit(holeIndex);
    // A doubled card, or the second card on a split ace, lies crosswise. MoveToGroup uses the same
    // turn and shift, so change both together, or the card will jump at the next regrouping.
    if (isDoubleDown || isAceSplit) {
        rot = AboutY(-90);
        pos.x += 0.15f;
        pos.z = 0.11f;
    }
    // An offsetCardSpeed of 0 gives 0.2 seconds and 1 gives 0.25. It must stay below 5, where the
    // divisor reaches zero.
    const float seconds = 1 / (5 - hole.offsetCardSpeed);
    const Vector3 target = onPosition - on->rotation() * pos;
    card->AddTransform(target, on->rotation() * rot, on->localScale(), seconds);
    // The added 0.1 is the leg to the waypoint, so the sound is timed for the landing.
    if (sfxCardsSingleDeal1) card->AddSoundEvent(seconds + 0.1f, sfxCardsSingleDeal1);
    card->Play(isDoubleDown ? offsetDelayTime + 1 : offsetDelayTime);
    hand.push_back(card);
    const Handle<BlackJackCardScore> display = hole.gameSetInfos.at(cardSetIndex);
    if (!display) return;
    // The dealer's total waits, hidden, for the dealer's turn to count it: shown now it would read what no
    // card of this round made.
    if (holeIndex == kDealer && !display->node()->activeSelf()) {
        display->CardCount = static_cast<int>(hand.size());
        return;
    }
    display->SetCardCount(static_cast<int>(hand.size()), false);
}

// Builds a seat's hands from given card codes without a dealing motion. cardSetIndex names the
// hand in play, and -1 stands for none. Cards are appended, so the hands must be empty beforehand
// if they are to hold just these.
void BlackJackTableManager::SetCard(int holeIndex, const std::array<std::vector<int32_t>, 4>& cards,
                                    const std::vector<bool>& isDoubleDown, int cardSetIndex) {
    HoleInfo& hole = holeInfos.at(holeIndex);
    for (int i = 0; i < 4; ++i) {
        if (cards[i].empty()) continue;
        hole.isPlayGame[i] = true;
        for (int k = 0; k < std::ssize(cards[i]); ++k) {
            const Handle<BlackJackCard> card = NewCard(holeIndex, cards[i][k]);
            if (!card) continue;
            // A doubled hand draws exactly one more card, so the third one, index 2, is the card
            // to mark.
            if (k == 2 && i < std::ssize(isDoubleDown)) card->IsDoubleDown = isDoubleDown[i];
            // Set in advance so that OnCardAnimEnd does not take these cards off the remaining
            // count.
            card->IsAdd = true;
            card->groupIndex = i;
            hole.playCardInfos[i].push_back(card);
            if (holeIndex != kDealer) continue;
            // The dealer's cards lie at rest at once; before the result the first one lies face down.
            Quaternion rot = AboutY(static_cast<float>(4 * k - 2));
            if (k == 0 && cardSetIndex == -1) {
                card->IsBack = true;
                rot = rot * AboutZ(180);
            }
            const Handle<Node> anchor = hole.playPathOff;
            card->node()->set_position(At(anchor, {0.2f * k - 0.1f, 0.01f - 0.01f * k, 0}));
            card->node()->set_rotation(anchor->rotation() * rot);
            card->node()->set_localScale(anchor->localScale());
            // NewCard turns the shadow off for the flight. These cards do not fly, so it is
            // restored here and not in the end callback.
            card->NoShadow = false;
        }
    }
    // A second pass, because IsSplit answers for the whole seat and so needs the hands filled and
    // marked first.
    for (int i = 0; i < 4; ++i) {
        if (hole.playCardInfos[i].empty()) continue;
        // The dealer's score and play position are used only when cardSetIndex is 0. Otherwise the
        // cards stay where the first pass laid them.
        if (holeIndex == kDealer && cardSetIndex != 0) continue;
        if (const Handle<BlackJackCardScore> display = hole.gameSetInfos[i]) {
            display->Init();
            display->InitPath(hole.playPathOff->position(), hole.gameSetPathOff->rotation(), 1, 2, i, false,
                              true, 0);
            display->IsSplit = IsSplit(holeIndex);
            display->SetCardCount(static_cast<int>(hole.playCardInfos[i].size()), true);
            int soft = 0;
            const int total = GetCardSum2(holeIndex, i, soft);
            display->SetCardSum(total, soft, 0);
        }
        if (i == cardSetIndex)
            PlayOn(holeIndex, cardSetIndex, true);
        else
            PlayOff(holeIndex, i, true);
    }
    // The dealer has no total to show before the result.
    if (cardSetIndex == -1 && holeIndex != kDealer) GameEnd(holeIndex);
}

// Swaps one card of a hand for another in the same pose. The new card is made before the old one
// is touched, so a failure leaves the hand as it was. IsBack carries over, so a card put in for a
// face-down one still counts as face down.
void BlackJackTableManager::ChangedCard(int holeIndex, int32_t cardIndex, int cardSetIndex, int index) {
    auto& hand = holeInfos.at(holeIndex).playCardInfos.at(cardSetIndex);
    if (index < 0 || index >= std::ssize(hand) || !hand[index]) return;
    const Handle<BlackJackCard> old = hand[index];
    const Handle<BlackJackCard> card = NewCard(holeIndex, cardIndex);
    if (!card) return;
    card->node()->set_position(old->node()->position());
    card->node()->set_rotation(old->node()->rotation());
    card->node()->set_localScale(old->node()->localScale());
    card->IsBack = old->IsBack;
    card->IsDoubleDown = old->IsDoubleDown;
    card->IsAdd = true;
    // Nothing is played here, so the total is refreshed when the new card's next motion ends.
    card->isUpdateSum = true;
    card->groupIndex = cardSetIndex;
    card->NoShadow = false;
    hand[index] = card;
    old->node()->Destroy();
}

// Turns over a seat's face-down cards in two legs: up by 0.1 and on edge at 90 degrees, then down
// again at 180. Both legs are worked out from the resting pose before Play, so the second is half
// a turn from the start, not from the first leg. Clearing IsBack keeps a second call from flipping
// the card again.
void BlackJackTableManager::TurnUp(int holeIndex) {
    for (auto& hand : holeInfos.at(holeIndex).playCardInfos) {
        for (const Handle<BlackJackCard>& card : hand) {
            if (!card || !card->IsBack) continue;
            card->IsBack = false;
            const Handle<Node> n = card->node();
            card->AddTransform(n->position() + Vector3{0, 0.1f, 0}, n->rotation() * AboutZ(90),
                               n->localScale(), 0.1f);
            card->AddTransform(n->position(), n->rotation() * AboutZ(180), n->localScale(), 0.1f);
            if (sfxCardsSingleDeal1) card->AddSoundEvent(0, sfxCardsSingleDeal1);
            card->Play(0);
        }
    }
}

// Calls `move` for each of the dealer's cards with the place and turn of its slot in the fan at the play
// position.
void BlackJackTableManager::EachDealerSlot(
    const std::function<void(int, BlackJackCard&, Vector3, Quaternion)>& move) {
    const HoleInfo& dealer = holeInfos[kDealer];
    const Handle<Node> on = dealer.playPathOn;
    const auto& hand = dealer.playCardInfos[0];
    for (int i = 0; i < std::ssize(hand); ++i) {
        if (!hand[i]) continue;
        Vector3 pos;
        Quaternion rot;
        GetCardOffset(i, static_cast<int>(hand.size()), pos, rot, 0);
        // IsBack is read before the callback runs, so the callback may clear it. One that keeps
        // the given turn leaves a face-down card face down.
        if (hand[i]->IsBack) rot = rot * AboutZ(180);
        move(i, *hand[i], on->position() - on->rotation() * pos, on->rotation() * rot);
    }
}

void BlackJackTableManager::CardFocus(int holeIndex, float delayTime) {
    if (holeIndex != kDealer) return;
    EachDealerSlot([&](int i, BlackJackCard& card, Vector3 pos, Quaternion rot) {
        const Vector3 scale = card.node()->localScale();
        card.AddTransform(pos, rot, scale, 0.2f);
        // The first card gets an extra leg that turns it 15 degrees out of the fan.
        if (i == 0) card.AddTransform(pos, rot * AboutY(15), scale, 0.2f);
        card.Play(delayTime);
    });
    if (const auto sounds = BlackJackSoundPlayers::instance) sounds->CardSlide();
}

void BlackJackTableManager::FocusCardOpen(int holeIndex) {
    if (holeIndex != kDealer) return;
    const auto sounds = BlackJackSoundPlayers::instance;
    EachDealerSlot([&](int i, BlackJackCard& card, Vector3 pos, Quaternion rot) {
        const Vector3 scale = card.node()->localScale();
        if (i == 0) {
            // The given turn includes the half turn of a face-down card, and -180 takes it off
            // again.
            const Quaternion open = rot * AboutZ(-180);
            card.AddTransform(pos, rot, scale, 0.2f);
            card.AddTransform(pos + Vector3{0, 0.3f, 0}, open, scale, 0.2f);
            card.AddTransform(pos, open, scale, 0.1f);
            // At 0.3 seconds the card is halfway through its lift, which runs from 0.2 to 0.4.
            if (sounds && sounds->sfxCardsFold) card.AddSoundEvent(0.3f, sounds->sfxCardsFold);
            card.IsBack = false;
        } else {
            const Vector3 aside = pos + rot * Vector3{0.75f, 0, 0};
            card.AddTransform(aside, rot, scale, 0.2f);
            card.AddTransform(aside, rot, scale, 0.5f);
            card.AddTransform(pos, rot, scale, 0.1f);
        }
        card.Play(0);
    });
    PlayOn(kDealer, 0, false);
}

void BlackJackTableManager::FocusCardClose(int holeIndex) {
    if (holeIndex != kDealer) return;
    EachDealerSlot([](int, BlackJackCard& card, Vector3 pos, Quaternion rot) {
        card.AddTransform(pos, rot, card.node()->localScale(), 0.2f);
        card.Play(0);
    });
    if (const auto sounds = BlackJackSoundPlayers::instance) sounds->CardSlide();
    const HoleInfo& dealer = holeInfos[kDealer];
    const Handle<Node> off = dealer.playPathOff;
    // The delay equals the 0.2 seconds of the slide into the fan above, after which the hand goes
    // back to its resting place.
    MoveToGroup(kDealer, off->position(), off->rotation(), off->localScale(), 0,
                static_cast<int>(dealer.playCardInfos[0].size()), 0.2f, 0, false);
}

// Sends one card face down from the dealer's start to the basket, where it is destroyed.
// CardNumber 1 is no rank, but being above 0 it makes OnCardAnimEnd lower the remaining count and
// raise the used count.
void BlackJackTableManager::BurnCard() {
    const Handle<Node> made = CreateCard(2);
    if (!made) return;
    const Handle<BlackJackCard> card = made->AddComponent<BlackJackCard>();
    const Handle<Node> start = holeInfos[kDealer].cardMoveOffPaths[0];
    made->set_position(start->position());
    made->set_rotation(start->rotation() * AboutZ(180));
    made->set_localScale(start->worldScale());
    card->Delete = true;
    card->CardNumber = 1;
    card->IsAdd = false;
    card->holeIndex = kDealer;
    card->groupIndex = 0;
    card->onAnimEnd = {this, &BlackJackTableManager::OnCardAnimEnd};
    card->AddPosAndRot(cardBasketPath->position(), cardBasketPath->rotation() * AboutZ(180), 0.3333f);
    if (sfxCardsSingleDeal1) card->AddSoundEvent(0, sfxCardsSingleDeal1);
    card->Play(0.3f);
    // OnCardAnimEnd destroys a hand card only if it finds it in its hand, so the card has to be
    // listed. Until it arrives the dealer's hand is one longer, which StartCard would see in its
    // slot number.
    holeInfos[kDealer].playCardInfos[0].push_back(card);
}

// Sends a hand to the basket, each card 0.05 seconds after the one before, and returns the time
// taken up by these starts without delayTime. Three cards give 0.15, or 0.2 with the cut card
// ahead of them.
float BlackJackTableManager::SubCard(int holeIndex, int cardSetIndex, float delayTime) {
    HoleInfo& hole = holeInfos.at(holeIndex);
    float t = 0;
    const auto send = [&](const Handle<BlackJackCard>& card, float speed) {
        if (!card) return;
        const float seconds = 1 / (speed + 4);
        card->AddPosAndRot(cardBasketPath->position(), cardBasketPath->rotation(), seconds);
        if (sfxCardsLetterMix1) card->AddSoundEvent(seconds, sfxCardsLetterMix1);
        card->Play(t + delayTime);
        // This only marks the card. It remains in its hand until OnCardAnimEnd erases it, so the
        // hand is not yet empty when SubCard returns.
        card->Delete = true;
        card->NoShadow = true;
    };
    if (holeIndex == kDealer && !indicateCardInfo.empty()) {
        send(indicateCardInfo.front(), hole.offsetCardSpeed);
        t = 0.05f;
    }
    for (const Handle<BlackJackCard>& card : hole.playCardInfos.at(cardSetIndex)) {
        send(card, hole.offsetCardSpeed);
        if (card) card->SetIsOn(false);
        t += 0.05f;
    }
    if (const Handle<BlackJackCardScore> display = hole.gameSetInfos.at(cardSetIndex))
        display->node()->SetActive(false);
    return t;
}

bool BlackJackTableManager::GetCardOffset(int index, int cardCnt, Vector3& pos, Quaternion& rot,
                                          int sizeLevel) {
    if (cardCnt <= 0) return false;
    float dx = 0.2f, dy = 0.01f;
    // Levels up to 2 use the full spacing, level 3 about two thirds of it, and higher levels half.
    if (sizeLevel == 3) {
        dx = 0.1332f;
        dy = 0.00666f;
    } else if (sizeLevel >= 4) {
        dx = 0.1f;
        dy = 0.005f;
    }
    const float i = static_cast<float>(index), last = static_cast<float>(cardCnt - 1);
    pos.x = dx * i - dx * last / 2;
    pos.y = dy * last - dy * i;
    rot = AboutY(4 * i - 2 * last);
    return true;
}

// Lays a hand out as a fan around a position, at once with isSet and otherwise as a motion.
// cardCnt is separate from the hand's size so that AddCard can leave room for a card to come. The
// targets are returned in both cases, without entries for null cards.
std::vector<BlackJackTableManager::CardPlace> BlackJackTableManager::MoveToGroup(
    int holeIndex, Vector3 position, Quaternion rotation, Vector3 scale, int cardSetIndex, int cardCnt,
    float delayTime, int sizeLevel, bool isSet) {
    std::vector<CardPlace> places;
    const auto& hand = holeInfos.at(holeIndex).playCardInfos.at(cardSetIndex);
    const bool isAceSplit = !hand.empty() && hand[0] && hand[0]->CardNumber == 14 && IsSplit(holeIndex);
    for (int i = 0; i < std::ssize(hand); ++i) {
        const Handle<BlackJackCard>& card = hand[i];
        if (!card) continue;
        Vector3 pos;
        Quaternion rot;
        GetCardOffset(i, cardCnt, pos, rot, sizeLevel);
        if (card->IsDoubleDown || (i == 1 && isAceSplit)) {
            rot = AboutY(-90);
            const float dx = sizeLevel <= 2 ? 0.15f : sizeLevel == 3 ? 0.1f : 0.075f;
            const float dz = sizeLevel <= 2 ? 0.11f : sizeLevel == 3 ? 0.073f : 0.055f;
            pos.x += dx;
            pos.z += dz;
        }
        // A face-down card keeps its half turn only in a fan of two. With another count it is laid
        // face up.
        if (cardCnt == 2 && card->IsBack) rot = rot * AboutZ(180);
        const Vector3 target = position - rotation * pos;
        places.push_back({card, target, rotation * rot});
        if (isSet) {
            card->node()->set_position(target);
            card->node()->set_rotation(rotation * rot);
            card->node()->set_localScale(scale);
            continue;
        }
        card->AddTransform(target, rotation * rot, scale, kFanSeconds);
        card->Play(delayTime);
    }
    return places;
}

// Place of one hand in the row of a split seat. The count includes the asked hand even if it is
// not yet in play, so a place can be had before the split is marked. Hand 0 of three gets 0.8,
// negated along the seat's own axis; a single hand gets zero.
Vector3 BlackJackTableManager::GetOffset(int holeIndex, int cardSetIndex) const {
    const HoleInfo& hole = holeInfos.at(holeIndex);
    const int n = GetGameCount(holeIndex) + (hole.isPlayGame.at(cardSetIndex) ? 0 : 1);
    float c = 0;
    if (n == 2) {
        c = cardSetIndex == 0 ? 0.6f : cardSetIndex == 1 ? -0.6f : 0;
    } else if (n == 3) {
        c = cardSetIndex == 0 ? 0.8f : cardSetIndex == 1 ? 0 : cardSetIndex == 2 ? -0.8f : 0;
    } else if (n == 4) {
        constexpr std::array kFour{0.9f, 0.3f, -0.3f, -0.9f};
        c = kFour.at(cardSetIndex);
    }
    if (!hole.playPathOff) return {};
    return -(hole.playPathOff->rotation() * Vector3{c, 0, 0});
}

void BlackJackTableManager::UpdateGameSetInfo(int holeIndex, int cardSetIndex) {
    int soft = 0;
    const int total = GetCardSum2(holeIndex, cardSetIndex, soft);
    const bool isFirstAceSplit = GetCardNumber(holeIndex, cardSetIndex, 0) == 14 && IsSplit(holeIndex);
    // For a doubled hand, a dealer's total of 17 or more and a split ace, the second value is
    // dropped, so the display is given one total.
    if (IsDoubleDown(holeIndex, cardSetIndex) || (holeIndex == kDealer && total > 16) || isFirstAceSplit)
        soft = 0;
    const Handle<BlackJackCardScore> display = holeInfos.at(holeIndex).gameSetInfos.at(cardSetIndex);
    if (!display) return;
    display->SetCardSum(total, soft, 0.3f);
    // Stands by itself on a 21 made with three or more cards. Two-card and doubled hands are left
    // out, and so is the dealer.
    if (total == 21 && holeIndex != kDealer && GetCardCount(holeIndex, cardSetIndex) > 2 &&
        !IsDoubleDown(holeIndex, cardSetIndex))
        display->AutoStand();
}

// Runs at the end of a card's motions, not just of its deal, so its steps hang on flags. Removal
// comes last, because the total and the counters still need the card.
void BlackJackTableManager::OnCardAnimEnd(Handle<GOAnimation> go) {
    const Handle<BlackJackCard> card = go.As<BlackJackCard>();
    if (!card) return;
    card->NoShadow = false;
    auto& hand = holeInfos.at(card->holeIndex).playCardInfos.at(card->groupIndex);
    // Used again at the very end, so nothing in between may insert into or erase from this hand.
    const auto found = std::ranges::find(hand, card);
    // IsAdd lets a card leave the remaining count once, at the end of its first motion. The cut
    // card, with number 0, is not counted.
    if (!card->IsAdd && card->CardNumber > 0) {
        card->IsAdd = true;
        if (gameUI) gameUI->SetCardRemain(gameUI->CardRemain() - 1);
    }
    if (card->IsOn() && card->IsBack) card->IsBack = false;
    if (card->isUpdateSum) {
        UpdateGameSetInfo(card->holeIndex, card->groupIndex);
        card->isUpdateSum = false;
    }
    if (!card->Delete) return;
    // The cut card is in no hand, so it is destroyed here, before the used count and the search
    // result matter.
    if (card->IsIndicateCard) {
        card->node()->Destroy();
        indicateCardInfo.clear();
        return;
    }
    if (card->CardNumber > 0 && gameUI) gameUI->SetCardUse(gameUI->CardUse() + 1);
    if (found != hand.end()) {
        card->node()->Destroy();
        hand.erase(found);
    }
}
