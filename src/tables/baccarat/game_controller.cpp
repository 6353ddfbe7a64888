/*
 * Runs one baccarat table as a state machine. Init loads the card and chip blueprints; OnCreated
 * picks the camera poses for the screen shape, collects the named points and builds the states;
 * after that OnFrame updates the state that currGameState numbers, and ChangedState moves from one
 * to the next. Bets made while the table waits for its next round are held in waitBetChips and
 * sent when betting really opens. The table's own tableIndex counts from 1, while the messages to
 * the server count from 0.
 */
#include "tables/baccarat/game_controller.h"

#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "framework/scenes/scene_management_system.h"
#include "framework/utc_timer.h"
#include "net/connections/game_server.h"
#include "platform/core/format.h"
#include "platform/core/incidents.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/fields.h"
#include "tables/baccarat/sound_players.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/table_manager.h"
#include "tables/common/chip_ladder.h"

namespace {

constexpr std::string_view kCardPack = "patch/baccarat/baccarat";
constexpr std::string_view kCommonTablePack = "resources/table/common";

}  // namespace

REGISTER_COMPONENT(BaccaratGameController);

BaccaratGameController::BaccaratGameController() = default;
BaccaratGameController::~BaccaratGameController() = default;

void BaccaratGameController::Init() {
    chipMoneys = ChipLadder::Values();
    cardObjs.clear();
    // The place in the list is the card number less 2: bcCard2 is at 0, bcCard53 at 51, and
    // Card54, from the common pack, at 52. Clearing the list first keeps these places right if
    // Init runs again.
    for (int n = 2; n <= 53; ++n)
        cardObjs.push_back(ContentPackManager::LoadAsset<Blueprint>(kCardPack, Format("bcCard{0}", n)));
    cardObjs.push_back(ContentPackManager::LoadAsset<Blueprint>(kCommonTablePack, "Card54"));
    chipObjs.clear();
    for (int n = 1; n <= kChipKinds; ++n)
        chipObjs.push_back(ContentPackManager::LoadAsset<Blueprint>(kCommonTablePack, Format("Chip{0}", n)));
}

void BaccaratGameController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("tableIndex", tableIndex);
    fields.Add("cardCamera", cardCamera);
    fields.Add("mainCamera", mainCamera);
    fields.Add("bettingCamera_16_9", bettingCamera_16_9);
    fields.Add("playCamera_16_9", playCamera_16_9);
    fields.Add("bettingCamera_16_10", bettingCamera_16_10);
    fields.Add("playCamera_16_10", playCamera_16_10);
    fields.Add("bettingCamera_4_3", bettingCamera_4_3);
    fields.Add("playCamera_4_3", playCamera_4_3);
    fields.Add("squeezeCamera", squeezeCamera);
    fields.Add("squeezeObjGroup", squeezeObjGroup);
    fields.Add("pathRoot", pathRoot);
    fields.Add("squeezeCardAnimA", squeezeCardAnimA);
    fields.Add("squeezeCardAnimB", squeezeCardAnimB);
    fields.Add("handAnimA", handAnimA);
    fields.Add("handAnimB", handAnimB);
    fields.Add("openCardAnim", openCardAnim);
    fields.Add("niceNalia", niceNalia);
    fields.Add("niceNaliaAnim", niceNaliaAnim);
    fields.Add("playerMark", playerMark);
    fields.Add("bankerMark", bankerMark);
    fields.Add("playerMarkTrans", playerMarkTrans);
    fields.Add("bankerMarkTrans", bankerMarkTrans);
    fields.Add("winEffectPlayer", winEffectPlayer);
    fields.Add("winEffectBanker", winEffectBanker);
    fields.Add("winEffectTie", winEffectTie);
    fields.Add("winEffectPPair", winEffectPPair);
    fields.Add("winEffectBPair", winEffectBPair);
    fields.Add("effectPlayerMark", effectPlayerMark);
    fields.Add("effectBankerMark", effectBankerMark);
    fields.Add("squeezeCardMat", squeezeCardMat);
    fields.Add("squeezeCard01", squeezeCard01);
    fields.Add("squeezeCard02", squeezeCard02);
    fields.Method("GameEnd", this, &BaccaratGameController::GameEnd);
}

void BaccaratGameController::OnCreated() {
    const float aspect = Screen::kAspect;
    Handle<Node> betting = bettingCamera_16_9, play = playCamera_16_9;
    // A 4:3 screen (1.33) falls in the first range and 16:10 (1.6) in the second. Anything else,
    // such as 16:9 (1.78) or a screen of 1.2 and narrower, keeps the 16:9 poses.
    if (aspect > 1.2f && aspect < 1.55f) {
        betting = bettingCamera_4_3;
        play = playCamera_4_3;
    } else if (aspect >= 1.55f && aspect < 1.7f) {
        betting = bettingCamera_16_10;
        play = playCamera_16_10;
    }
    betCameraPos = betting->position();
    dealCameraPos = play->position();
    betCameraRot = play->rotation();
    startSqueezeCameraPos = play->position();
    mainCamera->node()->set_position(betCameraPos);
    // The pose set in the scene is kept here, so that it is still known after the squeeze camera
    // has been moved.
    squeezeCameraPos = squeezeCamera->position();
    squeezeCameraRot = squeezeCamera->rotation();
    // Chips are drawn by the main camera and taken out of the card camera's view. The card camera
    // may be absent; the main camera may not.
    mainCamera->cullingMask |= Layers::MaskOf(ChipsLayer());
    if (cardCamera) cardCamera->cullingMask &= ~Layers::MaskOf(ChipsLayer());

    // The bare subscript creates an empty entry, so both hands exist before a card is dealt.
    playCards[Player];
    playCards[Banker];
    // The points come before the states, so a state that looks at them while being built finds
    // them filled.
    FindPoints();
    BuildStates();
    FitSqueezeCards();

    std::vector<Handle<Camera>> cameras = node()->GetComponentsInChildren<Camera>(Search::All);
    if (!cameras.empty()) SceneManagementSystem::instance()->UpdateResolutionRatio(cameras);
}

int BaccaratGameController::ChipsLayer() {
    return Layers::Named("TableChips");
}

void BaccaratGameController::PutOnChipsLayer(const Handle<Node>& node) {
    if (!node) return;
    const int layer = ChipsLayer();
    // Cameras cull by the layer of each node, so the whole subtree has to change; a child left
    // behind would keep the visibility of its old layer.
    node->Visit(Search::All, [layer](Node& each) { each.layer = layer; });
}

// The parent itself counts as a match. A null parent gives null, which lets FindPoints look inside
// a group that was not found without checking it first.
Handle<Node> BaccaratGameController::FindChild(Handle<Node> parent, std::string_view name) {
    if (!parent) return nullptr;
    if (parent->name == name) return parent;
    return parent->FindDescendant(name);
}

void BaccaratGameController::FindPoints() {
    const auto find = [this](std::string_view name) {
        const Handle<Node> found = FindChild(pathRoot, name);
        // A missing point is logged and still stored as null, so the later points keep their
        // places in the lists. Lookups that call FindChild directly log nothing.
        if (!found) Debug::LogError(Format("Baccarat table {0} lacks the point {1}", tableIndex, name));
        return found;
    };
    for (const std::string_view name :
         {"PlayerStart", "OtherPlayerStart1", "OtherPlayerStart2", "OtherPlayerStart3", "OtherPlayerStart4"})
        startBetPoints.push_back(find(name));
    endBetPoint = find("EndBet");

    // The order must follow the area numbers, because groups is indexed by area below.
    const std::array groups{find("PlayerBetGroup"), find("BankerBetGroup"), find("TieBetGroup"),
                            find("PlayerPairGroup"), find("BankerPairGroup")};
    for (const Handle<Node>& group : groups) winBetPoints.push_back(FindChild(group, "WinBet1"));
    for (const int area : {Player, Banker, Tie}) winBet2Points.push_back(FindChild(groups[area], "WinBet2"));
    // The list ends up with seven places: 0 to 2 hold WinBet2 of player, banker and tie, 3 and 4
    // hold WinBet3 of the two pairs, and 5 and 6 hold the pairs' WinBet2. Code that reads it by
    // number depends on this order of the loops.
    for (const int area : {PlayerPair, BankerPair})
        winBet2Points.push_back(FindChild(groups[area], "WinBet3"));
    for (const int area : {PlayerPair, BankerPair})
        winBet2Points.push_back(FindChild(groups[area], "WinBet2"));

    for (uint8_t area = 0; area < kAreas; ++area) {
        // Player and banker have 20 stacks each, the tie and the pairs 8.
        const int stacks = area <= Banker ? 20 : 8;
        for (int j = 1; j <= stacks; ++j) {
            // Node names count from 1 and stacks from 0, so Bet1 is stack 0. The subscript on the
            // next line creates the empty stack.
            betChipPoints[area].push_back(FindChild(groups[area], Format("Bet{0}", j)));
            bettingChips[area][static_cast<uint8_t>(j - 1)];
        }
    }

    startCardPoint = find("StartCard");
    basketCardPoint = find("BasketCard");
    indicatorPoint = find("IndicatorCard");
    // Each hand gets three card places, the last for a third card, but only two end points.
    for (const uint8_t hand : {Banker, Player}) {
        const std::string_view side = hand == Banker ? "Banker" : "Player";
        for (int slot = 1; slot <= 3; ++slot)
            playCardPoints[hand].push_back(find(Format("{0}Card{1}", side, slot)));
        for (int slot = 1; slot <= 2; ++slot)
            playCardEndPoints[hand].push_back(find(Format("{0}CardEnd{1}", side, slot)));
    }
    squeezePoint = find("SqueezePoint");
    cardOpenPoint = find("SqueezeOpenPoint");
}

void BaccaratGameController::FitSqueezeCards() {
    // A card sheet has two suits of two rows of seven; the face shows the top left cell, which the material's
    // offsets move to the card's own.
    constexpr Vector2 kCard{0.16f, 0.224f};
    // Two suits of two rows make four rows, so a cell is a quarter of the sheet high and a seventh
    // wide. The top row lies at 0.75 to 1 because v grows upwards.
    const Rect firstCell{{0, 0.75f}, {1 / 7.0f, 1}};
    for (const Handle<Animator>& card : {squeezeCardAnimA, squeezeCardAnimB, openCardAnim}) {
        if (!card) continue;
        for (const Handle<MeshRenderer>& face :
             card->node()->GetComponentsInChildren<MeshRenderer>(Search::All)) {
            // Each face gets a new mesh, replacing whatever the scene gave it, while the material
            // is the same one for all of them.
            face->mesh = New<Mesh>();
            face->mesh->AddRect(Rect::Around({}, kCard), firstCell);
            if (squeezeCardMat) face->material = squeezeCardMat;
        }
    }
}

// A state's place in this list is its GameState number, by which ChangedState and OnFrame find it.
// Adding, removing or moving a line here needs the same change in the enum. The controller owns
// the states, and each gets a handle back to it.
void BaccaratGameController::BuildStates() {
    using namespace BaccaratStates;
    const Handle<BaccaratGameController> self(this);
    states.push_back(std::make_unique<WaitState>(self));
    states.push_back(std::make_unique<BettingState>(self));
    states.push_back(std::make_unique<BettingCameraState>(self));
    states.push_back(std::make_unique<DealCameraState>(self));
    states.push_back(std::make_unique<CardDealingState>(self));
    states.push_back(std::make_unique<StartCardOpenState>(self));
    states.push_back(std::make_unique<SqueezeStartState>(self));
    states.push_back(std::make_unique<CardSqueezeState>(self));
    states.push_back(std::make_unique<AutoCardSqueezeState>(self));
    states.push_back(std::make_unique<AutoCardOpenState>(self));
    states.push_back(std::make_unique<CardOpenState>(self));
    states.push_back(std::make_unique<SquuzeCardOpenState>(self));
    states.push_back(std::make_unique<SqueezeEndState>(self));
    states.push_back(std::make_unique<AllAddCardState>(self));
    states.push_back(std::make_unique<PlayerAddCardState>(self));
    states.push_back(std::make_unique<BankerAddCardState>(self));
    states.push_back(std::make_unique<ResultPairState>(self));
    states.push_back(std::make_unique<ResultState>(self));
    states.push_back(std::make_unique<PairChipCalculateState>(self));
    states.push_back(std::make_unique<ChipCalculateState>(self));
    states.push_back(std::make_unique<ClearTableState>(self));
    states.push_back(std::make_unique<ShuffleState>(self));
}

void BaccaratGameController::OnFrame() {
    // The check also covers frames before BuildStates has run, when the list is empty.
    if (currGameState < states.size()) states[currGameState]->Update();
}

// The glow under the bottom of the player's own stack keeps to its chip every frame, as long as the chip
// exists: it rides along when the chip settles or flies off the table. Where a chip that leaves still holds
// the glow that the stack's new bottom has taken over, the one that stays wins.
void BaccaratGameController::OnLateFrame() {
    constexpr float kGlowBelow = 0.00696f;
    constexpr float kGlowScale = 0.232f;
    // The order of the passes settles who wins: leaving chips write the glow's place first, and
    // staying chips then overwrite it.
    for (const bool leaving : {true, false}) {
        for (auto& [area, stacks] : bettingChips) {
            for (auto& [stack, chips] : stacks) {
                for (const Handle<BaccaratChip>& chip : chips) {
                    // Each pass takes only chips whose isDelete matches it, and skips empty
                    // handles and chips without a glow.
                    if (!chip || !chip->MyChipEffect || chip->isDelete != leaving) continue;
                    const Handle<Node> glow = chip->MyChipEffect;
                    glow->set_position(chip->node()->position() - Vector3{0, kGlowBelow, 0});
                    glow->set_localScale(Vector3::All(kGlowScale));
                    glow->SetActive(true);
                }
            }
        }
    }
}

// Wait is never started as a state of its own: it becomes Betting with a longer time and
// isBettingWait set. When the real Betting follows, that state is already running, so the call
// only renews nextTime, sends the held bets and returns without End or Start.
void BaccaratGameController::ChangedState(GameState newState, float time) {
    if (newState == GameState::Wait) {
        isBettingWait = true;
        // What is left of the present round plus a full betting time: with nextTime 5 units ahead,
        // the wait lasts 5 + TIME_BETTING. nextTime was set when betting last opened, and this
        // branch leaves it alone.
        time = static_cast<float>(nextTime - UTCTimer::instance().serverTime() + ConstBaccarat::TIME_BETTING);
        newState = GameState::Betting;
    } else if (newState == GameState::Betting) {
        nextTime = UTCTimer::instance().serverTime() + static_cast<int>(time) + ConstBaccarat::TIME_PLAY;
        if (isBettingWait) {
            SendHeldBets();
            isBettingWait = false;
            return;
        }
    }
    states.at(currGameState)->End();
    states.at(static_cast<size_t>(newState))->Start(time);
    // The number changes last, so during Start it still names the old state. A Start that called
    // ChangedState itself would have its choice overwritten here.
    currGameState = static_cast<uint8_t>(newState);
}

void BaccaratGameController::SendHeldBets() {
    if (waitBetChips.empty()) return;
    WaitBetMoneyInfo entry{.tableIndex = static_cast<uint8_t>(tableIndex - 1), .money = totalBetMoney};
    std::vector<BACCARAT_BETTING_INFO> bets;
    // One bet is sent per chip, even for several on the same area. targetIndex and chips grow
    // together, so equal places in the two lists belong to the same chip; skipping a null chip
    // before either push keeps them in step.
    for (const Handle<BaccaratChip>& chip : waitBetChips) {
        if (!chip) continue;
        entry.targetIndex.push_back(chip->targetIndex);
        entry.chips.push_back(chip);
        // Areas count from 0 and betting types from 1, so area 0 goes out as type 1.
        bets.push_back({.m_byBettingType = static_cast<uint8_t>(chip->targetIndex + 1),
                        .m_iBettingMoney = chip->ChipMoney.ToString()});
    }
    // The entry is recorded before the request goes out, so it is already there when an answer
    // arrives.
    tableMgr->waitBetMoney.push_back(std::move(entry));
    GameServer::instance()->Send(
        New<BettingBaccaratRoomReq>(static_cast<uint8_t>(tableIndex - 1), std::move(bets)));
    // Without this the same chips would be sent again at the next opening.
    waitBetChips.clear();
}

void BaccaratGameController::Sound(std::string_view name, bool isJoy) const {
    // With no sound players present the call does nothing.
    if (const Handle<BaccaratSoundPlayers> sounds = BaccaratSoundPlayers::instance)
        sounds->PlayNamed(name, tableIndex, isJoy);
}

void BaccaratGameController::AnnounceCardTotal() const {
    const Handle<BaccaratSoundPlayers> sounds = BaccaratSoundPlayers::instance;
    if (!sounds) return;
    // Passes the totals of both hands along with the squeeze and seat indices; the last three
    // flags tell whether the sums bet on player pair, banker pair and tie differ from zero.
    sounds->CardNumer(GetCardSum(Player), GetCardSum(Banker), squeezeCardIndex, myBetIndex, playerIndex,
                      tableIndex, !GetBettingSum(PlayerPair, 0).isZero(),
                      !GetBettingSum(BankerPair, 0).isZero(), !GetBettingSum(Tie, 0).isZero());
}
