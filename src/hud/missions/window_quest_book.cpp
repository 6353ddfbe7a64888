#include <algorithm>

#include "framework/log/debug.h"
#include "hud/missions/scroll_achievements.h"
#include "hud/missions/window_quest.h"
#include "model/db/account.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/quests.h"
#include "platform/core/clock.h"
#include "ui/button.h"
#include "ui/effects/effect_manager.h"
#include "ui/lists/scroll.h"

using LobbyServerUtil::Send_Routine;

namespace {

constexpr int kPooledRows = 8;
constexpr int kLinesInView = 4;
constexpr int kLinePitch = 120;
constexpr float kScrollDelay = 0.5f;
constexpr float kScrollRate = 4;  // of the remaining distance, in a second

// Brings a line to the middle of the view, or as near as the end of the book allows.
int ScrollDistanceTo(int line, int lineCount) {
    if (line < kLinesInView) return 0;
    return line < lineCount - 2 ? (line - 2) * kLinePitch + 25 : (lineCount - 5) * kLinePitch + 34;
}

// Credits at once; the flights only show it.
Routine PayReward(Handle<Node> from, BigInteger chips, BigInteger gems) {
    DB::Account().balance.Set(DB::Account().balance.value() + chips, false);
    DB::Account().gem.Set(DB::Account().gem.value() + gems, false);
    const auto effects = EffectManager::instance();
    co_yield effects->AddGemEffect(from, nullptr, "UI", gems, DB::Account().gem.value(), nullptr);
    co_yield effects->AddChipEffect(from, nullptr, "UI", chips, DB::Account().balance.value(), nullptr);
}

}  // namespace

void WINDOW_Quest::InitBook() {
    scroll_ = UI::Scroll::AttachBase<Scroll_Achievements>(node()->Get("Bg/Contents/Scroll_Achievements"),
                                                          {.rowCount = kPooledRows, .listParent = this});
    for (const auto& row : scroll_->ActiveItems())
        row.As<Scroll_Achievements>()->onEventReward.Add(this, &WINDOW_Quest::TrytoRewardAchievement);
    const auto toTop = [this] {
        autoScroll_ = 0;
        scroll_->Reset(true, true);
    };
    UI::Button::Attach(node()->Get("Bg/BtnTop/BtnTop"), {this, toTop}, UI::kCommonButton);
}

bool WINDOW_Quest::OpenBook() {
    AchievementManager::instance()->SortCompleteList();
    scroll_->Reset(true, true);
    selectedMission_ = nullptr;

    const AchievementManager::Missions& lines = AchievementManager::instance()->activeAchievementList;
    const auto claimable = std::ranges::find_if(
        lines, [](const auto& line) { return line->missionState == MISSION_STATES::ENABLE_REWARD; });
    const bool isFound = claimable != lines.end();
    delayTime_ = kScrollDelay;
    autoScroll_ = isFound ? ScrollDistanceTo(claimable - lines.begin(), std::ssize(lines)) : 0;
    return isFound;
}

void WINDOW_Quest::ScrollBook() {
    if (delayTime_ > 0) {
        delayTime_ -= Clock::deltaTime();
    } else if (autoScroll_ > 1) {
        const float step = std::min(autoScroll_, Clock::deltaTime() * autoScroll_ * kScrollRate);
        scroll_->scrollView()->MoveRelative({0, step});
        scroll_->UpdateItemsVertical();
        autoScroll_ -= step;
    }
}

void WINDOW_Quest::TrytoRewardAchievement(Handle<Scroll_Achievements> row) {
    if (selectedMission_) return;
    selectedMission_ = row;
    Job::Make(RequestRewardAchievements(row));
}

Routine WINDOW_Quest::RequestRewardAchievements(Handle<Scroll_Achievements> row) {
    const auto mission = row->achieveinfo;
    const Handle<Node> button = row->claimButton();
    Block_Active(true);
    const auto reply = New<CLLSGetUserAchievementsRewardAck>();
    co_yield Send_Routine(New<CLLSGetUserAchievementsRewardReq>(mission->infoindex), reply);

    const bool isGranted =
        reply->answered() && reply->m_Result == CLLSGetUserAchievementsRewardAck::ResultType::SUCCESS;
    if (isGranted) {
        co_yield PayReward(button, BigInteger::TryParse(reply->m_iAddRewardMoney).value_or(0),
                           reply->m_iAddRewardGem);
        const auto next = AchievementManager::instance()->GetRewardAchievementPacket(mission);
        // The list may have rolled on meanwhile, and given the row another line.
        if (row->achieveinfo == mission) {
            row->achieveinfo = next;
            row->UpdateItem(true, false);
        }
    } else {
        // One that is not answered is taken for an invalid claim.
        using enum CLLSGetUserAchievementsRewardAck::ResultType;
        const auto result =
            reply->answered() ? reply->m_Result : RET_GET_USER_ACHIEVEMENTS_LIST_REWARD_ERR_INVALID;
        if (result >= RET_GET_USER_ACHIEVEMENTS_LIST_REWARD_ERR_INVALID &&
            result <= RET_GET_USER_ACHIEVEMENTS_LIST_REWARD_ERR_NOT_COMPLETE)
            Debug::LogWarningFormat("{0}", result);
    }
    selectedMission_ = nullptr;
    RefreshBadges();
    Block_Active(false);
    if (!isGranted) co_yield ReloadBook();
}

Routine WINDOW_Quest::ReloadBook() {
    const auto reply = New<CLLSGetUserAchievementsListAck>();
    co_yield Send_Routine(New<CLLSGetUserAchievementsListReq>(true), reply);
    if (!reply->answered()) co_return;
    AchievementManager::instance()->Seed(reply->m_AchievementsList);
    scroll_->Reset(true, true);
    RefreshBadges();
}
