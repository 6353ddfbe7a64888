/*
 * Carries the table from the camera's move through the burn card, the deal and the players' turns,
 * up to the dealer's hole card. A state usually does its work when its timer runs out, then names
 * the next state and its delay through ChangedState. CameraInState and CardFocusState decide in
 * Update instead, as they wait for a movement or a packet. The states keep almost nothing
 * themselves: the turn indexes, the table manager and the round's result live in the controller
 * behind bc, so what one state writes there the later ones read.
 */
#include <algorithm>

#include "framework/utils/money.h"
#include "model/db/account.h"
#include "model/db/blackjack.h"
#include "net/records/mission_codes.h"
#include "platform/core/clock.h"
#include "platform/core/incidents.h"
#include "tables/blackjack/betting_area.h"
#include "tables/blackjack/blackjack_scene.h"
#include "tables/blackjack/particle_emitter.h"
#include "tables/blackjack/sound_players.h"
#include "tables/blackjack/states/state_base.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"

namespace BlackJackStates {

namespace {

// What a card counts as to the dealer's voice: the ace 11, the pictures 10; -1 stays none.
int CardValue(int rank) {
    // The ace is tested first, since 14 would otherwise pass the picture test and count 10.
    if (rank == 14) return 11;
    return rank > 10 ? 10 : rank;
}

constexpr int kDealer = BlackJackGameController::kDealer;

}  // namespace

void CameraInState::Start(float playTime) {
    StateBase::Start(playTime + 0.5f);
    // Update adds two a second, so climbing from -1 to 0 is a half-second pause and 0 to 1 a
    // half-second move. The move starts from the pose saved below, wherever the camera stands.
    progress = -1;
    isCameraMoving = false;
    if (bc->mainCamera) {
        startCameraPosition = bc->mainCamera->node()->position();
        startCameraRotation = bc->mainCamera->node()->rotation();
    }
    if (bc->betArea) bc->betArea->SetActiveArea(false);
    if (bc->isBetSuccess && BlackJackSoundPlayers::instance) BlackJackSoundPlayers::instance->GoodLuck();
    if (bc->gameUI) bc->gameUI->PleaseWaitClose();
}

void CameraInState::Update() {
    StateBase::Update();
    progress = std::min(progress + 2 * Clock::deltaTime(), 1.0f);
    // Runs once per Start: the flag keeps the burn card and the HUD changes from repeating on each
    // later frame of the move.
    if (progress >= 0 && !isCameraMoving) {
        isCameraMoving = true;
        if (const auto ui = bc->gameUI) {
            ui->AnotherActive(!bc->isBetSuccess && !DB::Blackjack().quickEnterSingleRoom.value());
            for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
                ui->PlayerInfoActive(hole, false);
                ui->AmountBetActive(hole, false, false);
                ui->CloseTimer(hole, bc->myPlayerIndex);
            }
            ui->CardCountActive(true);
        }
        bc->tableMgr->BurnCard();
    }
    if (progress >= 0 && bc->mainCamera) {
        const float t = std::clamp(progress, 0.0f, 1.0f);
        const Handle<Node> camera = bc->mainCamera->node();
        camera->set_position(startCameraPosition + (bc->inCameraPosition - startCameraPosition) * t);
        camera->set_rotation(Quaternion::Slerp(startCameraRotation, bc->inCameraRotation, t));
        if (bc->gameUI) {
            // The seats' HUD is placed from positions in the scene, so it is updated along with
            // the moving camera.
            for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole)
                bc->gameUI->Update3DUI(hole, bc->tableMgr->GetChipPath(hole)->position());
        }
    }
    // This, not the timer, leaves the state, as Finish is empty here. Progress stays at 1
    // afterwards, so the state test keeps a further Update from asking for the change again.
    if (progress >= 1 && bc->gameState() == eBlackJackState::CameraIn)
        bc->ChangedState(eBlackJackState::BurnCard, 0.5f);
}

void BurnCardState::Finish() {
    // With an empty queue the handler is still called, with null in place of the packet.
    const Ref<TempPacket> packet = Front();
    bc->StartCardBJRoomBr(packet ? packet.As<TempStartCardBJRoomBr>() : nullptr);
}

// Looks for a 21 in the first hand of each hole. One or more gives a single voice line and a
// two-second pause. The player's own flag and achievement also need the seat to be theirs and
// their own bet on it to be other than zero.
void DealState::Finish() {
    bc->isMyBlackJack = false;
    int n = 0;
    for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
        if (bc->tableMgr->GetCardSum(hole, 0) != 21) continue;
        ++n;
        if (bc->gameUI->playerInfos[hole].COMMANDER_USN == DB::Account().usn.value() &&
            !bc->tableMgr->GetBettingSum(hole, bc->myPlayerIndex, bc->myPlayerIndex, 0, false).isZero()) {
            bc->isMyBlackJack = true;
            bc->CheckBlackjackAchievements(
                static_cast<int>(MISSION_BLACKJACK_FOURTH_TYPE::MISSION_BLACKJACK_FOURTH_TYPE_GET_BLACKJACK));
        }
    }
    if (n >= 1) {
        if (const auto sounds = BlackJackSoundPlayers::instance) sounds->UserBlackJack();
        return bc->ChangedState(eBlackJackState::PlaySelectWait, 2);
    }
    bc->ChangedState(eBlackJackState::Wait, 0);
}

void PlayOnState::Finish() {
    // An index still below zero is read as the first hole or first hand.
    const int hole = std::max(bc->currTurnIndex, 0), hand = std::max(bc->currCardSetIndex, 0);
    // A hand with a single card, as after a split, cannot be played yet, so the table waits for
    // its next card instead of opening the choice of actions.
    if (bc->tableMgr->GetCardCount(hole, hand) == 1) return bc->ChangedState(eBlackJackState::Wait, 0);
    bc->ChangedState(eBlackJackState::PlayWait, bc->waitTime);
}

void CardFocusWaitState::Finish() {
    bc->ChangedState(eBlackJackState::CardFocus, 0.5f);
}

void CardFocusState::Start(float playTime) {
    StateBase::Start(playTime);
    // The dealer's second card comes from the pair result. Setting currCardCount to 2 marks both
    // starting cards as dealt, so DealerAddCardState begins drawing at index 2 of dealerCard.
    bc->tableMgr->AddCard(kDealer, bc->resultPair.ExtraPickCard, 0, false, 0);
    bc->ReceiveHoleCard(bc->resultPair.ExtraPickCard);
    bc->resultGame.currCardCount = 2;
}

// Once the timer has run out, this repeats each frame until something moves the table on. A pair
// goes straight to the insurance result, and without a packet the state simply tries again on the
// next frame.
void CardFocusState::Update() {
    StateBase::Update();
    if (!isFinish) return;
    if (bc->resultPair.isPair) return bc->ChangedState(eBlackJackState::InsuranceOrEvenResultWait, 1);
    const Ref<TempPacket> packet = Front();
    if (!packet) return;
    if (packet->GetPacketType() == ::TurnInfoBJRoomBr::kPacketType) {
        // The turn packet goes back to the head of the queue, so that FocusCardCloseWaitState can
        // dispatch it a second later, ahead of anything that arrived after it.
        bc->scene->InsertPacket(0, packet);
        return bc->ChangedState(eBlackJackState::FocusCardCloseWait, 1);
    }
    PacketProcess(packet);
}

// The dealer's turn is tested before the card count, so it goes to the card opening in any case.
// For a player with waitTime 10 and WaitTimeLeft giving 8.5, PlayWait gets 8.5 rather than 9.
void StandState::Finish() {
    bc->tableMgr->PlayOn(bc->currTurnIndex, bc->currCardSetIndex, false);
    if (bc->currTurnIndex == kDealer) return bc->ChangedState(eBlackJackState::DealerCardOpen, 1);
    if (bc->tableMgr->GetCardCount(bc->currTurnIndex, bc->currCardSetIndex) == 1)
        return bc->ChangedState(eBlackJackState::Wait, 0);
    // What the stand's second left of the turn, however long that second really took.
    bc->ChangedState(eBlackJackState::PlayWait, std::min(bc->waitTime - 1, bc->WaitTimeLeft()));
}

void FocusCardCloseWaitState::Finish() {
    PacketProcess(Front());
}

// A dealer's two-card 21 ends the round without further draws: the insurance result comes first if
// there is a pair, otherwise the settlement starts. Any other hand goes on to the dealer's play at
// once.
void FocusCardOpenWaitState::Finish() {
    const bool isBlackJack =
        bc->tableMgr->GetCardCount(kDealer, 0) == 2 && bc->tableMgr->GetCardSum(kDealer, 0) == 21;
    if (!isBlackJack) return bc->ChangedState(eBlackJackState::DealerCardOpen, 0);
    if (const auto sounds = BlackJackSoundPlayers::instance) sounds->DealerBlackJack();
    bc->ChangedState(
        bc->resultPair.isPair ? eBlackJackState::InsuranceOrEvenResultWait : eBlackJackState::Calculate, 1);
}

void PlaySelectWaitState::Finish() {
    bc->ChangedState(eBlackJackState::Wait, 0);
}

void AddCardState::Finish() {
    const int hole = bc->currTurnIndex, hand = bc->currCardSetIndex;
    // The dealer's index passes this test as well; only an index outside the table or a missing
    // hand ends here.
    if (hole < 0 || hole > kDealer || hand < 0) return bc->ChangedState(eBlackJackState::Wait, 0);
    int soft = 0;
    const int total = bc->tableMgr->GetCardSum2(hole, hand, soft);
    // Split aces take one card each and are then finished. An ace that draws a 5 stands at 16 with
    // no further choice, and soft is passed to the voice as 0.
    const bool isAceSplit = bc->tableMgr->GetCardNumber(hole, hand, 0) == 14 && bc->tableMgr->IsSplit(hole);
    if (const auto sounds = BlackJackSoundPlayers::instance) {
        const BlackJackTableManager& table = *bc->tableMgr;
        const int count = table.GetCardCount(hole, hand);
        const int last = table.GetCardNumber(hole, hand, count - 1);
        const int dealer2 = table.GetCardNumber(kDealer, 0, 1);
        sounds->UserNumer(total, CardValue(last), isAceSplit ? 0 : soft, count,
                          table.IsDoubleDown(hole, hand), table.IsSplit(hole), CardValue(dealer2));
    }
    // A finished hand pauses in PlaySelectWait, a 21 for half a second longer than a bust, split
    // aces or a double down. A hand that can still be played goes to Wait at once.
    if (total > 21 || isAceSplit) return bc->ChangedState(eBlackJackState::PlaySelectWait, 1);
    if (total == 21) return bc->ChangedState(eBlackJackState::PlaySelectWait, 1.5f);
    if (bc->tableMgr->IsDoubleDown(hole, hand)) return bc->ChangedState(eBlackJackState::PlaySelectWait, 1);
    bc->ChangedState(eBlackJackState::Wait, 0);
}

void SplitWaitState::Finish() {
    // Only the players' holes can be split, so the dealer's index is left out here, unlike in
    // AddCardState.
    if (bc->currTurnIndex >= 0 && bc->currTurnIndex < BlackJackGameController::kHoles)
        bc->tableMgr->Split(bc->currTurnIndex);
    if (const auto sounds = BlackJackSoundPlayers::instance) sounds->SFXSplit();
    bc->ChangedState(eBlackJackState::Split, 0.5f);
}

void SplitState::Finish() {
    bc->ChangedState(eBlackJackState::Wait, 0);
}

void LastCardState::Finish() {
    bc->ChangedState(eBlackJackState::Wait, 0);
}

// Gives back half of each bettor's stake on the hole. With a stake of 100 and a balance of 900,
// the player's own total becomes 950 and the effect shows 50.
void SurrenderState::Start(float playTime) {
    StateBase::Start(playTime);
    const int hole = bc->currTurnIndex;
    if (hole >= 0 && hole < BlackJackGameController::kHoles) {
        bc->tableMgr->PlayOff(hole, 0, false);
        // The loop runs over bettors, not holes: one hole can carry stakes from several players.
        for (int p = 0; p < BlackJackGameController::kHoles; ++p) {
            const BigInteger stake = bc->tableMgr->GetBettingSum(hole, p, bc->myPlayerIndex, 0, false);
            const BigInteger half = Utils::RateMultiplication(stake, 0.5);
            bc->Betting(hole, 0, p, half, false, true, false, 0.55f, false, true);
            if (p == bc->myPlayerIndex && stake.sign() > 0) {
                bc->TotalMoney(DB::Account().balance.value() + half);
                if (const auto effects = BlackJackParticleEmitter::instance) {
                    const Vector3 at = bc->tableMgr->GetChipFinalPosition(hole, 0);
                    effects->WinMoney(at.x, at.y, at.z, half);
                }
            }
            bc->tableMgr->SubChipGroup(hole, p, bc->myPlayerIndex, 1, true, false, 0.7f);
            bc->tableMgr->SubChipGroup(hole, p, bc->myPlayerIndex, 0, false, false, 1.15f);
        }
    }
    // Restarts the timer with a fixed length, replacing playTime, so the state lasts beyond the
    // 1.15 given to the last chip group.
    StateBase::Start(1.7f);
}

// The hole is marked after the chips have gone. CalculateState asks IsSurrender later and sends
// such a hole past the chip payout.
void SurrenderState::Finish() {
    if (bc->currTurnIndex >= 0 && bc->currTurnIndex < BlackJackGameController::kHoles)
        bc->tableMgr->Surrender(bc->currTurnIndex);
    bc->ChangedState(eBlackJackState::Wait, 0);
}

}  // namespace BlackJackStates
