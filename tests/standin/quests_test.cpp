/*
 * Checks which daily quests a player is offered, what counts towards them and what the last one
 * pays. Progress is driven by calling CountQuest on the account, while lists, alarms and rewards
 * go over the client's connection. Quest 4 counts the other quests that are finished, so a quest
 * that is not offered must not be needed for it.
 */
#include "net/lobby/quests.h"

#include <gmock/gmock.h>

#include "standin/account/profile.h"
#include "standin/account/tutorials.h"
#include "standin/missions/quests.h"
#include "standin_test.h"

using standin::QuestSort;
using testing::ElementsAreArray;

namespace {

constexpr int kMallQuest = 2;
constexpr int kOthersQuest = 4;

class StandinQuests : public StandinTest {
protected:
    // Asking is more than reading: the reply settles which quests count from then on, so where a
    // test calls this changes what later CountQuest calls do.
    static std::vector<int> Offered(WireClient& client) {
        std::vector<int> keys;
        for (const USER_QUEST_INFO& quest :
             client.Ask<CLLSGetUserDailyQuestListAck>(CLLSGetUserDailyQuestListReq()).m_DailyQuestList)
            keys.push_back(quest.m_nQeustNo);
        return keys;
    }
};

TEST_F(StandinQuests, TheMallVisitIsOfferedOnceTheMallCanOpen) {
    const struct {
        int level;
        int silverTierStage;
        std::vector<int> quests;
    } cases[] = {{1, 0, {1, 3, 4}}, {26, 0, {1, 3, 4}}, {27, 0, {1, 2, 3, 4}}, {9, 1, {1, 2, 3, 4}}};
    // Level 27 brings quest 2, and so does silver tier stage 1 at level 9. The level names the
    // device, so the levels here must differ for each case to get a fresh account.
    for (const auto& [level, silverTierStage, quests] : cases) {
        const std::string device = "device-" + std::to_string(level);
        servers.Enrol(device, NewPlayer().AtLevel(level).With<standin::Tutorials>(
                                  [=](auto& stages) { stages.silverTier = silverTierStage; }));
        WireClient client = Connect();
        client.LogIn(device);
        EXPECT_THAT(Offered(client), ElementsAreArray(quests)) << level;
    }
}

// The client counts only the quests of the list it was given: one that the day's list left out stays out.
TEST_F(StandinQuests, AMallReachedLaterInTheDayIsCountedFromTheNextList) {
    servers.Enrol("device", NewPlayer().AtLevel(26));
    WireClient client = Connect();
    client.LogIn("device");
    standin::Account& account = servers.player();
    ASSERT_THAT(Offered(client), ElementsAreArray({1, 3, 4}));

    account.State<standin::Profile>().level = 27;
    // Level 27 is reached, but the list given at 26 still holds, so the visit counts neither for
    // quest 2 nor, through it, for quest 4.
    standin::CountQuest(account, QuestSort::MallVisit);
    EXPECT_EQ(standin::ProgressOfQuest(account, kMallQuest).count, 0);
    EXPECT_EQ(standin::ProgressOfQuest(account, kOthersQuest).count, 0);

    EXPECT_THAT(Offered(client), ElementsAreArray({1, 2, 3, 4}));
    standin::CountQuest(account, QuestSort::MallVisit);
    EXPECT_EQ(standin::ProgressOfQuest(account, kMallQuest).count, 1);
    EXPECT_EQ(standin::ProgressOfQuest(account, kOthersQuest).count, 1);
}

TEST_F(StandinQuests, ANewPlayerCanFinishTheQuestForTheOthers) {
    servers.Enrol("device", NewPlayer());
    WireClient client = Connect();
    client.LogIn("device");
    standin::Account& account = servers.player();

    standin::CountQuest(account, QuestSort::MallVisit);
    EXPECT_EQ(standin::ProgressOfQuest(account, kMallQuest).count, 0);
    EXPECT_EQ(Code(client.Ask<CLLSGetUserDailyQuestRewardAck>(CLLSGetUserDailyQuestRewardReq(kMallQuest))),
              1);

    // Quests 1 and 3 are enough to finish quest 4, whose alarm comes last because finishing quest
    // 3 completes it. Neither of their rewards has to be claimed first.
    for (int i = 0; i < 3; ++i) standin::CountQuest(account, QuestSort::FreeSpins);
    for (int i = 0; i < 5; ++i) standin::CountQuest(account, QuestSort::Emoticon);
    std::vector<int> finished;
    for (int i = 0; i < 3; ++i)
        finished.push_back(client.Await<CLLSDailyQuestAlarmNt>().m_DailyQuest.m_nQeustNo);
    EXPECT_THAT(finished, ElementsAreArray({1, 3, kOthersQuest}));

    const BigInteger before = servers.Balance();
    const auto claim =
        client.Ask<CLLSGetUserDailyQuestRewardAck>(CLLSGetUserDailyQuestRewardReq(kOthersQuest));
    EXPECT_EQ(Code(claim), 0);
    EXPECT_EQ(servers.Balance(), before + 10'000'000);
}

}  // namespace
