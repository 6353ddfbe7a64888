/*
 * Turns a tap on the daily gem into a claim, and a granted claim into a credited balance, a flight
 * to the top bar and a fade that ends with the node's destruction. Claim and TakeLateClaim both
 * clear the account's flag, recheck the lobby's badge and credit the gems, in that order, before
 * anything is shown.
 */
#include "ui/effects/pop_gem.h"

#include "avatar/closet/window_closet.h"
#include "flow/shell/main_scene.h"
#include "framework/utils/animation.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/rewards.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/effects/effect_manager.h"
#include "ui/gui_controller.h"
#include "ui/top_bar_base.h"

namespace {

constexpr float kTouchLockSeconds = 1.6f;
constexpr float kFadeSeconds = 0.5f;

// Goes by the order of the enumerators in WINDOW_GEM, both ends included, so moving one there can
// change where the gem is taken to be.
bool IsDailyGemBetween(WINDOW_GEM first, WINDOW_GEM last) {
    const auto place = static_cast<WINDOW_GEM>(DB::Account().dailyGemRewardIndex.value());
    return first <= place && place <= last;
}

// The window that held the gem may have closed while its claim was on its way, and handed the gem back to
// its lobby button, which shows it until told that it has been claimed.
void RecheckLobbyGemBadge() {
    if (!IsDailyGemInLobby()) return;
    if (const auto lobby = WINDOW_LOBBY::Find()) lobby->CheckDailyGem();
}

}  // namespace

bool IsDailyGemOnTopBar() {
    return IsDailyGemBetween(WINDOW_GEM::vip_mall, WINDOW_GEM::topbar_buy_gem);
}

bool IsDailyGemInLobby() {
    return IsDailyGemBetween(WINDOW_GEM::window_slot_lobby, WINDOW_GEM::window_achievemens);
}

void PopGem::Set(int depth) {
    const UI::Button::RoutineFactory request(this, &PopGem::CoRequestRewardGem);
    UI::Button::CoAttach(node()->Get("Gem/Ico"), request, request, true);
    node()->Get<UxWidget>("Gem")->MarkAsChanged();
    SetParticleDepth(node(), depth);
    isClicked_ = false;
}

void PopGem::SetParticleDepth(Handle<Node> node, int depth) {
    EffectManager::SetEffect_SortingLayer(node, depth, {});
}

Routine PopGem::CoRequestRewardGem() {
    // The mark is set before the first wait, so a second tap during the claim ends here.
    if (std::exchange(isClicked_, true) || !DB::Account().isDailyGemReward.value()) co_return;
    // As a job, so that closing the window meanwhile neither loses the gems nor leaves touch locked.
    co_yield Job::Make(Claim())->routine();
}

Routine PopGem::Claim() {
    const auto reply = New<CLLSDailyGemRewardAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSDailyGemRewardReq>(), reply);
    if (!reply->answered()) {
        // Without an answer the account's flag stays set and the gem takes taps again.
        isClicked_ = false;
        co_return;
    }
    // Any answer clears the flag, a refusal too, and further taps then claim nothing.
    DB::Account().isDailyGemReward.set_value(false);
    RecheckLobbyGemBadge();
    if (reply->m_Result != CLLSDailyGemRewardAck::ResultType::SUCCESS) co_return;

    auto& gem = DB::Account().gem;
    // Credited before Celebrate, which reads the counter's final value from the account: with 50
    // gems and 3 won it counts up to 53.
    gem.Set(gem.value() + reply->m_iRewardGem, false);
    co_yield Celebrate(reply->m_iRewardGem);
}

void PopGem::TakeLateClaim(bool succeeded, int64_t gems) {
    auto& account = DB::Account();
    // Read before it is cleared, since a gem that was no longer due must not fly. In that case, or
    // with its icon hidden, the counter just counts up.
    const bool wasDue = account.isDailyGemReward.value();
    account.isDailyGemReward.set_value(false);
    RecheckLobbyGemBadge();
    if (!succeeded) return;
    account.gem.Set(account.gem.value() + gems, false);
    const Handle<Node> icon = wasDue ? EffectManager::instance()->GetRewardGemIcon() : nullptr;
    const Handle<PopGem> gem = icon ? icon->GetComponent<PopGem>() : nullptr;
    if (gem && icon->activeInHierarchy()) {
        gem->isClicked_ = true;
        Job::Make(gem->Celebrate(gems));
    } else {
        EffectManager::instance()->StartIncreaseEffect(gems, account.gem.value(), INCREASETYPE::GEM_SHORT);
    }
}

Routine PopGem::Celebrate(int64_t gems) {
    const auto bar = TopBarBase::Find();
    const Handle<UxLabel> counter = bar ? bar->gem_label : nullptr;
    // A job of its own, so the lock below does not wait for it. The flight takes one second by
    // default and lands before touch returns at 1.6.
    Job::Make(EffectManager::instance()->AddGemEffect(node(), counter ? counter->node() : nullptr, "UI", gems,
                                                      DB::Account().gem.value(), counter));
    MainScene::instance()->SetTouchState(false);
    co_yield Seconds(kTouchLockSeconds);
    MainScene::instance()->SetTouchState(true);

    if (const auto mall = GUIController::instance()->GetWindow<WINDOW_Closet>(WINDOW_KEY::closet))
        mall->UpdateItemData();
    const auto fade = node()->Get("Gem")->AddComponent<UxTweenAlpha>();
    // The fade follows the lock, so the node goes about 2.1 seconds after the celebration began.
    Utils::SetAlphaTween(false, fade, node(), 1, 0, nullptr, {this, &PopGem::DestroyGemObj}, kFadeSeconds);
    fade->Replay();
}

void PopGem::DestroyGemObj() {
    // A gem in the lobby needs no word here: RecheckLobbyGemBadge ran when the answer came.
    if (const auto bar = TopBarBase::Find(); bar && IsDailyGemOnTopBar()) bar->CheckDailyGem();
    node()->Destroy();
}
