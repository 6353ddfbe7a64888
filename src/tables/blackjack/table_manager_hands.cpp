/*
 * Moves a hole's hands between the playing spot and the resting spot, splits them, drives the
 * display of each hand's total and answers questions about the cards. The state is in HoleInfo:
 * playCardInfos holds the cards, isPlayGame marks the hands in play, and currCardSetIndex names
 * the hand last brought forward by PlayOn. PlayOff places the displays from the card places that
 * MoveToGroup returns. Totals are counted afresh from the cards at each call, so a card must be in
 * its list before a sum is asked for. ClearAll destroys the cards and chips but keeps the displays
 * for reuse.
 */
#include <algorithm>
#include <cmath>

#include "platform/render/sprite_renderer.h"
#include "tables/blackjack/game_controller.h"
#include "tables/blackjack/hand_total.h"
#include "tables/blackjack/sound_players.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"

// Keeps the second card in the current hand and moves the first to the newest one. The new hand
// must already be marked in isPlayGame: with hands 0 and 1 in play, g is 2 and the card goes to
// hand 1.
void BlackJackTableManager::Split(int holeIndex) {
    HoleInfo& hole = holeInfos.at(holeIndex);
    const int s = hole.currCardSetIndex;
    auto& hand = hole.playCardInfos.at(s);
    if (hand.size() < 2 || !hand[0] || !hand[1]) return;
    // Handles are copied out first, because erasing the front of the hand shifts the second card
    // into its place.
    const Handle<BlackJackCard> c0 = hand[0], c1 = hand[1];
    const Handle<Node> on = hole.playPathOn;
    c0->AddTransform(c0->node()->position() - Vector3{0.3f, 0, 0}, c0->node()->rotation(),
                     c0->node()->localScale(), 0.25f);
    c0->Play(0);
    const Vector3 onPosition = on->position() + SplitOffset(holeIndex);
    // The card swings out to the side before it goes to the playing spot, drawing apart from the
    // first card, which moves the other way.
    c1->AddTransform(c1->node()->position() + Vector3{0.25f, 0, 0}, on->rotation(), c1->node()->localScale(),
                     0.25f);
    c1->AddTransform(onPosition, on->rotation(), c1->node()->localScale(), 0.2f);
    if (const auto display = hole.gameSetInfos.at(s))
        display->AddPath(onPosition, hole.gameSetPathOn->rotation(), 1, 5, 0, true, false);
    c1->Play(0);
    const int g = GetGameCount(holeIndex);
    hand.erase(hand.begin());
    c0->groupIndex = g - 1;
    hole.playCardInfos.at(g - 1).push_back(c0);
    if (const auto display = hole.gameSetInfos.at(g - 1)) {
        display->Init();
        display->InitPath(on->position(), hole.gameSetPathOn->rotation(), 1, 1, g - 1, false, false, 0);
        int soft = 0;
        // Counted after the card has joined the new hand, so the display starts with the total of
        // that single card.
        const int total = GetCardSum2(holeIndex, g - 1, soft);
        display->SetCardSum(total, soft, 0);
    }
    for (const Handle<BlackJackCardScore>& display : hole.gameSetInfos) {
        if (display) display->IsSplit = true;
    }
    PlayOff(holeIndex, g - 1, false);
}

void BlackJackTableManager::PlayOn(int holeIndex, int cardSetIndex, bool isSet) {
    HoleInfo& hole = holeInfos.at(holeIndex);
    hole.currCardSetIndex = cardSetIndex;
    const Handle<BlackJackCardScore> display = hole.gameSetInfos.at(cardSetIndex);
    // The dealer's cards are not moved here; only the display is started, and not at all when the
    // table is being set up at once.
    if (holeIndex == kDealer) {
        if (isSet || !display) return;
        display->Init();
        display->InitPath(hole.playPathOn->position(), hole.gameSetPathOn->rotation(), 1, 2, 0, true, true,
                          0);
        int soft = 0;
        const int total = GetCardSum2(kDealer, 0, soft);
        // From 17 upwards the dealer's soft count is passed as 0, while a total of 16 or less
        // keeps it.
        display->SetCardSum(total, total > 16 ? 0 : soft, 0);
        return;
    }
    const Handle<Node> on = hole.playPathOn;
    MoveToGroup(holeIndex, on->position() + SplitOffset(holeIndex), on->rotation(), on->localScale(),
                cardSetIndex, 2, 0, 0, isSet);
    for (const Handle<BlackJackCard>& card : hole.playCardInfos.at(cardSetIndex)) {
        if (card) card->SetIsOn(true);
    }
    if (display)
        display->AddPath(on->position() + SplitOffset(holeIndex), hole.gameSetPathOn->rotation(), 1, 7, 0,
                         true, isSet);
    // The total is announced just for a two-card hand that is brought forward live, so neither a
    // later card nor a restored table sets it off here.
    if (hole.playCardInfos.at(cardSetIndex).size() == 2 && !isSet && BlackJackSoundPlayers::instance) {
        int soft = 0;
        const int total = GetCardSum2(holeIndex, cardSetIndex, soft);
        BlackJackSoundPlayers::instance->Number(total, soft);
    }
}

// Works out where the total and the marks go when a resting hand lies at an angle. Returns nothing
// for fewer than two cards, for a nearly level fan or when no card has a face sprite, and PlayOff
// then uses the ordinary path. Each place must hold an existing card, as it is used without a
// check.
std::optional<BlackJackCardScore::Slant> BlackJackTableManager::SlantedPlates(
    const std::vector<CardPlace>& places, Quaternion turn, float cardScale, float plateScale,
    float handSide) {
    // Table units from a slanted hand's highest edge up to the middle of its total, from the highest corner
    // of an outer hand in to its total's middle, and from its lowest edge up to the marks' point, under which
    // their plate hangs.
    constexpr float kTotalBeyond = 0.2f;
    constexpr float kPeakIn = 0.21f;
    constexpr float kMarksWithin = 0.08f;
    constexpr float kSlant = 0.2f;
    // The way the fan runs on the table, from its first card to its last, taken rising.
    Vector3 rise = turn * Vector3{-1, 0, 0};
    // The sign is turned so that the direction always climbs: (-0.8, 0, -0.6) becomes (0.8, 0,
    // 0.6). The sign of x then tells which side is the higher one.
    if (rise.z < 0) rise = rise * -1.f;
    // The fan's direction has length 1, so a z below 0.2 means a slope of less than about 11.5
    // degrees.
    if (places.size() < 2 || rise.z < kSlant) return std::nullopt;
    std::optional<Vector3> top, bottom;
    float middle = 0;
    for (const CardPlace& place : places) {
        // Added before the sprite check, so a card without a face still counts towards the middle.
        middle += place.at.x / static_cast<float>(places.size());
        const Handle<Node> face = place.card->node()->FindDescendant("Face");
        const auto sprite = face ? face->GetComponent<SpriteRenderer>() : nullptr;
        if (!sprite) continue;
        const Vector2 half = sprite->size.value_or(Vector2{}) / 2;
        for (const Vector2 corner : {-half, Vector2{-half.x, half.y}, half, Vector2{half.x, -half.y}}) {
            // The cards may still be flying, so the corners are measured in the card's own space
            // and then laid out at the place where it will come to rest.
            const Vector3 local =
                place.card->node()->InverseTransformPoint(face->TransformPoint({corner.x, corner.y, 0}));
            const Vector3 on = place.at + place.turn * (local * cardScale);
            if (!top || on.z > top->z) top = on;
            if (!bottom || on.z < bottom->z) bottom = on;
        }
    }
    if (!top || !bottom) return std::nullopt;
    // Of split hands, the one on the side the fan rises to lies higher, towards the cloth's edge and the
    // shoe: its total stands a little in from its highest corner, where the edge leaves room for the plate,
    // and the lower one's over its middle, clear of the other's first card.
    const float x = handSide * rise.x > 0 ? top->x - std::copysign(kPeakIn * plateScale, rise.x) : middle;
    return BlackJackCardScore::Slant{Vector3{x, top->y, top->z + kTotalBeyond * plateScale},
                                     Vector3{middle, bottom->y, bottom->z + kMarksWithin * plateScale}};
}

// Sends a hand back to the resting spot, sized by how many hands share it, and moves its display
// along. The dealer and hands not in play are left alone.
void BlackJackTableManager::PlayOff(int holeIndex, int cardSetIndex, bool isSet) {
    HoleInfo& hole = holeInfos.at(holeIndex);
    // The negative check has to come first, since at() would throw on such an index.
    if (cardSetIndex < 0 || !hole.isPlayGame.at(cardSetIndex) || holeIndex == kDealer) return;
    const int g = GetGameCount(holeIndex);
    const Vector3 o = GetOffset(holeIndex, cardSetIndex);
    const Handle<Node> off = hole.playPathOff;
    // The same sizes as AddChip gives the chips, so cards and bets shrink together; change both at
    // once.
    const float size = g == 3 ? 0.666f : g == 4 ? 0.5f : 1;
    const auto& hand = hole.playCardInfos.at(cardSetIndex);
    const std::vector<CardPlace> places =
        MoveToGroup(holeIndex, off->position() + o, off->rotation(), off->localScale() * size, cardSetIndex,
                    static_cast<int>(hand.size()), 0, g, isSet);
    for (const Handle<BlackJackCard>& card : hand) {
        if (card) card->SetIsOn(false);
    }
    const Handle<BlackJackCardScore> display = hole.gameSetInfos.at(cardSetIndex);
    if (!display) return;
    bool isLaterInPlay = false;
    for (int later = cardSetIndex + 1; later < 4; ++later)
        isLaterInPlay = isLaterInPlay || hole.isPlayGame[later];
    // An unsplit hand is active at all times. After a split it must be the current hand with no
    // later one in play: with hands 0 and 1 in play, hand 1 can be active and hand 0 cannot.
    const bool isActive =
        hole.playCardInfos[1].empty() || (cardSetIndex == hole.currCardSetIndex && !isLaterInPlay);
    // Smaller hands need a smaller gap between the cards' spot and the display.
    const float lift = g <= 2 ? 0.04f : g == 3 ? 0.03f : 0.02f;
    const Vector3 position = off->position() + o + Vector3{0, 0, lift};
    // The scale and places handed over must match those given to MoveToGroup above, or the plates
    // would be measured against cards of another size.
    if (const std::optional<BlackJackCardScore::Slant> slant =
            SlantedPlates(places, off->rotation(), off->localScale().x * size, size, o.x)) {
        display->AddSlantedPath(*slant, position, hole.gameSetPathOff->rotation(), size, 7, isActive, isSet);
    } else {
        display->AddPath(position, hole.gameSetPathOff->rotation(), size, 7, 0, isActive, isSet);
    }
    display->GameEnd();
}

// Shows the displays of the hands in play again, as ClearAll hides them, and stops the player's
// timer.
void BlackJackTableManager::GameEnd(int holeIndex) {
    const HoleInfo& hole = holeInfos.at(holeIndex);
    for (int hand = 0; hand < 4; ++hand) {
        if (hole.isPlayGame[hand] && hole.gameSetInfos[hand])
            hole.gameSetInfos[hand]->node()->SetActive(true);
    }
    if (gameUI) gameUI->PlayerTimerActive(holeIndex, false);
    if (gameController) gameController->GlowActive(holeIndex);
}

// Goes to every display of the hole, whether or not its hand is in play; ResultGameSet addresses a
// single hand.
void BlackJackTableManager::ResultGame(int holeIndex) {
    for (const Handle<BlackJackCardScore>& display : holeInfos.at(holeIndex).gameSetInfos) {
        if (display) display->ResultGame();
    }
}

void BlackJackTableManager::ResultGameSet(int holeIndex, int cardSetIndex, int cardNumber) {
    if (const Handle<BlackJackCardScore> display = holeInfos.at(holeIndex).gameSetInfos.at(cardSetIndex))
        display->Result(cardNumber);
}

// The flag covers the whole hole, while the notice goes to the display of hand 0.
void BlackJackTableManager::Surrender(int holeIndex) {
    holeInfos.at(holeIndex).isSurrender = true;
    if (const auto display = holeInfos.at(holeIndex).gameSetInfos[0]) display->Surrender();
}

bool BlackJackTableManager::IsSurrender(int holeIndex) const {
    return holeInfos.at(holeIndex).isSurrender;
}

// Hitting also leaves a flag on the hole; AutoSelectStand merely tells the display.
void BlackJackTableManager::AutoSelectHit(int holeIndex, int cardSetIndex) {
    holeInfos.at(holeIndex).isAutoSelectHit = true;
    if (const auto display = holeInfos.at(holeIndex).gameSetInfos.at(cardSetIndex)) display->AutoSelectHit();
}

void BlackJackTableManager::AutoSelectStand(int holeIndex, int cardSetIndex) {
    if (const auto display = holeInfos.at(holeIndex).gameSetInfos.at(cardSetIndex))
        display->AutoSelectStand();
}

// Empties one hole for the next round. Sums and IsDoubleDown read the cards and chips removed
// here, so winnings have to be worked out before this call.
void BlackJackTableManager::ClearAll(int holeIndex) {
    HoleInfo& hole = holeInfos.at(holeIndex);
    hole.ResetRound();
    if (gameUI) {
        gameUI->AmountBetLabelActive(holeIndex, false);
        gameUI->AmountBetOtherActive(holeIndex, false);
        gameUI->BetMaxActive(holeIndex, false);
    }
    for (auto& hand : hole.playCardInfos) {
        for (const Handle<BlackJackCard>& card : hand) {
            if (!card) continue;
            // The component goes first, because the node is reached through it.
            card->Destroy();
            card->node()->Destroy();
        }
        // Drops the handles to destroyed cards, so that later counts and sums start from an empty
        // hand.
        hand.clear();
    }
    for (ChipGroup& group : hole.betChipGroups) {
        for (auto& list : group.betChipInfos) {
            for (const Handle<BlackJackChip>& chip : list) {
                if (!chip) continue;
                chip->Destroy();
                chip->node()->Destroy();
            }
            list.clear();
        }
    }
    for (const Handle<BlackJackCardScore>& display : hole.gameSetInfos) {
        // Displays are hidden and kept, since Split, PlayOn and GameEnd use the same ones again.
        if (display) display->node()->SetActive(false);
    }
    // These counters belong to the manager and not to the hole, so clearing any hole restarts them
    // for the whole table.
    cardGlowIndex = 0;
    chipKey = 0;
    chipKeyGroup = 0;
}

// Collects the card numbers in hand order and leaves out empty handles, so the result can be
// shorter than GetCardCount says.
std::vector<int> BlackJackTableManager::Ranks(int holeIndex, int cardSetIndex) const {
    std::vector<int> ranks;
    for (const Handle<BlackJackCard>& card : holeInfos.at(holeIndex).playCardInfos.at(cardSetIndex)) {
        if (card) ranks.push_back(card->CardNumber);
    }
    return ranks;
}

int BlackJackTableManager::GetCardNumber(int holeIndex, int cardSetIndex, int index) const {
    const auto& hand = holeInfos.at(holeIndex).playCardInfos.at(cardSetIndex);
    // An index outside the hand and an empty handle both give -1, so callers need no count check
    // of their own.
    if (index < 0 || index >= std::ssize(hand) || !hand[index]) return -1;
    return hand[index]->CardNumber;
}

int BlackJackTableManager::GetCardCount(int holeIndex, int cardSetIndex) const {
    return static_cast<int>(holeInfos.at(holeIndex).playCardInfos.at(cardSetIndex).size());
}

// Counts the marks and not the cards, so a hand marked before its first card arrives is already
// included.
int BlackJackTableManager::GetGameCount(int holeIndex) const {
    const auto& play = holeInfos.at(holeIndex).isPlayGame;
    return static_cast<int>(std::ranges::count(play, true));
}

bool BlackJackTableManager::IsSplit(int holeIndex) const {
    const auto& play = holeInfos.at(holeIndex).isPlayGame;
    // Hand 0 is not looked at, because a mark on any later hand is enough to show a split.
    return play[1] || play[2] || play[3];
}

bool BlackJackTableManager::IsDoubleDown(int holeIndex, int cardSetIndex) const {
    const auto& hand = holeInfos.at(holeIndex).playCardInfos.at(cardSetIndex);
    // A doubled hand has exactly three cards, the third carrying the mark. AddChip uses this to
    // choose the group and side step for winnings, so the cards must still be on the table then.
    return hand.size() == 3 && hand[2] && hand[2]->IsDoubleDown;
}

int BlackJackTableManager::GetCardSum(int holeIndex, int cardSetIndex) const {
    const std::vector<int> ranks = Ranks(holeIndex, cardSetIndex);
    return CountHand(ranks).total;
}

// Returns the same total as GetCardSum and also writes the number of soft aces to `useAceCnt`,
// replacing whatever the caller had there.
int BlackJackTableManager::GetCardSum2(int holeIndex, int cardSetIndex, int& useAceCnt) const {
    const std::vector<int> ranks = Ranks(holeIndex, cardSetIndex);
    const HandTotal hand = CountHand(ranks);
    useAceCnt = hand.softAces;
    return hand.total;
}

int BlackJackTableManager::GetAceCount(int holeIndex, int cardSetIndex) const {
    const std::vector<int> ranks = Ranks(holeIndex, cardSetIndex);
    // An ace has card number 14, so a hand of 14, 5, 14 gives 2.
    return static_cast<int>(std::ranges::count(ranks, 14));
}
