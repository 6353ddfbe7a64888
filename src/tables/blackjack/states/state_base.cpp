/*
 * Runs the timer shared by the table's states, clears the HUD when a state ends, and passes queued
 * packets to the controller.
 */
#include "tables/blackjack/states/state_base.h"

#include "platform/core/clock.h"
#include "tables/blackjack/blackjack_scene.h"
#include "tables/blackjack/window_game_ui.h"

namespace BlackJackStates {

void StateBase::Start(float playTime) {
    currPlayTime = 0;
    totalPlayTime_ = playTime;
    isFinish = false;
}

void StateBase::Update() {
    if (isFinish) return;
    currPlayTime += Clock::deltaTime();
    if (totalPlayTime_ > currPlayTime) return;
    // Set before Finish, so a state that restarts itself from there, as DealerAddCardState does,
    // is not left marked as finished.
    isFinish = true;
    Finish();
}

void StateBase::End(eBlackJackState /*newState*/) {
    if (!bc->gameUI) return;
    bc->gameUI->HideActionControls();
    for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) bc->gameUI->Surrender(hole, false);
}

Ref<TempPacket> StateBase::Front() const {
    return bc->scene ? bc->scene->PacketFront() : nullptr;
}

void StateBase::PacketProcess(Ref<TempPacket> packet) {
    if (packet) bc->Dispatch(std::move(packet));
}

void PacketProcess::Update() {
    StateBase::Update();
    // Inside this class the bare name means the class itself, so the base's method needs its
    // qualifier.
    StateBase::PacketProcess(Front());
}

}  // namespace BlackJackStates
