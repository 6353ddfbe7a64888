/*
 * Runs the timer of a state; `isFinish` is set before `Finish` is called, so that happens once per
 * `Start`.
 */
#include "tables/baccarat/states/state_base.h"

#include "platform/core/clock.h"

namespace BaccaratStates {

void StateBase::Start(float playTime) {
    totalPlayTime = playTime;
    currPlayTime = 0;
    isFinish = false;
}

void StateBase::Update() {
    if (isFinish) return;
    currPlayTime += Clock::deltaTime();
    if (currPlayTime < totalPlayTime) return;
    isFinish = true;
    Finish();
}

}  // namespace BaccaratStates
