/*
 * Slides the main camera between the dealing and the betting position, with one state for each
 * direction. BettingCameraState moves on by itself when the slide is done, while DealCameraState
 * holds the end position until Finish starts the deal.
 */
#include "framework/utc_timer.h"
#include "platform/core/clock.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/window_baccarat_ui.h"

namespace {

constexpr float kSpeed = 2.5f;  // the move takes 0.4 s

Vector3 CameraLerp(Vector3 from, Vector3 to, float t) {
    // The clamp keeps an overshoot, such as a progress of 1.04, from carrying the camera past its
    // goal.
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

namespace BaccaratStates {

void BettingCameraState::Start(float playTime) {
    StateBase::Start(playTime);
    progress = 0;
}

void BettingCameraState::Update() {
    StateBase::Update();
    progress += Clock::deltaTime() * kSpeed;
    ct->mainCamera->node()->set_position(CameraLerp(ct->dealCameraPos, ct->betCameraPos, progress));
    if (progress < 1) return;
    progress = 1;
    // The next state gets what is left until the deadline, so the time spent on the slide is not
    // added to the round.
    const float seconds = static_cast<float>(ct->nextTime - UTCTimer::instance().serverTime());
    ct->ChangedState(ct->isResetCard ? GameState::Shuffle : GameState::Wait, seconds);
}

void BettingCameraState::End() {
    // Puts the camera in place also when the state is left before the slide is complete.
    ct->mainCamera->node()->set_position(ct->betCameraPos);
}

void DealCameraState::Start(float playTime) {
    StateBase::Start(playTime);
    using State = WINDOW_BaccaratUI::BACCARAT_TABLE_GAME_STATE;
    const auto table = static_cast<WINDOW_BaccaratUI::BACCARAT_TABLE_INFO_NUM>(ct->tableIndex);
    ct->baccaratUI->SetGameState(State::PLAY, table, false, !ct->GetBettingAllSum(0).isZero());
    ct->baccaratUI->SetGameTimer(ConstBaccarat::TIME_PLAY,
                                 static_cast<float>(ct->nextTime - UTCTimer::instance().serverTime()), table,
                                 State::PLAY);
    progress = 0;
    ct->Sound("Nomorebets");
}

void DealCameraState::Update() {
    StateBase::Update();
    progress = std::min(progress + Clock::deltaTime() * kSpeed, 1.0f);
    ct->mainCamera->node()->set_position(CameraLerp(ct->betCameraPos, ct->dealCameraPos, progress));
}

void DealCameraState::Finish() {
    // A play time under 0.4 s would cut the slide short, so the camera is set to its goal before
    // the deal.
    ct->mainCamera->node()->set_position(ct->dealCameraPos);
    ct->ChangedState(GameState::CardDealing, 1.5f);
}

}  // namespace BaccaratStates
