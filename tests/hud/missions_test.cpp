/*
 * Tests the achievement book and the daily quests against the shared DB state that both managers
 * read. The book tests build a small mission table, set the account's progress and then initialise
 * the manager, while the quest tests load the real tables and seed records over them. Counts then
 * go in through calls such as AddCount, CountDrink and AddQuestCount, and the tests look at the
 * lines, counts and states that result. The two halves meet where an emoticon counted by the
 * achievement manager also moves a daily quest.
 */
#include <gmock/gmock.h>

#include "hud/missions/achievement_manager.h"
#include "hud/missions/quest_manager.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/table.h"
#include "net/records/account_records.h"
#include "platform/core/share_each.h"
#include "support/tables.h"

namespace {

using testing::ElementsAre;
using enum MISSION_STATES;
using enum MISSION_TYPE_1;
using Sort = QuestManager::QUESTSORT;

// Group g is the missions 3g - 2 to 3g, with the targets 10, 20 and 30.
class MissionBook : public testing::Test {
protected:
    // Starts from an empty table, since AddGroup derives its numbers from the rows already there.
    MissionBook() { DB::Table().dic_achieve.set_value(New<OrderedMap<int, Ref<AchievementInfo>>>()); }

    // The group number comes from the row count: with 6 rows present the next group is 6 / 3 + 1 =
    // 3, and its missions are 7, 8 and 9. The three rows differ only in index, target and star.
    void AddGroup(MISSION_TYPE_1 first, int second = 0, int fourth = 0, bool isInUse = true) {
        const int group = DB::Table().dic_achieve.count() / 3 + 1;
        for (int star = 1; star <= 3; ++star) {
            const AchievementInfo row{.index = 3 * (group - 1) + star,
                                      .group_index = group,
                                      .missiontype_1 = static_cast<int>(first),
                                      .missiontype_2 = second,
                                      .missiontype_4 = fourth,
                                      .targets = 10 * star,
                                      .use_onoff = isInUse,
                                      .completetype = star};
            DB::Table().dic_achieve.value()->Add(row.index, New<AchievementInfo>(row));
        }
    }

    // Call this after the groups are added: Init builds the lines from the table and the progress
    // as they stand at that moment.
    void Open(const std::vector<USER_ACHIEVEMENTS_INFO>& progress = {}) {
        DB::Account().progressedAchievementList.set_list(ShareEach(progress));
        book->Init();
    }

    // The mission indices in the order shown, so that a test checks both the choice of star and
    // the sorting.
    std::vector<int> Lines() const {
        std::vector<int> indices;
        for (const auto& line : book->activeAchievementList) indices.push_back(line->infoindex);
        return indices;
    }

    // A count of 30 reaches even the third star's target, so the same record fits any star of a
    // group.
    static USER_ACHIEVEMENTS_INFO Claimed(int index) { return {index, "30", 1, 1}; }

    Handle<AchievementManager> book = AchievementManager::instance();
};

// Groups 1 and 2 are fully claimed, so they stay on their last stars, 3 and 6, behind the open
// ones. Group 3 has only mission 7 claimed and shows 8. Group 4 has nothing claimed and shows 10,
// whose count of 10 equals its target.
TEST_F(MissionBook, ShowsEachGroupsFirstUnclaimedStarAndCompleteGroupsLast) {
    for (const auto topic : {SLOT, DRINK, CHIP, ITEM}) AddGroup(topic);
    AddGroup(BLACKJACK, 0, 0, false);
    Open({Claimed(1),
          Claimed(2),
          Claimed(3),
          Claimed(4),
          Claimed(5),
          Claimed(6),
          Claimed(7),
          {10, "10", 0, 0}});

    EXPECT_THAT(Lines(), ElementsAre(8, 10, 3, 6));
    EXPECT_EQ(book->GetIncludeMission(4)->missionState, ENABLE_REWARD) << "reached, though not marked";
    EXPECT_TRUE(book->GetIncludeMission(1)->bRewardAni);
    EXPECT_TRUE(book->CheckCompletedMissionIndex(7));
    EXPECT_FALSE(book->CheckCompletedMissionIndex(10));

    // Unlike Init, this rebuild also takes in the group that is not in use: its mission 13 joins
    // the open lines, ahead of the complete groups.
    book->SetWholeMissionInfo();
    book->SetActiveMissionInfo();
    EXPECT_EQ(book->wholeAchievementList.size(), 15);
    EXPECT_THAT(Lines(), ElementsAre(8, 10, 13, 3, 6));
}

TEST_F(MissionBook, RowsOutsideAGroupNeverBecomeLines) {
    const AchievementInfo loose{
        .index = 0, .missiontype_1 = 6, .targets = 1, .use_onoff = 1, .completetype = 3};
    // One loose row does not shift the numbering: 1 / 3 + 1 is still group 1, with missions 1 to
    // 3. The row counts in the whole list, hence 4, but gets no line.
    DB::Table().dic_achieve.value()->Add(loose.index, New<AchievementInfo>(loose));
    AddGroup(LEVEL);
    Open();
    EXPECT_THAT(Lines(), ElementsAre(1));
    EXPECT_EQ(book->wholeAchievementList.size(), 4);
}

TEST_F(MissionBook, AZeroMatchesAnyTypeOnlyOnTheMissionsSide) {
    AddGroup(FRIENDS, 0, 1);
    AddGroup(FRIENDS, 1, 1);
    Open();
    // The first call matches both groups and adds 2 to each. The second passes 0 as the type,
    // which only the group that itself has 0 accepts, so the totals are 2 + 3 = 5 and 2.
    book->AddCount(FRIENDS, 1, 0, 1, 2, false);
    book->AddCount(FRIENDS, 0, 0, 1, 3, false);
    book->AddCount(DRINK, 1, 0, 1, 4, false);
    EXPECT_EQ(book->GetIncludeMission(1)->achieveCurCnt, 5);
    EXPECT_EQ(book->GetIncludeMission(2)->achieveCurCnt, 2);
}

TEST_F(MissionBook, ADrinkCountsForThePlayerAsItsGiverOrItsReceiverOnly) {
    AddGroup(DRINK, 0, 1);
    AddGroup(DRINK, 0, 2);
    Open();
    DB::Account().usn.set_value(7);
    // Player 7 gives twice and receives once; the last drink is between two others and counts for
    // neither group.
    book->CountDrink(7, 8);
    book->CountDrink(7, 9);
    book->CountDrink(8, 7);
    book->CountDrink(8, 9);
    EXPECT_EQ(book->GetIncludeMission(1)->achieveCurCnt, 2);
    EXPECT_EQ(book->GetIncludeMission(2)->achieveCurCnt, 1);
}

TEST_F(MissionBook, ATargetIsAnnouncedOnceAndLaterStarsCountAllAlong) {
    AddGroup(LEVEL);
    Open();
    // With true as the last argument the count is a new total, not an addition: 12, 3 and 25 leave
    // 25, not 40.
    book->AddCount(LEVEL, 0, 0, 0, 12, true);
    EXPECT_THAT(DB::Game().topbarPopMessage.items(), ElementsAre(10001));
    DB::Game().topbarPopMessage.Clear();
    book->AddCount(LEVEL, 0, 0, 0, 3, true);
    EXPECT_TRUE(book->IsThereRewardOne()) << "a lower count takes nothing back";
    book->AddCount(LEVEL, 0, 0, 0, 25, true);

    // Each call claims the group's current star and returns the line that follows, so the order of
    // these checks matters. At 25 the second star (20) is ready at once, but the third (30) is
    // not.
    const auto claim = [&] { return book->GetRewardAchievementPacket(book->GetIncludeMission(1)); };
    EXPECT_EQ(claim()->missionState, ENABLE_REWARD);
    EXPECT_EQ(claim()->missionState, PROCESSING);
    EXPECT_EQ(book->GetIncludeMission(1)->achieveCurCnt, 25);
    EXPECT_EQ(DB::Game().topbarPopMessage.count(), 0);

    book->AddCount(LEVEL, 0, 0, 0, 30, true);
    EXPECT_TRUE(claim()->isGroupComplete());
    EXPECT_THAT(Lines(), ElementsAre(3));
    EXPECT_FALSE(book->IsThereRewardOne());
}

class DailyQuests : public testing::Test {
protected:
    // The rows must be loaded before Seed, which matches the records against them.
    DailyQuests() { LoadRealTables(); }

    void Seed(const std::vector<USER_QUEST_INFO>& records) { quests->Seed(records); }
    const QuestManager::QuestInfo& Quest(int number) const { return *quests->Dic_Quest.at(number); }

    Handle<QuestManager> quests = QuestManager::instance();
};

TEST_F(DailyQuests, FinishingTheOthersFinishesTheLast) {
    // Record 77 has no row and is dropped, and the 99 of quest 1 is cut to 3. Quest 3 starts at 4,
    // one short of its end.
    Seed({{1, 99, 0, 0}, {2, 0, 0, 0}, {3, 4, 0, 0}, {4, 0, 0, 0}, {77, 1, 1, 0}});
    EXPECT_EQ(quests->Dic_Quest.size(), 4);
    EXPECT_EQ(Quest(1).m_iCurrentValue, 3);
    EXPECT_EQ(Quest(1).Status, QuestManager::QUESTSTATUS::ACTIVE) << "reached, but not marked";

    // Quest 4 counts the other quests as they finish. These calls finish two of them, and the
    // repeated visit does not raise it again.
    quests->AddQuestCount(Sort::FREESPIN, 1);
    quests->AddQuestCount(Sort::VIST_VIPMALL, 5);
    quests->AddQuestCount(Sort::VIST_VIPMALL, 1);
    EXPECT_EQ(Quest(4).m_iCurrentValue, 2);
    EXPECT_FALSE(quests->CheckAllClear());

    AchievementManager::instance()->AddCount(MISSION_TYPE_1::EMOTICON, 0, 0, 0, 1, false);
    EXPECT_TRUE(quests->CheckAllClear());
    EXPECT_EQ(quests->GetCompleteQuestCount(), 4);
}

TEST_F(DailyQuests, TheListIsCutToTheTableAndASortCountsItsFirstQuest) {
    auto rows = New<OrderedMap<int, Ref<QuestInfo>>>();
    for (const QuestInfo& row : {QuestInfo{.key = 1, .questType = 3, .questValue = 5},
                                 QuestInfo{.key = 2, .questType = 3, .questValue = 5},
                                 QuestInfo{.key = 3, .questType = 1, .questValue = 5}})
        rows->Add(row.key, New<QuestInfo>(row));
    // Replaces the real quests with three rows, two of them of the same type.
    DB::Table().dic_quest.set_value(rows);

    // Only as many records are looked at as the table has rows: 9, 2 and 1. As 9 is unknown, two
    // quests remain, and quest 2 gets the emoticons because its record comes before that of quest
    // 1.
    Seed({{9, 0, 0, 0}, {2, 0, 0, 0}, {1, 0, 0, 0}, {3, 0, 0, 0}});
    EXPECT_EQ(quests->Dic_Quest.size(), 2) << "an unknown number takes a place, and the fourth record none";
    quests->AddQuestCount(Sort::EMOTICON, 2);
    EXPECT_EQ(Quest(2).m_iCurrentValue, 2);
    EXPECT_EQ(Quest(1).m_iCurrentValue, 0);
}

TEST_F(DailyQuests, OnlyAPlainEmoticonOutsideATutorialCounts) {
    Seed({{3, 0, 0, 0}});
    const auto book = AchievementManager::instance();
    // Counts as one emoticon despite the amount of 7. The next call differs in its fourth type and
    // the last falls in a tutorial, so neither adds to the 1.
    book->AddCount(MISSION_TYPE_1::EMOTICON, 0, 0, 0, 7, false);
    book->AddCount(MISSION_TYPE_1::EMOTICON, 0, 0, 1, 1, false);
    DB::Game().isTutorialEnter.set_value(true);
    book->AddCount(MISSION_TYPE_1::EMOTICON, 0, 0, 0, 1, false);
    EXPECT_EQ(Quest(3).m_iCurrentValue, 1);
}

}  // namespace
