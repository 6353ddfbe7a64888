#include "framework/utils/texts.h"
#include "hud/missions/achievement_manager.h"
#include "hud/missions/quest_manager.h"
#include "hud/missions/window_quest.h"
#include "hud/top_bar/notice_queue.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "net/connections/game_server.h"
#include "net/game/chat.h"
#include "net/lobby/quests.h"
#include "platform/core/calendar.h"
#include "platform/core/date_time.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_panel.h"
#include "standin/account/tutorials.h"
#include "standin/missions/book.h"
#include "standin/missions/quests.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

namespace {

using standin::Currency;
using DailyClaim = CLLSGetUserDailyQuestRewardReq;
using BookClaim = CLLSGetUserAchievementsRewardReq;

constexpr int kMallQuest = 2;
constexpr int kFirstSpinMission = 4;
constexpr int kFirstChipMission = 7;
constexpr int kFirstDrinkMission = 22;
constexpr double kQuestReplyLimit = 35;

// Below the first level mission.
Player Beginner() {
    return Veteran().AtLevel(9);
}

Player::Step Reached(int firstMission, BigInteger count, int claimedStars = 0) {
    return [=](standin::Account& account) {
        for (int star = 0; star < 3; ++star) {
            standin::MissionProgress& progress = standin::ProgressOfMission(account, firstMission + star);
            progress.count = count;
            progress.isClaimed = star < claimedStars;
        }
    };
}

void VisitMall(standin::Account& account) {
    standin::CountQuest(account, standin::QuestSort::MallVisit);
}

class QuestTour : public SlotTour {
protected:
    static constexpr std::string_view kDaily = "WINDOW_Quest/.../DailyMission";
    static constexpr std::string_view kBook = "WINDOW_Quest/.../Scroll_Achievements";
    static constexpr std::string_view kBlock = "WINDOW_Quest/Bg/Block";

    static std::string InQuest(int number, std::string_view path) {
        return Format("{0}/{1}/{2}", kDaily, number, path);
    }
    static std::string InLine(int row, std::string_view path) {
        return Format("{0}/Object{1}/{2}", kBook, row, path);
    }

    void Open() {
        GUIController::instance()->RegistWindow<WINDOW_Quest>("ui/windows/window_quest", "WINDOW_Quest",
                                                              WINDOW_KEY::quest);
        GUIController::instance()->OpenWindow(WINDOW_KEY::quest);
        Wait(0.4);
    }

    void Close() {
        Tap("WINDOW_Quest/Bg/BtnClose");
        WaitUntilGone("WINDOW_Quest");
    }

    void ExpectLedger(const BigInteger& chips, const BigInteger& gems) {
        EXPECT_EQ(servers.Balance(), chips);
        EXPECT_EQ(DB::Account().balance.value(), chips);
        EXPECT_EQ(ShownBalance(), chips);
        EXPECT_EQ(servers.Balance(Currency::Gems), gems);
        EXPECT_EQ(DB::Account().gem.value(), gems);
    }

    void Arrive(const Player& player) {
        LoginAs(player);
        chips = servers.Balance();
        gems = servers.Balance(Currency::Gems);
        Open();
    }

    // Arrives with the mall's quest and quest 4 both done, claims the mall's on a lobby that answers after
    // the window's wait, and waits for the window to say that no answer came.
    void ClaimTheMallQuestOnASlowLobby() {
        Arrive(Beginner().Then(VisitMall).Then(
            [](auto& account) { standin::ProgressOfQuest(account, 4).count = 2; }));
        servers.Next<DailyClaim>().Lag(33);
        Tap(InQuest(kMallQuest, "Complete/BtnClaim"));
        WaitUntilShown(kBox, kQuestReplyLimit);
    }

    BigInteger chips;
    BigInteger gems;
};

TEST_F(QuestTour, ADailyQuestIsPaidOnceAndComesBackTheNextDay) {
    Arrive(Beginner().Then(VisitMall).Then(
        [](auto& account) { standin::ProgressOfQuest(account, 3).count = 2; }));
    EXPECT_EQ(TextOf(InQuest(3, "BgGraph")), "2/5");
    EXPECT_EQ(TextOf(InQuest(4, "BgGraph")), "1/2");
    EXPECT_TRUE(IsShown("Tab_1/IcoNew"));
    Shot("quests_daily");

    servers.Next<DailyClaim>().Delay(1);
    Tap(InQuest(kMallQuest, "Complete/BtnClaim"));
    EXPECT_FALSE(CanTap(InQuest(kMallQuest, "Complete/BtnClaim")));
    PressBack();
    WaitUntilGone(kBlock);
    Wait(2);
    Shot("quests_daily_claimed");
    EXPECT_EQ(TextOf(InQuest(kMallQuest, "BgGraph")), "Completed");
    EXPECT_TRUE(IsShown(InQuest(kMallQuest, "Complete/Check")));
    EXPECT_FALSE(IsShown("Tab_1/IcoNew"));
    EXPECT_EQ(servers.Count<DailyClaim>(), 1);
    ExpectLedger(chips + 1'000'000, gems);

    const int midnight = DB::Account().tQuestResetNextTime.value();
    servers.network().clockOffset += midnight - servers.casino().now();
    WaitFor("the new quests", [&] { return DB::Account().tQuestResetNextTime.value() > midnight; });
    Close();
    Open();
    EXPECT_EQ(TextOf(InQuest(kMallQuest, "BgGraph")), "0/1");
}

// The next day's list may come some seconds after the window's countdown has run out, as it does when the
// lobby's clock is behind the device's: the countdown then goes on to the next reset.
TEST_F(QuestTour, TheCountdownGoesOnWhenTheNextDaysListComesLate) {
    Calendar::Pin(DateTime(2026, 4, 13, 23, 58, 30));
    Arrive(Beginner());
    const std::string time = Format("{0}/Time/Label/Time", kDaily);
    const int midnight = DB::Account().tQuestResetNextTime.value();
    servers.network().clockOffset -= 5;
    WaitFor("midnight on the device", [&] { return TextOf(time) == "00:00:00"; }, 120);
    Wait(2);
    ASSERT_EQ(DB::Account().tQuestResetNextTime.value(), midnight) << "the list came in time";
    EXPECT_EQ(TextOf(time), "00:00:00");
    WaitFor("the new quests", [&] { return DB::Account().tQuestResetNextTime.value() > midnight; });
    Wait(1.5);
    EXPECT_EQ(TextOf(time).substr(0, 4), "23:5");
}

TEST_F(QuestTour, AQuestThatIsNotOfferedLeavesNoGap) {
    Arrive(Beginner().With<standin::Tutorials>([](auto& stages) { stages.silverTier = 0; }));
    Shot("quests_daily_new_player");
    EXPECT_FALSE(IsShown(Format("{0}/2", kDaily))) << "the VIP Mall is not open yet";
    const auto heightOf = [](int number) {
        return FindShown(Format("{0}/{1}", kDaily, number))->position().y;
    };
    EXPECT_FLOAT_EQ(heightOf(1) - heightOf(3), heightOf(3) - heightOf(4));
}

TEST_F(QuestTour, ADailyClaimThatFailsPaysNothingAndCanBeMadeAgain) {
    Arrive(Beginner().Then(VisitMall));
    const auto claimAndExpect = [&](const std::string& text) {
        Tap(InQuest(kMallQuest, "Complete/BtnClaim"));
        WaitUntilShown(kBox, kQuestReplyLimit);
        EXPECT_EQ(BoxText(), text);
        Tap(kBoxRight);
        ExpectLedger(chips, gems);
        Close();
        Open();
    };
    servers.Next<DailyClaim>().Refuse<CLLSGetUserDailyQuestRewardAck>(3);
    claimAndExpect(Utils::GetTableText("TODOLIST_REWARD_ERR"));
    servers.Next<DailyClaim>().Refuse<CLLSGetUserDailyQuestRewardAck>(9);
    claimAndExpect("Error");
    servers.Next<DailyClaim>().Ignore();
    claimAndExpect(Utils::GetTableText("TODOLIST_REWARD_NO_ANSWER"));

    // What the server has paid arrives even if the window has gone by then.
    servers.Next<DailyClaim>().Delay(1);
    Tap(InQuest(kMallQuest, "Complete/BtnClaim"));
    GUIController::instance()->CloseWindow(WINDOW_KEY::quest);
    Wait(4);
    ExpectLedger(chips + 1'000'000, gems);
}

// A slow lobby pays a daily claim after the window gave up on it. The window says that no answer came and
// offers the quest again; once the late answer comes the balance shows it and the quest is claimed, in the
// open window and after it is opened again. A quest claimed again meanwhile takes the late answer as its own.
TEST_F(QuestTour, ADailyClaimAnsweredAfterTheWindowGaveUpIsClaimedOnce) {
    const auto claimed = [](int quest) {
        return QuestManager::instance()->Dic_Quest[quest]->Status == QuestManager::QUESTSTATUS::COMPLETE;
    };
    ClaimTheMallQuestOnASlowLobby();
    EXPECT_EQ(BoxText(), Utils::GetTableText("TODOLIST_REWARD_NO_ANSWER"));
    Wait(0.6);
    Shot("quests_daily_unanswered");
    Tap(kBoxRight);
    Wait(1.5);
    EXPECT_FALSE(IsShown(InQuest(kMallQuest, "Complete/Check"))) << "the claim is offered again";
    ExpectLedger(chips, gems);
    WaitFor("the late reward", [this] { return servers.Balance() == chips + 1'000'000; }, 10);
    Wait(3);
    ExpectLedger(chips + 1'000'000, gems);
    EXPECT_TRUE(claimed(kMallQuest));
    EXPECT_EQ(TextOf(InQuest(kMallQuest, "BgGraph")), "Completed");
    EXPECT_TRUE(IsShown(InQuest(kMallQuest, "Complete/Check")));
    EXPECT_FALSE(CanTap(InQuest(kMallQuest, "Complete/BtnClaim")));
    Close();
    Open();
    EXPECT_EQ(TextOf(InQuest(kMallQuest, "BgGraph")), "Completed");
    EXPECT_FALSE(CanTap(InQuest(kMallQuest, "Complete/BtnClaim")));
    EXPECT_EQ(servers.Count<DailyClaim>(), 1);

    // Claimed again before the late answer: paid once, with its flight.
    const BigInteger before = servers.Balance();
    servers.Next<DailyClaim>().Lag(36);
    Tap(InQuest(4, "Complete/BtnClaim"));
    WaitUntilShown(kBox, kQuestReplyLimit);
    Tap(kBoxRight);
    Wait(1.5);
    Tap(InQuest(4, "Complete/BtnClaim"));
    WaitUntilGone(kBlock, 10);
    Wait(3);
    EXPECT_TRUE(claimed(4));
    EXPECT_FALSE(IsShown(kBox));
    EXPECT_EQ(servers.Count<DailyClaim>(), 3);
    EXPECT_GT(servers.Balance(), before);
    ExpectLedger(servers.Balance(), gems);
}

// One quest gives up waiting and another is claimed while the first one's answer is on its way: the lobby
// answers in turn, so the first answer claims the first quest, and the second quest's own answer the second.
TEST_F(QuestTour, AQuestClaimedWhileAnotherQuestsAnswerIsOnItsWayIsClaimedByItsOwn) {
    ClaimTheMallQuestOnASlowLobby();
    Tap(kBoxRight);
    Wait(0.5);
    Tap(InQuest(4, "Complete/BtnClaim"));
    WaitUntilGone(kBlock, 10);
    Wait(3);
    for (const int quest : {kMallQuest, 4}) {
        SCOPED_TRACE(quest);
        EXPECT_EQ(QuestManager::instance()->Dic_Quest[quest]->Status, QuestManager::QUESTSTATUS::COMPLETE);
        EXPECT_EQ(TextOf(InQuest(quest, "BgGraph")), "Completed");
    }
    EXPECT_FALSE(IsShown(kBox));
    EXPECT_FALSE(IsShown("Tab_1/IcoNew"));
    EXPECT_EQ(servers.Count<DailyClaim>(), 2);
    ExpectLedger(servers.Balance(), gems);
    EXPECT_GT(servers.Balance(), chips + 1'000'000);
}

// The top bar's notice claims a quest while a claim made in the window, which gave up, still waits for its
// answer: the lobby answers in turn, so the notice takes that answer, and the quest that it pays is claimed
// in the window as the notice's own is once its answer comes.
TEST_F(QuestTour, ANoticeClaimThatTakesAWindowClaimsLateAnswerClaimsBothQuests) {
    ClaimTheMallQuestOnASlowLobby();
    Tap(kBoxRight);
    Close();
    WINDOW_TopBar::Find()->AllclearPopList();
    CLLSDailyQuestAlarmNt done;
    done.m_DailyQuest.m_nQeustNo = 4;
    done.m_iAddRewardMoney = "0";
    servers.Push(done);
    Wait(0.3);
    WINDOW_TopBar::Find()->node()->GetComponent<NoticeQueue>()->OnClick_Claim();
    WaitFor("both answers", [this] { return servers.Count<DailyClaim>() == 2 && !IsShown(kBox); }, 10);
    Wait(4);
    Open();
    for (const int quest : {kMallQuest, 4}) {
        SCOPED_TRACE(quest);
        EXPECT_EQ(TextOf(InQuest(quest, "BgGraph")), "Completed");
        EXPECT_FALSE(CanTap(InQuest(quest, "Complete/BtnClaim")));
    }
    EXPECT_FALSE(IsShown("Tab_1/IcoNew"));
    EXPECT_EQ(servers.Count<DailyClaim>(), 2);
    ExpectLedger(servers.Balance(), gems);
    EXPECT_GT(servers.Balance(), chips + 1'000'000);
}

// Answered after the book gave up, a star's chips and gems reach the balance, and the book reloaded meanwhile
// shows the star taken.
TEST_F(QuestTour, ABookClaimAnsweredAfterTheBookGaveUpReachesTheBalance) {
    Arrive(Beginner().Then(Reached(kFirstSpinMission, 100)));
    servers.Next<BookClaim>().Lag(33);
    Tap(InLine(2, "Reward/BtnClaim"));
    WaitUntilGone(kBlock, kQuestReplyLimit);
    ExpectLedger(chips, gems);
    WaitFor("the late reward", [this] { return servers.Balance() > chips; }, 10);
    WaitUntilShown(InLine(2, "Star_On/Left"), 10);
    Wait(3);
    EXPECT_GT(servers.Balance(Currency::Gems), gems);
    ExpectLedger(servers.Balance(), servers.Balance(Currency::Gems));
    EXPECT_EQ(servers.Count<BookClaim>(), 1);
}

// The book's claim is answered so late that it is asked again meanwhile: the second ask takes the first one's
// answer, the refusal of the second pays nothing, and the star is paid once.
TEST_F(QuestTour, ABookClaimAnsweredAsItIsAskedAgainIsPaidOnce) {
    Arrive(Beginner().Then(Reached(kFirstSpinMission, 100)));
    servers.Next<BookClaim>().Lag(36);
    Tap(InLine(2, "Reward/BtnClaim"));
    WaitUntilGone(kBlock, kQuestReplyLimit);
    Wait(1);
    ExpectLedger(chips, gems);
    Tap(InLine(2, "Reward/BtnClaim"));
    WaitUntilShown(InLine(2, "Star_On/Left"), 10);
    WaitUntilGone(kBlock);
    Wait(3);
    EXPECT_EQ(servers.Count<BookClaim>(), 2);
    EXPECT_GT(servers.Balance(), chips);
    ExpectLedger(servers.Balance(), servers.Balance(Currency::Gems));
    EXPECT_EQ(TextOf(InLine(2, "Reward/BgGraph")), "100 / 1,000");
}

// The book gives up on one line's star and another line's star is claimed before the first one's answer
// comes: the lobby answers in turn, so the first answer takes the first line's star, and the second line's
// own answer, late, the second's. Neither line offers its claim again, open or opened again.
TEST_F(QuestTour, AStarClaimedWhileAnotherStarsAnswerIsOnItsWayIsTakenByItsOwn) {
    Arrive(Beginner().Then(Reached(kFirstSpinMission, 100)).Then(Reached(kFirstChipMission, 200'000'000)));
    const auto expectTaken = [] {
        for (const int line : {2, 3}) {
            SCOPED_TRACE(line);
            EXPECT_TRUE(IsShown(InLine(line, "Star_On/Left")));
            EXPECT_FALSE(CanTap(InLine(line, "Reward/BtnClaim")));
        }
        EXPECT_FALSE(IsShown("Tab_2/IcoNew"));
    };
    servers.Next<BookClaim>().Lag(33);
    Tap(InLine(2, "Reward/BtnClaim"));
    WaitUntilGone(kBlock, kQuestReplyLimit);
    Wait(0.5);
    Tap(InLine(3, "Reward/BtnClaim"));
    WaitUntilGone(kBlock, 10);
    Wait(4);
    expectTaken();
    EXPECT_EQ(servers.Count<BookClaim>(), 2);
    EXPECT_GT(servers.Balance(), chips);
    ExpectLedger(servers.Balance(), servers.Balance(Currency::Gems));

    Close();
    Open();
    expectTaken();
    EXPECT_EQ(servers.Count<BookClaim>(), 2);
}

TEST_F(QuestTour, ClaimsLightTheStarsAndTheThirdStampsTheLine) {
    Arrive(Beginner()
               .Then(Reached(kFirstSpinMission, 10'000))
               .Then(Reached(kFirstChipMission, 123'456'789'012, 2)));
    EXPECT_TRUE(IsShown("Tab_2/IcoNew"));
    EXPECT_EQ(TextOf(InLine(1, "Reward/BgGraph")), "9 / 10");
    Shot("quests_book");

    for (const auto star : {"Star_On/Left", "Star_On/Center", "Star_On/Right"}) {
        EXPECT_FALSE(IsShown(InLine(2, star)));
        Tap(InLine(2, "Reward/BtnClaim"));
        WaitUntilGone(kBlock);
        EXPECT_TRUE(IsShown(InLine(2, star)));
    }
    Wait(1);
    Shot("quests_book_complete");
    EXPECT_TRUE(IsShown(InLine(2, "Complete")));
    EXPECT_FALSE(IsShown("Tab_2/IcoNew"));
    ExpectLedger(chips + 111'000'000, gems + 70);

    Close();
    Open();
    EXPECT_EQ(TextOf(InLine(2, "Label")), "Chip Collector") << "the complete line has gone to the end";
}

TEST_F(QuestTour, ABookClaimThatFailsPaysNothingAndReloadsTheBook) {
    Arrive(Beginner().Then(Reached(kFirstSpinMission, 100)));
    servers.Next<BookClaim>().Ignore();
    servers.Next<CLLSGetUserAchievementsListReq>().Ignore();
    Tap(InLine(2, "Reward/BtnClaim"));
    WaitUntilGone(kBlock, kQuestReplyLimit);
    Wait(kQuestReplyLimit);
    ExpectLedger(chips, gems);

    // Claimed meanwhile on another device.
    standin::ProgressOfMission(servers.player(), kFirstSpinMission).isClaimed = true;
    Tap(InLine(2, "Reward/BtnClaim"));
    WaitUntilShown(InLine(2, "Star_On/Left"));
    EXPECT_EQ(TextOf(InLine(2, "Reward/BgGraph")), "100 / 1,000");
    EXPECT_TRUE(servers.Received<CLLSGetUserAchievementsListReq>().back().m_bReload);
    ExpectLedger(chips, gems);
}

TEST_F(QuestTour, BothSidesCountRealPlayAlike) {
    LoginAs(Veteran().Then([](auto& account) { standin::ProgressOfQuest(account, 1).count = 2; }));
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    Play(standin::WinOf(2));
    GameServer::instance()->Send(New<CLGSEmoticonReq>());
    servers.NextSpin(standin::FreeSpins());
    QueueSpins(20, standin::NoFeature());
    Spin();
    WaitUntilIdle();

    const auto countOnServer = [&](int mission) {
        return standin::ProgressOfMission(servers.player(), mission).count;
    };
    EXPECT_EQ(countOnServer(kFirstSpinMission), 2);
    EXPECT_GT(countOnServer(kFirstChipMission), 0);
    EXPECT_EQ(AchievementManager::instance()->GetIncludeMission(3)->achieveCurCnt,
              countOnServer(kFirstChipMission));
    for (const auto& [number, quest] : QuestManager::instance()->Dic_Quest)
        EXPECT_EQ(quest->m_iCurrentValue, standin::ProgressOfQuest(servers.player(), number).count) << number;

    LeaveMachine();
    chips = servers.Balance();
    gems = servers.Balance(Currency::Gems);
    Open();
    Tap("Tab_1/Off");
    EXPECT_EQ(TextOf(InQuest(3, "BgGraph")), "1/5");
    Tap(InQuest(1, "Complete/BtnClaim"));
    Wait(3);
    ExpectLedger(chips + 3'000'000, gems);
}

TEST_F(QuestTour, OpensWhereThereIsSomethingToClaim) {
    Arrive(Beginner());
    EXPECT_TRUE(IsShown(kDaily));
    DB::Account().tQuestResetNextTime.set_value(servers.casino().now() + 90'090);
    Wait(1);
    EXPECT_EQ(TextOf(Format("{0}/Time/Label/Time", kDaily)).substr(0, 6), "25:01:");
    DB::Account().tQuestResetNextTime.set_value(0);
    Wait(1);
    EXPECT_EQ(TextOf(Format("{0}/Time/Label/Time", kDaily)), "00:00:00");

    Tap("Tab_2/Off");
    PressBack();
    WaitUntilGone("WINDOW_Quest");
    Open();
    EXPECT_TRUE(IsShown(kBook)) << "the tab stays";
    Tap("Tab_1/Off");
    Close();

    AchievementManager::instance()->AddCount(MISSION_TYPE_1::DRINK, 0, 0, 1, 5, false);
    Open();
    const auto view = WaitUntilShown(kBook)->GetComponent<UxPanel>();
    Wait(3);
    const int line = kFirstDrinkMission / 3;
    EXPECT_NEAR(-view->clipOffset().y, (line - 2) * 120 + 25, 1);
    EXPECT_TRUE(CanTap(InLine(line + 1, "Reward/BtnClaim")));
    Shot("quests_book_scrolled");
    Tap("BtnTop/BtnTop");
    EXPECT_EQ(view->clipOffset().y, 0);
}

}  // namespace
