/*
 * Shows the achievement list in a scroll view and lets the player claim the star of a finished
 * line. A claim runs from the row's event through a request routine, which credits the reward and
 * puts the next line in the row, or fetches the list afresh when nothing was granted. Claims
 * without an answer wait in a file-wide queue, so that a later reply is matched to the line it
 * pays for. InitBook has to run before the book is opened or scrolled.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "framework/log/debug.h"
#include "hud/missions/scroll_achievements.h"
#include "hud/missions/window_quest.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "net/connections/lobby_server.h"
#include "net/connections/unanswered_asks.h"
#include "net/lobby/quests.h"
#include "platform/core/clock.h"
#include "ui/button.h"
#include "ui/effects/effect_manager.h"
#include "ui/gui_controller.h"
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

// The book's claims, by mission index, whose replies the lobby still owes.
UnansweredAsks<int, CLLSGetUserAchievementsRewardAck> unansweredStarClaims;

// The stars paid while the book is being reloaded: the list that comes may have been made before them.
std::vector<int> starsPaidDuringReload;
// A count and not a flag, because reloads can overlap: a claim may be made, and fail, while an
// earlier failure is still fetching the list.
int reloadsUnderway = 0;

void NotePaidStar(int index) {
    if (reloadsUnderway > 0) starsPaidDuringReload.push_back(index);
}

// Credits at once; the flights only show it.
Routine PayReward(Handle<Node> from, BigInteger chips, BigInteger gems) {
    // Both sums are booked before the first yield, so the totals handed to the effects below
    // already include the reward.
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
        // Cleared first, or ScrollBook would carry the view down again from the top.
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
        // The step shrinks with the distance: with 505 left and a frame of 0.02 s it is 0.02 * 505
        // * 4 = 40.4. A frame longer than a quarter of a second would overshoot, hence the min.
        const float step = std::min(autoScroll_, Clock::deltaTime() * autoScroll_ * kScrollRate);
        scroll_->scrollView()->MoveRelative({0, step});
        scroll_->UpdateItemsVertical();
        autoScroll_ -= step;
    }
}

void WINDOW_Quest::TrytoRewardAchievement(Handle<Scroll_Achievements> row) {
    // selectedMission_ is the lock: set before the job is made and cleared once the claim is dealt
    // with, so presses in between are ignored.
    if (selectedMission_) return;
    selectedMission_ = row;
    Job::Make(RequestRewardAchievements(row));
}

Routine WINDOW_Quest::RequestRewardAchievements(Handle<Scroll_Achievements> row) {
    // Taken before the first yield, since the row can show another line by the time the reply
    // comes.
    const auto mission = row->achieveinfo;
    const Handle<Node> button = row->claimButton();
    Block_Active(true);
    const auto reply = New<CLLSGetUserAchievementsRewardAck>();
    unansweredStarClaims.Sent(mission->infoindex);
    co_yield Send_Routine(New<CLLSGetUserAchievementsRewardReq>(mission->infoindex), reply);

    if (!reply->answered()) unansweredStarClaims.GaveUp();
    // The answer of a claim that gave up before this one, when one is owed: that line's star is the one paid,
    // and this one's comes with the reply after.
    const int answered = reply->answered() ? unansweredStarClaims.Answered(mission->infoindex) : 0;
    const bool isGranted =
        reply->answered() && reply->m_Result == CLLSGetUserAchievementsRewardAck::ResultType::SUCCESS;
    if (isGranted && answered != mission->infoindex) {
        const Handle<Scroll_Achievements> paid = TakeStar(answered);
        co_yield PayReward(paid ? paid->claimButton() : button,
                           BigInteger::TryParse(reply->m_iAddRewardMoney).value_or(0),
                           reply->m_iAddRewardGem);
    } else if (isGranted) {
        co_yield PayReward(button, BigInteger::TryParse(reply->m_iAddRewardMoney).value_or(0),
                           reply->m_iAddRewardGem);
        NotePaidStar(mission->infoindex);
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
    ++reloadsUnderway;
    co_yield Send_Routine(New<CLLSGetUserAchievementsListReq>(true), reply);
    --reloadsUnderway;
    // The last reload to return empties the list, an earlier one copies it. With two under way and
    // star 7 paid, the first gets {7} and leaves it there for the second.
    const std::vector<int> paid =
        reloadsUnderway == 0 ? std::exchange(starsPaidDuringReload, {}) : starsPaidDuringReload;
    if (!reply->answered()) co_return;
    AchievementManager::instance()->Seed(reply->m_AchievementsList);
    // Seed has brought new lines, so the stars are taken again on those. The loop runs over a
    // separate vector because TakeStar may append to the shared one.
    for (const int index : paid) TakeStar(index);
    scroll_->Reset(true, true);
    RefreshBadges();
}

void WINDOW_Quest::TakeLateStarClaim(const CLLSGetUserAchievementsRewardAck& reply) {
    // Taken whatever the result, so that a refusal also uses up its place in the queue.
    const std::optional<int> index = unansweredStarClaims.TakeLate();
    if (reply.m_Result == CLLSGetUserAchievementsRewardAck::ResultType::SUCCESS && index) TakeStar(*index);
}

Handle<Scroll_Achievements> WINDOW_Quest::TakeStar(int index) {
    AchievementManager& book = *AchievementManager::instance();
    // Only a line that still offers the star: a book seeded again since the claim shows what the server
    // recorded.
    const auto line = std::ranges::find_if(book.activeAchievementList, [index](const auto& mission) {
        return mission->infoindex == index && mission->missionState == MISSION_STATES::ENABLE_REWARD;
    });
    if (line == book.activeAchievementList.end()) return {};
    NotePaidStar(index);
    // A reference of its own: the next call may change the list that the iterator points into, and
    // the rows are compared with this mission below.
    const Ref<AchievementManager::MissionInfo> mission = *line;
    const auto next = book.GetRewardAchievementPacket(mission);
    if (const auto lobby = WINDOW_LOBBY::Find()) lobby->RefreshUI();
    const auto window = GUIController::instance()->GetWindow<WINDOW_Quest>(WINDOW_KEY::quest);
    if (!window) return {};
    Handle<Scroll_Achievements> shown;
    for (const auto& item : window->scroll_->ActiveItems()) {
        const Handle<Scroll_Achievements> row = item.As<Scroll_Achievements>();
        if (row->achieveinfo != mission) continue;
        row->achieveinfo = next;
        row->UpdateItem(true, false);
        shown = row;
    }
    window->RefreshBadges();
    return shown;
}
