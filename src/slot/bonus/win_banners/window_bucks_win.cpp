/*
 * Shows the banner for a number of scatter bucks. Init collects the banners into three parallel
 * lists, and Play picks one by count, runs the win counter and the animation, lets the share offer
 * hold it if asked, and then calls onComplete. The derived windows differ in their number of
 * banners and in how they treat sound.
 */
#include "slot/bonus/win_banners/window_bucks_win.h"

#include "framework/facebook/share_ui.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/animation.h"
#include "framework/utils/money.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_label.h"
#include "ui/gui_controller.h"

namespace {

// Before the end of the banner's animation, where the offer to share holds it.
constexpr float kShareStepSeconds = 2.05f;

}  // namespace

void BucksWinWindow::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    CelebrationWindow::Init(key, parent, sortingLayerName);
    // It stays open between banners, until the room closes everything.
    isClose = true;
    // With six banners this runs from GoldBonus_5 to GoldBonus_10. The three lists are filled
    // together, so one index serves them all.
    for (int count = kFirstCount; count <= lastCount(); ++count) {
        const Handle<Node> banner = node()->Get(Format("GoldBonus_{0}", count));
        if (hidesBanners()) banner->SetActive(false);
        go_win.push_back(banner);
        m_AniWin.push_back(banner->GetComponent<Animator>());
        m_lblWinMoney.push_back(banner->Get<UxLabel>("Image/amount_back/Money"));
    }
}

void BucksWinWindow::CloseWindow() {
    CelebrationWindow::CloseWindow();
    for (const Handle<Node>& banner : go_win) banner->SetActive(false);
}

Routine BucksWinWindow::Play(int nScatterCount, BigInteger winMoney, bool openfacebook, Action<> onComplete) {
    using ECONDITION = FacebookHelper::ShareUI::ECONDITION;
    // Returns without calling onComplete, so a caller must not wait for the callback below five.
    if (nScatterCount < kFirstCount) co_return;
    if (nScatterCount > lastCount()) {
        Debug::LogWarningFormat("No banner for {0} bucks", nScatterCount);
        onComplete();
        co_return;
    }
    GUIController::instance()->OpenWindow(key());
    // Named with its class, this call runs the base version only and does not reach a derived
    // OpenWindow and its sound.
    WINDOWBase::OpenWindow();
    if (stopsMusic()) SoundController::instance()->StopBGM();
    if (!bannerSound().empty()) SoundController::instance()->PlaySFX(bannerSound());

    // Eight bucks give index 3, the banner GoldBonus_8.
    const size_t index = nScatterCount - kFirstCount;
    const Handle<Node> banner = go_win.at(index);
    const Handle<Animator> animator = m_AniWin.at(index);
    StartRoutine(Utils::Counter(winMoney, WIN_DURATION_TIME, m_lblWinMoney.at(index)));
    banner->SetActive(true);

    const Ref<FacebookHelper::ShareUI> share = FacebookHelper::instance().pShareUI;
    // The hold comes at 6 - 2.05 = 3.95 seconds, after the 3.5 seconds of counting, so the offer
    // appears beside the full amount.
    if (openfacebook && share->bFaceBookLogin()) {
        share->SetLocalizeValue(BigInteger(nScatterCount), winMoney, ECONDITION::GOLD_BONUS);
        co_yield share->EffectAnimationProcess(ECONDITION::GOLD_BONUS, animator, WIN_ANIMATION_TIME,
                                               kShareStepSeconds);
    }
    co_yield WaitUntil([animator] { return animator->normalizedTime() > 1; });

    banner->SetActive(false);
    Utils::StopAllParticles(banner);
    onComplete();
}

// bannerSound() is empty for this window, so Play starts no effect of its own and the sound comes
// with the opening.
void WINDOW_SlotGoldBonus_Win::OpenWindow() {
    BucksWinWindow::OpenWindow();
    SoundController::instance()->StopBGM();
    SoundController::instance()->PlaySFX(kOpenSound);
}

void WINDOW_SlotGoldBonus_Win::CloseWindow() {
    SoundController::instance()->Stop(kOpenSound);
    BucksWinWindow::CloseWindow();
}

void WINDOW_DoziveZazor_Win::OpenWindow() {
    BucksWinWindow::OpenWindow();
    SoundController::instance()->StopBGM();
    SoundController::instance()->PlaySFX(WINDOW_SlotGoldBonus_Win::kOpenSound);
}
