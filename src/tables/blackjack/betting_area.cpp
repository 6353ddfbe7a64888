/*
 * Each hole has two nodes, and Show displays one of them and hides the other. Init must run first,
 * since it finds the nodes that the other methods switch. Seating changes swap the spots of one
 * hole, while the glows are switched for all holes at once.
 */
#include "tables/blackjack/betting_area.h"

#include "framework/utils/scene_tree.h"
#include "platform/core/format.h"
#include "platform/scene/node.h"
#include "platform/scene/particles/particle_system.h"

REGISTER_COMPONENT(BlackJackBettingArea);

namespace {

constexpr std::array<std::string_view, BlackJackBettingArea::kEffectsPerSpot> kEffects{
    "_character", "_effect1", "_effect", "_effect (1)"};

// Show indexes with at(), which throws outside 0 to 2, so the public methods test an index here
// first.
bool IsBettingHole(int hole) {
    return hole >= 0 && hole < 3;
}

}  // namespace

void BlackJackBettingArea::Init() {
    for (int k = 0; k < 3; ++k) {
        betArea[k] = node()->Get(Format("bet0{0}", k + 1));
        sideBetArea[k] = node()->Get(Format("side bet0{0}", k + 1));
        for (int e = 0; e < kEffectsPerSpot; ++e) {
            const std::string_view suffix = kEffects.at(e);
            if (sideBetArea[k]) effects.at(4 * k + e) = sideBetArea[k]->Get(Format("side bet{0}", suffix));
            // Own spots use the upper half: hole 2 with e = 3 gives 12 + 8 + 3 = 23, the last
            // slot, and its side-bet glow 11.
            if (betArea[k]) effects.at(12 + 4 * k + e) = betArea[k]->Get(Format("bet{0}", suffix));
        }
    }
}

void BlackJackBettingArea::Show(int playerIndex, bool isMine) {
    Utils::SetActiveIfAny(sideBetArea.at(playerIndex), !isMine);
    Utils::SetActiveIfAny(betArea.at(playerIndex), isMine);
}

void BlackJackBettingArea::InitBetArea(int playerIndex) {
    // Resetting all three holes first removes an own spot left from an earlier call, and an index
    // such as 3 then shows side bets everywhere.
    for (int k = 0; k < 3; ++k) Show(k, false);
    if (IsBettingHole(playerIndex)) Show(playerIndex, true);
    SetActiveArea(false);
    InitEffect();
}

void BlackJackBettingArea::SetActiveArea(bool value) {
    for (const Handle<Node>& effect : effects) Utils::SetActiveIfAny(effect, value);
}

void BlackJackBettingArea::InitEffect() {
    for (int k = 0; k < 3; ++k) {
        for (const Handle<Node>& spot : {sideBetArea[k], betArea[k]}) {
            if (!spot) continue;
            for (const Handle<Node>& child : spot->children()) {
                if (const auto particles = child->GetComponent<ParticleSystem>()) particles->Clear();
            }
        }
    }
}

void BlackJackBettingArea::AddMyPlayer(int playerIndex) {
    if (!IsBettingHole(playerIndex)) return;
    Show(playerIndex, true);
    InitEffect();
}

void BlackJackBettingArea::SubMyPlayer(int playerIndex) {
    if (!IsBettingHole(playerIndex)) return;
    Show(playerIndex, false);
    InitEffect();
}
