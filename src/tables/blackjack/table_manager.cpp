/*
 * Prepares the blackjack cloth for play. Init looks up the scene nodes that cards and chips travel
 * between, loads their blueprints and creates the score displays, and the results stay in
 * holeInfos and the asset lists for the other table methods. OnFrame then animates the displays
 * that are showing. Init has to run first, since the lists and handles are empty until then.
 */
#include "tables/blackjack/table_manager.h"

#include "flow/content/content_pack_manager.h"
#include "platform/core/format.h"
#include "platform/scene/blueprint.h"
#include "tables/blackjack/game_controller.h"
#include "tables/blackjack/sound_players.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kTableManagerCommonPack = "resources/table/common";
constexpr std::string_view kTableManagerTablePack = "resources/table/blackjack";

}  // namespace

REGISTER_COMPONENT(BlackJackCard);
REGISTER_COMPONENT(BlackJackChip);
REGISTER_COMPONENT(BlackJackTableManager);

// Clears only the round's flags and the hand in play. Cards, chips, node paths and score displays
// stay as they are.
void HoleInfo::ResetRound() {
    isPlayGame = {};
    currCardSetIndex = 0;
    isSurrender = false;
    isAutoSelectHit = false;
}

void BlackJackTableManager::Init() {
    const Handle<Node> path = node()->Get("Path");
    indicateCardOn = path->Get("IndicateCardOn");
    indicateCardOff = path->Get("IndicateCardOff");
    cardBasketPath = path->Get("CardBasketPath");
    // Node names count from 1 and array slots from 0, so slot 0 is 1ChipMovePath; slot 3 is the
    // dealer's.
    for (int i = 0; i < 3; ++i) chipMovePaths.at(i) = path->Get(Format("{0}ChipMovePath", i + 1));
    chipMovePaths[3] = path->Get("DChipMovePath");
    for (int h = 0; h < 3; ++h) {
        HoleInfo& hole = holeInfos.at(h);
        const int n = h + 1;
        for (int i = 0; i < 3; ++i)
            hole.cardMoveOffPaths.at(i) = path->Get(Format("{0}CardMovePath_Off/Card{1}", n, i + 1));
        // The hole's number appears twice in the path: hole 0 gives 1PPlay_On/Card2P_1_3.
        hole.playPathOn = path->Get(Format("{0}PPlay_On/Card2P_{0}_3", n));
        hole.playPathOff = path->Get(Format("{0}PPlay_Off/Card_{0}_1/Card2P_{0}_3", n));
        hole.gameSetPathOn = path->Get(Format("{0}PPlay_On", n));
        hole.gameSetPathOff = path->Get(Format("{0}PPlay_Off", n));
        for (int i = 0; i < 3; ++i)
            hole.pairChipPaths.at(i) = path->Get(Format("{0}PPlay_Off/ChipPair/Chip{1}/NewChip", n, i + 1));
        hole.chipPath = path->Get(Format("{0}PPlay_Off/ChipUp/Chip_{0}_1/Chip1/NewChip", n));
    }
    // The dealer places no bets, so chipPath and pairChipPaths stay empty for this hole.
    HoleInfo& dealer = holeInfos[kDealer];
    for (int i = 0; i < 3; ++i)
        dealer.cardMoveOffPaths.at(i) = path->Get(Format("DCardMovePath_Off/Card{0}", i + 1));
    dealer.playPathOn = path->Get("Dealer_On/Card");
    dealer.playPathOff = path->Get("Dealer_Off/Card");
    dealer.gameSetPathOn = path->Get("Dealer_On");
    dealer.gameSetPathOff = path->Get("Dealer_Off");
    holeInfos[0].offsetCardSpeed = 0;
    holeInfos[1].offsetCardSpeed = 0.5f;
    holeInfos[2].offsetCardSpeed = 1.0f;

    cardObjs.clear();
    // Names start at 2, so Card{k} lies at index k - 2: Card14 is at 12, and there are 53 entries.
    for (int k = 2; k <= 54; ++k)
        cardObjs.push_back(
            ContentPackManager::LoadAsset<Blueprint>(kTableManagerCommonPack, Format("Card{0}", k)));
    chipObjs.clear();
    // Chip numbers start at 1, so chip k lies at index k - 1.
    for (int k = 1; k <= 45; ++k)
        chipObjs.push_back(
            ContentPackManager::LoadAsset<Blueprint>(kTableManagerCommonPack, Format("Chip{0}", k)));
    // The clips are copied once, so the sound players must exist by now or both stay empty.
    if (const auto sounds = BlackJackSoundPlayers::instance) {
        sfxCardsSingleDeal1 = sounds->sfxCardsSingleDeal1;
        sfxCardsLetterMix1 = sounds->sfxCardsLetterMix1;
    }
    const auto score = ContentPackManager::LoadAsset<Blueprint>(kTableManagerTablePack, "BlackJackCardScore");
    const auto layer = GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::dummy);
    // Four displays for each hole, the dealer included, one per possible hand. Without the
    // blueprint or the layer the handles stay empty, which OnFrame allows for.
    for (HoleInfo& hole : holeInfos) {
        for (int j = 0; j < 4; ++j) {
            if (!score || !layer) break;
            const Handle<Node> made = score->Instantiate();
            // The name carries only the hand's number and repeats from hole to hole, so a display
            // is told apart by its handle.
            made->name = Format("BlackJackCardScore_{0}", j);
            layer->AddChild(made, 1);
            hole.gameSetInfos.at(j) = made->GetComponent<BlackJackCardScore>();
            // Hidden at first, which also keeps OnFrame from animating it.
            made->SetActive(false);
        }
    }
    // The controller is expected on the same node as this component.
    gameController = node()->GetComponent<BlackJackGameController>();
}

void BlackJackTableManager::OnFrame() {
    for (const HoleInfo& hole : holeInfos) {
        for (const Handle<BlackJackCardScore>& display : hole.gameSetInfos) {
            if (display && display->node()->activeSelf()) display->UpdateAnimation();
        }
    }
}
