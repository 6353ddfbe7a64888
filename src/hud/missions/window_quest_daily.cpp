/*
 * Runs the daily quests of the window: their rows, the countdown to the reset and the claiming of
 * rewards. OpenDaily subscribes to the row buttons, the server clock and the reset moment, and
 * CloseDaily undoes it. A claim goes from the button through CompleteQuest to the chip flight,
 * whose end frees the window for the next one. Claims that got no answer wait in a queue shared by
 * the whole program, through which a late reply still marks the right quest.
 */
#include <algorithm>

#include "flow/shell/main_scene.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "framework/utils/time_text.h"
#include "hud/missions/quest_item.h"
#include "hud/missions/window_quest.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/db/window.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/connections/unanswered_asks.h"
#include "net/lobby/quests.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "ui/effects/effect_manager.h"
#include "ui/gui_controller.h"

namespace {

using Result = CLLSGetUserDailyQuestRewardAck::ResultType;

constexpr std::string_view kTimeAlertString = "[f7f420]{0}[-]";
constexpr int kErrorFontSize = 36;

int SecondsUntilReset() {
    // Measured against the server's clock, and negative once the reset moment has passed.
    return DB::Account().tQuestResetNextTime.value() - UTCTimer::instance().serverTime();
}

void CheckAllQuestClear() {
    // Both conditions are needed: with the last quest claimed while the countdown still runs,
    // nothing is set.
    if (QuestManager::instance()->AreAllClaimed() && SecondsUntilReset() <= 0)
        DB::Window().resetTodoList.set_value(true);
}

// A claim that got no answer may still be paid: the quest is offered again, and a claim made again takes
// the late answer as its own.
void ShowUnanswered() {
    MainScene::instance()->ShowMessageBox(Utils::GetTableText("TODOLIST_REWARD_NO_ANSWER"),
                                          Utils::GetTableText(Localize::BUTTON_OK), nullptr, 0,
                                          kErrorFontSize);
}

void ShowRefusal(Result result) {
    const bool isExplained = result == Result::RET_GET_USER_DAILY_QUEST_REWARD_ERR_ALREADY_REWARDED ||
                             result == Result::RET_GET_USER_DAILY_QUEST_REWARD_ERR_NOT_COMPLETE;
    MainScene::instance()->ShowMessageBox(
        isExplained ? Utils::GetTableText(Localize::TODOLIST_REWARD_ERR) : "Error",
        Utils::GetTableText(Localize::BUTTON_OK), nullptr, 0, kErrorFontSize);
}

}  // namespace

void WINDOW_Quest::InitDaily() {
    const Handle<Node> panel = node()->Get("Bg/Contents/DailyMission");
    for (int number = 1; number <= DB::Table().dic_quest.count(); ++number) {
        // Quest numbers start at 1 and name the panel's child nodes, so quest n sits at
        // questItems_[n - 1]. The other methods index by that rule.
        const Ref<QuestItem>& item =
            questItems_.emplace_back(New<QuestItem>(panel->Get(Format("{0}", number))));
        item->AttachButton();
        // Read here because OpenDaily moves the rows, after which the layout's own places could
        // not be told from them.
        rowPlaces_.push_back(item->row()->localPosition());
    }
    panel->Get<UxLabel>("Time/Label")->set_text(Utils::GetTableText(Localize::DAILY_MISSION_NOTI_TIME));
    timeLabel_ = panel->Get<UxLabel>("Time/Label/Time");
}

bool WINDOW_Quest::OpenDaily() {
    CloseDaily();  // a window that is open is opened again when it is raised
    bProcess_ = false;
    for (int number = 1; const auto& item : questItems_) {
        item->RefreshUI(number++, false);
        item->onClickReward.Add(this, &WINDOW_Quest::OnButtonDown_Reward);
    }
    // A quest that is not offered today leaves no gap: the rows below it move up.
    for (size_t place = 0; const auto& item : questItems_)
        if (item->row()->activeSelf()) item->row()->set_localPosition(rowPlaces_.at(place++));
    UTCTimer::instance().AddTicTocCheckCallback({this, &WINDOW_Quest::UpdateQuestResetTime});
    DB::Account().tQuestResetNextTime.onNotify.AddOnce(this, &WINDOW_Quest::OnQuestResetTime);
    return std::ranges::any_of(questItems_, [](const auto& item) { return item->isReceiveEnable(); });
}

void WINDOW_Quest::CloseDaily() {
    // OpenDaily runs this before its first subscription too, so removing a handler that was not
    // added has to be harmless.
    for (const auto& item : questItems_) item->onClickReward.Remove(this, &WINDOW_Quest::OnButtonDown_Reward);
    UTCTimer::instance().SubTicTocCheckCallback({this, &WINDOW_Quest::UpdateQuestResetTime});
    DB::Account().tQuestResetNextTime.onNotify.Remove(this, &WINDOW_Quest::OnQuestResetTime);
}

void WINDOW_Quest::SetChipTrans(Handle<Node> chipTrans, Handle<UxLabel> chipLabel) {
    chipTrans_ = chipTrans;
    chipLabel_ = chipLabel;
}

void WINDOW_Quest::UpdateQuestResetTime() {
    const int remaining = SecondsUntilReset();
    timeLabel_->set_text(Format(kTimeAlertString, Utils::ToStringFullTime(std::max(remaining, 0))));
    // At exactly 0 the countdown stays subscribed, and it stops on the first tick below zero. The
    // max above keeps a negative time off the label.
    if (remaining < 0)
        UTCTimer::instance().SubTicTocCheckCallback({this, &WINDOW_Quest::UpdateQuestResetTime});
}

// The next day's list may come after the countdown has run out and stopped: it counts again from the list's
// reset moment.
void WINDOW_Quest::OnQuestResetTime(int) {
    UTCTimer::instance().AddTicTocCheckCallback({this, &WINDOW_Quest::UpdateQuestResetTime});
}

void WINDOW_Quest::OnButtonDown_Reward(int qindex) {
    if (bProcess_) return;
    Job::Make(CompleteQuest(qindex));
    questItems_.at(qindex - 1)->SetDiableReceiveButton();
}

Routine WINDOW_Quest::CompleteQuest(int key) {
    const auto quest = QuestManager::instance()->Dic_Quest.GetOr(key);
    if (quest && quest->PossibleToRewardQuest()) {
        // The flag and the block go up together and come down in EndDailyClaim: at once after a
        // failure, at the end of the chip flight after a success. A new exit without that call
        // would leave the window blocked.
        bProcess_ = true;
        Block_Active(true);
        const auto reply = New<CLLSGetUserDailyQuestRewardAck>();
        UnansweredClaims().Sent(key);
        co_yield LobbyServerUtil::Send_Routine(New<CLLSGetUserDailyQuestRewardReq>(key), reply);

        const bool isConnected = LobbyServer::instance()->HadBeenConnected();
        if (!reply->answered()) {
            // The claim stays owed, to be settled by TakeLateClaim or by the answer to a later
            // claim.
            UnansweredClaims().GaveUp();
            // Without a connection the box that offers a reload has to stay.
            if (isConnected) ShowUnanswered();
            questItems_.at(key - 1)->RefreshUI(key, false);
            EndDailyClaim();
            co_return RefreshBadges();
        }
        // The answer of a claim that gave up before this one, when one is owed: that quest is the one paid.
        const int answered = UnansweredClaims().Answered(key);
        if (reply->m_Result == Result::SUCCESS) {
            const auto paid = QuestManager::instance()->Dic_Quest.GetOr(answered);
            // If quest 2 gave up and quest 5 is claimed next, a reply that answers 2 gives row 2:
            // quest 2 is marked and the chips leave from its button, while 5 is not marked. When 2
            // is no longer in the dictionary, the effect uses the pressed row.
            const int row = paid ? answered : key;
            const Ref<QuestItem> item = questItems_.at(row - 1);
            // Marked before ShowReceiveEvent, whose test for a cleared list has to count this
            // quest.
            if (paid) paid->ChangeStatusintoComplete();
            ShowReceiveEvent(item->claimButton(), BigInteger::TryParse(reply->m_iAddRewardMoney).value_or(0));
            item->RefreshUI(row, true);
        } else {
            if (isConnected) ShowRefusal(reply->m_Result);
            EndDailyClaim();
        }
    }
    RefreshBadges();
}

UnansweredAsks<int, CLLSGetUserDailyQuestRewardAck>& WINDOW_Quest::UnansweredClaims() {
    // One queue for all windows, created on first use, because an answer can arrive after the
    // window that asked has gone.
    static UnansweredAsks<int, CLLSGetUserDailyQuestRewardAck> claims;
    return claims;
}

void WINDOW_Quest::TakeLateClaim(const CLLSGetUserDailyQuestRewardAck& reply) {
    const std::optional<int> number = UnansweredClaims().TakeLate();
    if (reply.m_Result == Result::SUCCESS && number) MarkClaimed(*number);
}

void WINDOW_Quest::MarkClaimed(int number) {
    const auto quest = QuestManager::instance()->Dic_Quest.GetOr(number);
    // The quests may have changed since the claim was sent; one that is not at full count now is
    // left alone.
    if (!quest || !quest->IsFullCount()) return;
    quest->ChangeStatusintoComplete();
    CheckAllQuestClear();
    if (const auto lobby = WINDOW_LOBBY::Find()) lobby->RefreshUI();
    const auto window = GUIController::instance()->GetWindow<WINDOW_Quest>(WINDOW_KEY::quest);
    if (!window) return;
    window->questItems_.at(number - 1)->RefreshUI(number, true);
    window->RefreshBadges();
}

void WINDOW_Quest::ShowReceiveEvent(Handle<Node> trans_start, const BigInteger& rewardAmount) {
    const BigInteger total = DB::Account().balance.value() + rewardAmount;
    CheckAllQuestClear();
    // Credited before the flight starts: with 1000 held and a reward of 250, the balance and the
    // flight both get 1250.
    DB::Account().balance.Set(total, false);
    Job::Make(EffectManager::instance()->AddChipEffect(
        trans_start, chipTrans_, SortingLayerName, rewardAmount, total, chipLabel_,
        {.endCallback = {this, &WINDOW_Quest::EndDailyClaim}}));
}

void WINDOW_Quest::EndDailyClaim() {
    bProcess_ = false;
    Block_Active(false);
}
