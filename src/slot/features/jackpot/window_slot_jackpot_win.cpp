#include "slot/features/jackpot/window_slot_jackpot_win.h"

#include "platform/scene/animation/animator.h"
#include "ui/gui_controller.h"

namespace {

// How long the full amount stands before the banner ends.
constexpr float kHoldSeconds = 1.5f;

}  // namespace

Handle<WINDOW_Slot_Jackpot_Win> WINDOW_Slot_Jackpot_Win::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_Slot_Jackpot_Win>(
        "ui/windows/window_slot_jacpot_win", "WINDOW_JackpotWIN", WINDOW_KEY::slot_jackpot_win);
}

void WINDOW_Slot_Jackpot_Win::Play(JACKPOT_WIN_ANIMATION_TYPE type, const BigInteger& value,
                                   uint8_t /*slotId*/, Action<> onComplete) {
    const Handle<Node> banner = node()->Child(static_cast<int>(type));
    isPlaying = true;
    // This window stays out of the registry's stack, and takes the place of the room's celebrations in it.
    if (const auto stage = GUIController::instance()->OpenWindow(WINDOW_KEY::slot_win))
        SetDepth(stage->currDepth());
    WINDOWBase::OpenWindow();
    StartRoutine(PlayBanner(banner, value, std::move(onComplete)));
}

Routine WINDOW_Slot_Jackpot_Win::PlayBanner(Handle<Node> banner, BigInteger value, Action<> onComplete) {
    banner->SetActive(true);
    const float countSeconds = banner->GetComponent<Animator>()->stateLength() - kHoldSeconds;
    co_yield PlayThrough(ShowWin(banner->name, value, countSeconds), onComplete);
    isPlaying = false;
}
