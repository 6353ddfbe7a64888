#include "platform/core/clock.h"
#include "tables/baccarat/room_screen.h"
#include "tables/baccarat/states/state_base.h"

namespace {

// Seconds left of the ten when each of the first three free hands is drawn.
constexpr std::array kFreeHandAt{6.0f, 4.0f, 2.0f};

}  // namespace

void ShuffleState::Start(float playTime) {
    StateBase::Start(playTime);
    freeHandCount = 0;
    isFreeHand = false;
    RoomScreen::Hud("SetGameState");
    ct->Sound("Shuffle");
    if (ct->isFocus) RoomScreen::Info("Shuffling");
}

void ShuffleState::SetFreeHandInfo(Ref<TempBaccaratBaseTableSettingBr> br) {
    freeHandTime = 10;
    if (ct->isFocus) RoomScreen::Info("FreeHand");
    freeHandInfo = std::move(br);
    isFreeHand = true;
    RoomScreen::Hud("ResetTable");
}

void ShuffleState::Update() {
    StateBase::Update();
    if (!isFreeHand) return;
    freeHandTime -= Clock::deltaTime();
    while (freeHandCount < std::ssize(kFreeHandAt) && freeHandTime <= kFreeHandAt[freeHandCount])
        DrawFreeHand();
    if (freeHandCount >= std::ssize(kFreeHandAt)) isFreeHand = false;
}

void ShuffleState::DrawFreeHand() {
    if (freeHandInfo && freeHandCount < std::ssize(freeHandInfo->m_ScoreInfo))
        RoomScreen::Hud("DrawNewMarker");
    ++freeHandCount;
}

void ShuffleState::End() {
    if (ct->isFocus) RoomScreen::Info("Shuffling");
    if (freeHandInfo) {
        for (; freeHandCount < std::ssize(freeHandInfo->m_ScoreInfo); ++freeHandCount)
            RoomScreen::Hud("DrawNewMarker");
    }
    ct->isResetCard = false;
    freeHandInfo = nullptr;
}

void ShuffleState::Focus(bool isFocus) {
    if (isFocus) RoomScreen::Info("Shuffling");
}
