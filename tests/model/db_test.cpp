/*
 * Feeds server replies into the shared data sections and checks the values that the rest of the
 * game observes. The sections are reached through DB and live outside the tests, so a test sets a
 * differing value first where it wants to see one overwritten. The last tests cover the helpers
 * that copy plain records into observed values and lists.
 */
#include <gtest/gtest.h>

#include "framework/jobs/job.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/lobby.h"
#include "model/db/server.h"
#include "model/subject_value_extensions.h"
#include "model/web_records.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "net/records/friend_records.h"
#include "support/frames.h"

namespace {

// The money has 30 digits, more than a 64-bit integer can hold, so it travels as text and must
// arrive without rounding.
CLLSLoginAck Login() {
    CLLSLoginAck ack;
    ack.m_iMoney = "123456789012345678901234567890";
    ack.m_iComp = "7";
    ack.m_iGem = 42;
    return ack;
}

TEST(Account, ALoginWithoutAnUpdateRewardSucceedsWithTheDailyInfo) {
    AccountSection& account = DB::Account();
    // Both start out opposite to what is expected below, so the checks prove that the login itself
    // resets them.
    account.updateRewardMoney.set_value(5);
    account.bloginSuccess.set_value(true);
    account.SetValues(Login());
    EXPECT_EQ(account.balance.value().ToString(), "123456789012345678901234567890");
    EXPECT_EQ(account.DailyMaxMoney.value(), account.balance.value());
    EXPECT_EQ(account.comp.value(), 7);
    EXPECT_EQ(account.gem.value(), 42);
    EXPECT_EQ(account.updateRewardMoney.value(), 0);
    // The login reply alone is not yet a success. That is reported only when the daily info has
    // arrived too.
    EXPECT_FALSE(account.bloginSuccess.value());

    CLLSGetUserDailyInfoAck daily;
    daily.m_tNextDailyBonusTime = 900;
    account.SetValues(daily);
    EXPECT_TRUE(account.bloginSuccess.value());
    EXPECT_EQ(account.nextSlotMatchingTime.value(), 900);
}

TEST(Account, ALoginResumesTheItemBuyTutorial) {
    using enum ITEM_BUY_TUTO_TYPE;
    // Stage 1 comes before 0 on purpose: the tutorial is running by then, so the second row shows
    // that a login also takes it back to NONE.
    const std::tuple<uint8_t, ITEM_BUY_TUTO_TYPE, bool> cases[] = {{1, TUTO_TOUCH_BUTTON_BUY, true},
                                                                   {0, NONE, false},
                                                                   {2, TUTO_NALIA_BENEFIT, true},
                                                                   {3, TUTO_END, false}};
    for (const auto& [completed, step, isRunning] : cases) {
        CLLSLoginAck ack = Login();
        ack.m_bySilverTierTutorialCompletedStage = completed;
        DB::Account().SetValues(ack);
        EXPECT_EQ(DB::Lobby().itemBuyTutoStage.value(), step);
        EXPECT_EQ(DB::Game().isItemBuyTuto.value(), isRunning);
    }
}

TEST(Account, MayBeReplacedFromItsOwnNotification) {
    // The handler replaces the account while its own balance is still notifying, so the old one
    // must last until the notification ends. The next line reads 0 and not 5 because DB::Account()
    // now returns the new account. A reference taken earlier would not.
    DB::Account().balance.onNotify.Add(NoOwner, [] { DB::ReplaceAccount(); });
    DB::Account().balance.set_value(5);
    EXPECT_EQ(DB::Account().balance.value(), 0);
}

TEST(Account, ListsOnlyCompleteBanners) {
    // No web addresses, so every download fails, which does not keep a banner out.
    const auto reply = FromJson<WebData>(Json::Parse(R"({"resultcode": 1, "resultdata": {"EventShop": [
        {"ImgLink": "a", "ProductId1": "plain"},
        {"ImgLink": "b"},
        {"ProductId1": "no picture"},
        {"ImgLink": "c", "ProductId1": "half an add-on", "AddOn": 1, "AddOnImgLink": "d"},
        {"imglink": "e", "ProductId1": "whole", "AddOn": 1, "AddOnImgLink": "f", "AddOnProductId": "g"}]}})"));
    ASSERT_TRUE(reply.succeeded());
    const auto job = Job::Make(DB::Account().MakeEventPayList(
        FromJson<std::vector<Ref<Web_EventShopList_JsonWebData>>>(reply.ResultData["EventShop"])));
    // The list is filled by the job, so it must have ended before the banners are counted.
    ASSERT_TRUE(RunUntil([&] { return !job->isRunning(); }, 60));

    const auto& banners = DB::Account().eventPayList;
    ASSERT_EQ(banners.count(), 2);
    EXPECT_EQ(banners[0]->ProductId1, "plain");
    EXPECT_EQ(banners[1]->AddOnProductId, "g");
}

TEST(SubjectValueExtensions, PicksTheLastServerOfThatNumberOrKeepsTheOldOne) {
    ServerSection& server = DB::Server();
    server.gameServerInfo.AddRange(FromJson<std::vector<Ref<Web_ServerList_JsonWebData>>>(Json::Parse(
        R"([{"serveridx": 1, "port": 10}, {"serveridx": 1, "port": 11}, {"serveridx": 2, "port": 12}])")));
    // Number 1 occurs twice and the later entry, port 11, wins. Number 3 does not exist, so the
    // value set in the first round must stay, which is why the order of the two matters.
    for (const int number : {1, 3}) {
        SubjectValueExtensions::SetValue(server.serverInfo, number);
        EXPECT_EQ(server.serverInfo.value()->port, 11);
    }
}

TEST(SubjectValueExtensions, RefillsFriendsUpToTheFirstEmptyEntry) {
    SubjectList<Ref<FRIEND_INFO>> friends;
    friends.Add(New<FRIEND_INFO>());
    int notifications = 0;
    // Added after the first friend, so that entry's own notification is not counted.
    friends.onNotify.Add(NoOwner, [&] { ++notifications; });
    // A user number of 0 ends the list: 4 and 5 are taken, and 6 is not reached though it is
    // valid. The friend who was there before is gone, which leaves two.
    const FRIEND_INFO source[] = {{.m_usn = 4}, {.m_usn = 5}, {.m_usn = 0}, {.m_usn = 6}};
    SubjectValueExtensions::SetValue(friends, source);
    EXPECT_EQ(friends.count(), 2);
    EXPECT_EQ(notifications, 4);
}

}  // namespace
