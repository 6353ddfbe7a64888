/*
 * Shows the daily gem in a window while the account has one waiting at that window's index.
 * Opening calls CheckDailyGem, whose overrides place the gem once the base has taken it. Closing
 * destroys a gem whose reward no longer waits, and then has the lobby or the top bar check for it.
 */
#include "ui/window_base_gem.h"

#include "framework/utils/scene_tree.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "ui/effects/effect_manager.h"
#include "ui/effects/pop_gem.h"
#include "ui/toolkit/ux_extensions.h"
#include "ui/top_bar_base.h"

void WINDOWBase_Gem::OpenWindow() {
    WINDOWBase::OpenWindow();
    CheckDailyGem();
}

void WINDOWBase_Gem::CloseWindow() {
    WINDOWBase::CloseWindow();
    if (!DB::Account().isDailyGemReward.value() && rewardGemObj)
        rewardGemObj->GetComponent<PopGem>()->DestroyGemObj();
    CheckDailyGemEnd();
}

void WINDOWBase_Gem::CheckDailyGem() {
    const AccountSection& account = DB::Account();
    if (account.isDailyGemReward.value() &&
        account.dailyGemRewardIndex.value() == static_cast<uint8_t>(dailyGemIndex))
        TakeGem(currDepth() + 1);
}

void WINDOWBase_Gem::TakeGem(int depth) {
    rewardGemObj = EffectManager::instance()->GetRewardGemIcon();
    if (!rewardGemObj) return;
    rewardGemObj->GetOrAddComponent<PopGem>()->Set(depth);
    UxExtensions::ResetUxTweenAll(rewardGemObj);
    showingGem_.Stop();
    showingGem_ = StartRoutine(UpdateGem());
}

Routine WINDOWBase_Gem::UpdateGem() {
    // The frame in between lets the caller place the gem before it is seen.
    co_yield NextFrame;
    if (rewardGemObj) rewardGemObj->SetActive(true);
}

void WINDOWBase_Gem::PlaceGem(Handle<Node> holder) {
    if (rewardGemObj) Utils::SetChild(holder, rewardGemObj);
}

void WINDOWBase_Gem::SetOffGem() {
    if (rewardGemObj) rewardGemObj->SetActive(false);
}

void WINDOWBase_Gem::CheckDailyGemEnd() {
    // The lobby goes first: when the gem belongs there, the top bar is not asked, even if no lobby
    // is found.
    if (IsDailyGemInLobby()) {
        if (const auto lobby = WINDOW_LOBBY::Find()) lobby->CheckDailyGem();
    } else if (const auto bar = TopBarBase::Find(); bar && IsDailyGemOnTopBar()) {
        bar->CheckDailyGem();
    }
}
