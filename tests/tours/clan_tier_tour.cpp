/*
 * Taps its way from the clan home to the window of the top rank and checks its labels together
 * with the web requests that reached the servers. The season tests share one route: the ranking,
 * the overview of the ranks, then the visit button. A reply is edited on the servers before the
 * tap that asks for it, which is how the season is moved to its end. The last test leaves that
 * route and opens a window straight by its key.
 */
#include "clan/rank/window_clan_vorin_tier.h"
#include "framework/utc_timer.h"
#include "support/clan_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kClanTierTier = "WINDOW_VorinTier";
constexpr int kClanTierWeek = 7 * 86400;

class ClanTierTour : public ClanTour {
protected:
    // From the clan home, through the ranking and the overview of the ranks.
    void VisitTopStep() {
        Tap("WINDOW_Clan/BtnRanking");
        WaitUntilShown("WINDOW_GuildRank/Bg/RankInfo");
        Tap("WINDOW_GuildRank/Bg/RankInfo/Label_Name/Ico");
        Tap("WINDOW_RankInfo/Bg/Rank/Rank6/BtnVisit");
    }

    static std::string Row(int row, std::string_view path) {
        return Format("{0}/Bg/Scroll View/{1}/{2}", kClanTierTier, row, path);
    }
};

TEST_F(ClanTierTour, TheTopStepListsItsClansWithTheSeasonTimeAndRewards) {
    LoginAs(HouseClanMember(standin::kClanMember));
    OpenHome();
    VisitTopStep();
    WaitUntilShown(Row(1, "Label_Name"));
    // The own clan's group was asked for first, by the ranking.
    const auto lists = servers.ReceivedWeb("Guild/RankingList");
    // An ASSERT, because the next line reads lists[1] and must not run on a shorter list.
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[1].body, "GameCode=K730V&Rank=14&RankGroup=1&StartRank=1");
    EXPECT_EQ(servers.ReceivedWeb("Guild/RankingUpdateTime").at(0).body,
              "GameCode=K730V&Rank=0&RankGroup=0&StartRank=0");
    EXPECT_EQ(TextOf(Row(1, "BgRank/Label_Ranking")), "1");
    // The member count may vary, so only the part from the slash on is compared: "37/100" gives
    // "/100". A label without a slash would make substr throw.
    EXPECT_EQ(TextOf(Row(1, "Members/Label_Member")).substr(TextOf(Row(1, "Members/Label_Member")).find('/')),
              "/100");
    EXPECT_FALSE(IsShown(Format("{0}/Bg/Label_Processing", kClanTierTier)));
    const std::string left = TextOf(Format("{0}/Bg/VorinInfo/Time/Label", kClanTierTier));
    // How much of the season is left depends on the servers' clock, so either form passes: a
    // number of days or a clock with colons.
    EXPECT_TRUE(left.ends_with(" days") || left.find(':') != std::string::npos) << left;
    EXPECT_FALSE(TextOf(Format("{0}/Bg/VorinInfo/Rewards/Label_1/Label_Sum", kClanTierTier)).empty());
    EXPECT_EQ(TextOf(Format("{0}/Bg/VorinInfo/Rewards/Label_4/IcoDown/Label_Rank", kClanTierTier)),
              "MASTER I");
    // All twenty rows of the reply scroll by; the end asks for nothing more.
    Drag(Format("{0}/Bg/Drag", kClanTierTier), {0, 900}, 0.4);
    Wait(2);
    EXPECT_EQ(servers.ReceivedWeb("Guild/RankingList").size(), 2u);
    Shot("clan_vorin_tier");
    PressBack();
    WaitUntilGone(kClanTierTier);
}

// In the season's last hour the list makes way for a notice; a season that has ended is asked about again,
// once a second at most.
TEST_F(ClanTierTour, TheSeasonsLastHourHidesTheList) {
    LoginAs(HouseClanMember(standin::kClanMember));
    OpenHome();
    Tap("WINDOW_Clan/BtnRanking");
    WaitUntilShown("WINDOW_GuildRank/Bg/Scroll View");
    Tap("WINDOW_GuildRank/Bg/RankInfo/Label_Name/Ico");
    const int now = UTCTimer::instance().serverTime();
    // The stamp less the period lands a minute in the past: now + 604800 - 60 - 604800 = now - 60.
    servers.NextWeb("Guild/RankingUpdateTime")
        .Edit({{"UpdateTimeStamp", now + kClanTierWeek - 60}, {"UpdatePeriodTimeStamp", kClanTierWeek}});
    Tap("WINDOW_RankInfo/Bg/Rank/Rank6/BtnVisit");
    WaitUntilShown(Format("{0}/Bg/Label_Processing", kClanTierTier));
    EXPECT_FALSE(IsShown(Format("{0}/Bg/Scroll View", kClanTierTier)));
    EXPECT_EQ(TextOf(Format("{0}/Bg/VorinInfo/Time/Label", kClanTierTier)), "00:00:00");
    Shot("clan_vorin_processing");
    PressBack();
    WaitUntilGone(kClanTierTier);

    const int before = servers.CountWeb("Guild/RankingUpdateTime");
    servers.EveryWeb("Guild/RankingUpdateTime").Edit({{"UpdateTimeStamp", now - 10}});
    Tap("WINDOW_RankInfo/Bg/Rank/Rank6/BtnVisit");
    Wait(5);
    const int asked = servers.CountWeb("Guild/RankingUpdateTime") - before;
    EXPECT_GE(asked, 4);
    // Five seconds at one request a second, plus one as the window opens, make six at most.
    EXPECT_LE(asked, 5 + 1);
    // Ends the standing edit. The window is still open, so the list has to return without another
    // visit.
    servers.BehaveAgain();
    WaitUntilShown(Row(1, "Label_Name"));
}

// Nothing in the game opens it.
TEST_F(ClanTierTour, TheClassesAreExplained) {
    LoginAs(Veteran());
    GUIController::instance()->RegistWindow<WINDOW_Clan_ClassInfo>(
        "ui/windows/window_guild", "WINDOW_ClassInfo", WINDOW_KEY::clan_class_info);
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_class_info);
    WaitUntilShown("WINDOW_ClassInfo/Bg/ClassS");
    EXPECT_EQ(TextOf("WINDOW_ClassInfo/Bg/Title"), "Clan Classes");
    Shot("clan_class_info");
    Tap("WINDOW_ClassInfo/Bg/BtnClose");
    WaitUntilGone("WINDOW_ClassInfo");
}

}  // namespace
