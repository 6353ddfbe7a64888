/*
 * Shows the line jackpot's banner as one routine: Play opens the window, swaps the music, locks
 * input, counts the win up and waits for the animation, then undoes the lock and the music before
 * it reports back. The window itself stays open, and only the Jackpot node is shown and hidden.
 */
#include "slot/bonus/win_banners/window_blazing_wild_win.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/animation.h"
#include "framework/utils/money.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_label.h"
#include "slot/bonus/shared/machine_hook.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

constexpr float kBeforeOpening = 1;
// As a share of the animation's length, where 1 is its end.
constexpr float kPlayedOut = 0.99f;

}  // namespace

void WINDOW_BlazingWild_Win::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    CelebrationWindow::Init(key, parent, sortingLayerName);
    // It stays open between banners, until the room closes everything.
    isClose = true;
    goJackpot = node()->Get("Jackpot");
    labelJackpotMoney = node()->Get<UxLabel>("Jackpot/Image/amount_back/Money");
    goJackpot->SetActive(false);
}

void WINDOW_BlazingWild_Win::CloseWindow() {
    CelebrationWindow::CloseWindow();
    goJackpot->SetActive(false);
}

void WINDOW_BlazingWild_Win::DestroyWindow() {
    goJackpot = nullptr;
    labelJackpotMoney = nullptr;
    CelebrationWindow::DestroyWindow();
}

Routine WINDOW_BlazingWild_Win::Play(BigInteger winMoney, Action<> onComplete) {
    co_yield Seconds(kBeforeOpening);
    GUIController::instance()->OpenWindow(key());
    WINDOWBase::OpenWindow();
    SoundController::instance()->StopBGM();
    SoundController::instance()->PlayBGM(kMusic, true, 1);
    SystemUIManager::instance()->WindowBlock(true);

    // The count takes 3.5 seconds beside the animation, which alone decides when the banner goes;
    // a shorter animation would hide the count before its end.
    StartRoutine(Utils::Counter(winMoney, WIN_DURATION_TIME, labelJackpotMoney));
    goJackpot->SetActive(true);
    const Handle<Animator> animator = goJackpot->GetComponent<Animator>();
    co_yield WaitUntil([animator] { return animator->normalizedTime() >= kPlayedOut; });

    goJackpot->SetActive(false);
    Utils::StopAllParticles(goJackpot);
    SystemUIManager::instance()->WindowBlock(false);
    // The banner's track plays as background music, so the machine has to choose what follows it.
    if (const auto machine = MachineHook<JackpotMusicStage>::Find()) machine->RevertBGM();
    // Comes after the block is lifted, so a block that the callback sets will stand.
    onComplete();
}
