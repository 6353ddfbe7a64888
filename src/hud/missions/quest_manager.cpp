/*
 * Keeps a local copy of the daily quests and moves them from ACTIVE through FULLCOUNT to COMPLETE.
 * Seed replaces the copy with the server's records, then AddQuestCount passes an event to a quest
 * of its sort, whose AddCount caps the count and changes the status. Reaching a target feeds one
 * count back to the QUESTCLEAR sort, so AddCount can be entered again while it runs. Claiming is a
 * separate step, which ChangeStatusintoComplete allows only from FULLCOUNT.
 */
#include "hud/missions/quest_manager.h"

#include <algorithm>

#include "framework/log/debug.h"
#include "framework/scenes/scene_management_system.h"
#include "model/db/game.h"
#include "model/db/table.h"
#include "net/connections/game_server.h"
#include "net/game/chat.h"
#include "net/records/account_records.h"

namespace {

constexpr std::string_view kAllClearScenes[] = {"BlackjackScene", "SlotNaliasWheelScene",
                                                "SlotZuzuviVirevScene", "SlotPumpkinFarmScene"};

}  // namespace

QuestManager::QuestInfo::QuestInfo(Ref<::QuestInfo> row, const USER_QUEST_INFO& record)
    : qinfo(row), m_iCurrentValue(std::min(row->questValue, record.m_iCurrentValue)) {
    // The server's flags decide the status, not the count, and the reward flag goes first because
    // it is the later stage. A record at 5 of 5 without either flag stays ACTIVE; the next
    // positive count caps at 5 again and makes it FULLCOUNT.
    if (record.m_byRewarded == 1) {
        Status = QUESTSTATUS::COMPLETE;
    } else if (record.m_byCompleted == 1) {
        Status = QUESTSTATUS::FULLCOUNT;
    } else if (m_iCurrentValue == row->questValue) {
        Debug::LogFormat("Quest {0} has reached its target, but the server has not completed it", row->key);
    }
}

void QuestManager::QuestInfo::AddCount(int64_t addcount) {
    // A record flagged as completed may carry a lower count, say 2 of 3. It is raised to 3 here,
    // since PossibleToRewardQuest asks for both the status and the full count.
    if (IsFullCount()) m_iCurrentValue = qinfo->questValue;
    if (Status != QUESTSTATUS::ACTIVE) return;

    m_iCurrentValue = std::min(m_iCurrentValue + addcount, qinfo->questValue);
    if (m_iCurrentValue == qinfo->questValue) {
        Status = QUESTSTATUS::FULLCOUNT;
        // The status has to change before this call. If this quest is itself the one that counts
        // QUESTCLEAR, the nested AddCount then finds it no longer ACTIVE and returns, which ends
        // the recursion.
        instance()->AddQuestCount(QUESTSORT::QUESTCLEAR, 1);
    }
    instance()->ReportAllClear();
}

bool QuestManager::QuestInfo::PossibleToRewardQuest() const {
    return IsFullCount() && m_iCurrentValue == qinfo->questValue;
}

void QuestManager::QuestInfo::ChangeStatusintoComplete() {
    if (!IsFullCount())
        return Debug::LogFormat("Quest {0} cannot be completed: it is {1}", qinfo->key, Status);
    Status = QUESTSTATUS::COMPLETE;
}

void QuestManager::Seed(std::span<const USER_QUEST_INFO> records) {
    Dic_Quest.clear();
    // The window has a row for each quest of the table, and no more.
    const size_t count = std::min<size_t>(records.size(), DB::Table().dic_quest.count());
    for (const USER_QUEST_INFO& record : records.first(count))
        CreatQuest(record, DB::Table().dic_quest.Find(record.m_nQeustNo));
}

void QuestManager::CreatQuest(const USER_QUEST_INFO& record, Ref<::QuestInfo> row) {
    if (!row) return Debug::LogFormat("Quest {0} has no row in the table", record.m_nQeustNo);
    Dic_Quest.TryAdd(record.m_nQeustNo, New<QuestInfo>(row, record));
}

void QuestManager::AddQuestCount(QUESTSORT sort, int64_t Addcount) {
    if (DB::Game().isTutorialEnter.value()) return;
    for (const auto& [number, quest] : Dic_Quest) {
        // The search ends at the first match even if that quest is already full or claimed; a
        // later one of the same sort gets nothing.
        if (QUESTSORT{quest->qinfo->questType} == sort) return quest->AddCount(Addcount);
    }
}

int QuestManager::CountOf(QUESTSTATUS status) const {
    return static_cast<int>(
        std::ranges::count_if(Dic_Quest, [&](const auto& entry) { return entry.second->Status == status; }));
}

int QuestManager::GetCompleteQuestCount() const {
    return CountOf(QUESTSTATUS::FULLCOUNT);
}

bool QuestManager::CheckAllClear() const {
    // An empty list passes too, as it has no ACTIVE quest.
    return CountOf(QUESTSTATUS::ACTIVE) == 0;
}

bool QuestManager::AreAllClaimed() const {
    return CountOf(QUESTSTATUS::COMPLETE) == std::ssize(Dic_Quest);
}

void QuestManager::ReportAllClear() {
    // Filling the last ordinary quest can also fill the QUESTCLEAR one, whose nested AddCount
    // reports first. The flag then keeps the outer call from sending the request a second time.
    if (broadcastQuestAllclearDone_ || !CheckAllClear()) return;
    const Ref<BaseScene> scene = SceneManagementSystem::instance()->subScene();
    if (!scene || std::ranges::count(kAllClearScenes, scene->assetName) == 0) return;
    broadcastQuestAllclearDone_ = true;
    GameServer::instance()->Send(New<CLGSQuestAllClearReq>());
}

void QuestManager::ShowEveryQuestInfo() const {
    for (const auto& [number, quest] : Dic_Quest) {
        Debug::LogFormat("-----------------------------------\n{2} ] Cur : {0}, Target : {1}",
                         quest->m_iCurrentValue, quest->qinfo->questValue, quest->qinfo->title_ENG);
    }
}
