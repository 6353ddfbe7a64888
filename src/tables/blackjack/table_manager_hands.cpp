#include "platform/core/incidents.h"
#include "tables/blackjack/game_controller.h"
#include "tables/blackjack/table_manager.h"

void BlackJackTableManager::PlayOn(int holeIndex, int cardSetIndex, bool isSet) {
    HoleInfo& hole = holeInfos.at(holeIndex);
    hole.currCardSetIndex = cardSetIndex;
    if (holeIndex == kDealer) {
        if (!isSet) NotBuilt("BlackJackCardScore: the dealer's total");
        return;
    }
    const Handle<Node> on = hole.playPathOn;
    MoveToGroup(holeIndex, on->position() + SplitOffset(holeIndex), on->rotation(), on->localScale(),
                cardSetIndex, 2, 0, 0, isSet);
    for (const Handle<BlackJackCard>& card : hole.playCardInfos.at(cardSetIndex)) {
        if (card) card->SetIsOn(true);
    }
    if (hole.playCardInfos.at(cardSetIndex).size() == 2 && !isSet)
        NotBuilt("BlackJackSoundPlayers::Number and BlackJackCardScore::AddPath");
}

void BlackJackTableManager::PlayOff(int holeIndex, int cardSetIndex, bool isSet) {
    HoleInfo& hole = holeInfos.at(holeIndex);
    if (cardSetIndex < 0 || !hole.isPlayGame.at(cardSetIndex) || holeIndex == kDealer) return;
    const int g = GetGameCount(holeIndex);
    const Vector3 o = GetOffset(holeIndex, cardSetIndex);
    const Handle<Node> off = hole.playPathOff;
    const float size = g == 3 ? 0.666f : g == 4 ? 0.5f : 1;
    const auto& hand = hole.playCardInfos.at(cardSetIndex);
    MoveToGroup(holeIndex, off->position() + o, off->rotation(), off->localScale() * size, cardSetIndex,
                static_cast<int>(hand.size()), 0, g, isSet);
    for (const Handle<BlackJackCard>& card : hand) {
        if (card) card->SetIsOn(false);
    }
}

void BlackJackTableManager::GameEnd(int holeIndex) {
    NotBuilt("BlackJackCardScore: the displays of a hole's hands, and its turn timer");
    if (gameController) gameController->GlowActive(holeIndex);
}

void BlackJackTableManager::Surrender(int holeIndex) {
    holeInfos.at(holeIndex).isSurrender = true;
}

bool BlackJackTableManager::IsSurrender(int holeIndex) const {
    return holeInfos.at(holeIndex).isSurrender;
}

void BlackJackTableManager::AutoSelectHit(int holeIndex, int /*cardSetIndex*/) {
    holeInfos.at(holeIndex).isAutoSelectHit = true;
}

void BlackJackTableManager::AutoSelectStand(int /*holeIndex*/, int /*cardSetIndex*/) {
    NotBuilt("BlackJackCardScore::AutoSelectStand");
}

void BlackJackTableManager::ClearAll(int holeIndex) {
    HoleInfo& hole = holeInfos.at(holeIndex);
    hole.ResetRound();
    for (auto& hand : hole.playCardInfos) {
        for (const Handle<BlackJackCard>& card : hand) {
            if (!card) continue;
            card->Destroy();
            card->node()->Destroy();
        }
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
    cardGlowIndex = 0;
    chipKey = 0;
    chipKeyGroup = 0;
}
