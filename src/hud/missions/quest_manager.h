#pragma once

#include <span>

#include "framework/singleton.h"
#include "platform/core/color.h"
#include "platform/core/enum_names.h"
#include "platform/core/ordered_map.h"
#include "platform/core/ref.h"

struct QuestInfo;
struct USER_QUEST_INFO;

// Today's quests. The lobby server owns the progress; this counts along, so that badges and claim buttons
// react at once.
//
//     QuestManager::instance()->AddQuestCount(QuestManager::QUESTSORT::FREESPIN, 1);
class QuestManager : public ComponentSingleton<QuestManager> {
public:
    NAMED_MEMBER_ENUM(QUESTSTATUS, int32_t, ACTIVE, FULLCOUNT, COMPLETE);
    NAMED_MEMBER_ENUM(QUESTSORT, int32_t, FREESPIN = 1, VIST_VIPMALL, EMOTICON, QUESTCLEAR);
    NAMED_MEMBER_ENUM(REWARDTYPE, int32_t, CHIPS = 1, COMPS, CLOTHES);
    NAMED_MEMBER_ENUM(PERIODTYPE, int32_t, DAY = 1, WEEK, MONTH, CHANGE, DAY_COMPLETE, WEEK_COMPLETE,
                      MONTH_COMPLETE);

    struct QuestInfo {
        QuestInfo(Ref<::QuestInfo> row, const USER_QUEST_INFO& record);

        void AddCount(int64_t addcount);
        bool IsFullCount() const { return Status == QUESTSTATUS::FULLCOUNT; }
        bool PossibleToRewardQuest() const;
        // After the server has granted the claim.
        void ChangeStatusintoComplete();

        Ref<::QuestInfo> qinfo;
        int64_t m_iCurrentValue = 0;  // never above the target
        QUESTSTATUS Status = QUESTSTATUS::ACTIVE;
    };

    // The progress bars of quests that are yet to be claimed, and of those that have been.
    static constexpr Color todo_Progress_YG{200 / 255.f, 245 / 255.f, 58 / 255.f, 1};
    static constexpr Color todo_Progress_Blue{61 / 255.f, 68 / 255.f, 184 / 255.f, 1};

    // Starts again from the first records of the server's list, as many as the table has quests.
    void Seed(std::span<const USER_QUEST_INFO> records);
    // A record without a row is left out, and so is a second one of the same number.
    void CreatQuest(const USER_QUEST_INFO& record, Ref<::QuestInfo> row);

    // Counts the first quest of that sort, unless a tutorial runs.
    void AddQuestCount(QUESTSORT sort, int64_t Addcount);

    // Both count the quests that can be claimed.
    int GetCompleteQuestCount() const;
    int GetFullCountQuestCount() const { return GetCompleteQuestCount(); }
    // None is still in progress.
    bool CheckAllClear() const;
    bool AreAllClaimed() const;
    void ShowEveryQuestInfo() const;

    OrderedMap<int, Ref<QuestInfo>> Dic_Quest;

private:
    int CountOf(QUESTSTATUS status) const;
    void ReportAllClear();

    bool broadcastQuestAllclearDone_ = false;
};
