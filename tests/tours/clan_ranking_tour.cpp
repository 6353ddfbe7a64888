#include "clan/rank/window_clan_ranking_list.h"
#include "framework/utc_timer.h"
#include "model/db/account.h"
#include "net/lobby/account.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "support/clan_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kClanRankingRanking = "WINDOW_GuildRank";
constexpr int kWeek = 7 * 86400;

class ClanRankingTour : public ClanTour {
protected:
    void OpenRanking() {
        Tap("WINDOW_Clan/BtnRanking");
        WaitUntilShown(Row(1, "Label_Name"));
    }

    static std::string Row(int row, std::string_view path) {
        return Format("{0}/Bg/Scroll View/{1}/{2}", kClanRankingRanking, row, path);
    }

    void DragToEnd() {
        Drag(In(kClanRankingRanking, "Drag"), {0, 1600}, 0.3);
        Wait(1.5);
    }

    std::vector<std::string> Bodies() const {
        std::vector<std::string> bodies;
        for (const auto& request : servers.ReceivedWeb("Guild/RankingList")) bodies.push_back(request.body);
        return bodies;
    }

    static int LoadedRows() { return DB::Account().guildRankList.count(); }
};

// A page at a time as the list is scrolled to its end, the next page asked for once however often the list
// stops there meanwhile, until a page comes empty.
TEST_F(ClanRankingTour, TheGroupPagesOnToItsEnd) {
    LoginAs(HouseClanMember(standin::kClanMember));
    OpenHome();
    OpenRanking();
    EXPECT_EQ(Bodies(), std::vector<std::string>{"GameCode=K730V&Rank=1&RankGroup=0&StartRank=1"});
    EXPECT_EQ(TextOf(Row(1, "Bg2/Label")), "1");
    EXPECT_EQ(TextOf(Row(1, "Member/Label")).substr(TextOf(Row(1, "Member/Label")).find('/')), "/100");
    EXPECT_EQ(TextOf(In(kClanRankingRanking, "RankInfo/Label_Name")), "Classic I");
    EXPECT_FALSE(TextOf(In(kClanRankingRanking, "RankInfo/Rewards/Label_1/Label_Sum")).empty());
    EXPECT_FALSE(IsShown(In(kClanRankingRanking, "Label_Processing")));
    ASSERT_EQ(LoadedRows(), 20);
    Wait(1);
    Shot("clan_ranking");

    servers.NextWeb("Guild/RankingList").Delay(4);
    DragToEnd();
    DragToEnd();
    EXPECT_EQ(Bodies().size(), 2u);
    WaitFor("the second page", [] { return LoadedRows() > 20; });
    EXPECT_EQ(Bodies().back(), "GameCode=K730V&Rank=1&RankGroup=0&StartRank=21");
    // The house's clans stand below the ranking clans, the player's own among them.
    const int rows = LoadedRows();
    EXPECT_GT(rows, 30);
    DragToEnd();
    EXPECT_EQ(Bodies().back(), Format("GameCode=K730V&Rank=1&RankGroup=0&StartRank={0}", rows + 1));
    Wait(1);
    EXPECT_EQ(LoadedRows(), rows);
    Shot("clan_ranking_end");

    Tap(In(kClanRankingRanking, "BtnTop/BtnTop"));
    WaitUntilShown(Row(1, "Label_Name"));
    // It is left by its Close button, the back key or the top bar's lobby button: no cross stands on it that
    // would close nothing.
    EXPECT_FALSE(CanTap(In(kClanRankingRanking, "BtnClose")));
    PressBack();
    WaitUntilGone(kClanRankingRanking);
    EXPECT_TRUE(IsShown(kHome));
}

// A clan of the list opens in the clan information window, with its members and bubbles.
TEST_F(ClanRankingTour, AClanOfTheListOpens) {
    LoginAs(HouseClanMember(standin::kClanMember));
    OpenHome();
    OpenRanking();
    const std::string name = TextOf(Row(2, "Label_Name"));
    Tap(Row(2, "Label_Name"));
    WaitUntilShown("WINDOW_GuildInfo/Bg/Scroll View/1/Label_Name");
    WaitUntilIdle();
    EXPECT_EQ(TextOf("WINDOW_GuildInfo/Bg/GuildInfo/Label_Name"), name);
    Tap("WINDOW_GuildInfo/Bg/GuildInfo/Ico");
    WaitUntilShown("WINDOW_GuildInfo/Bg/GuildInfo/Ico/Bubble/Bg");
    Wait(0.5);
    Shot("clan_ranking_info");
    // Its members are the players of the house, whose profiles open; one that is refused or never comes
    // opens nothing and gives touch back.
    Tap("WINDOW_GuildInfo/Bg/GuildInfo/Ico/Bubble/BgMessage");
    servers.Next<CLLSGetUserInfoReq>().Refuse<CLLSGetUserInfoAck>(1);
    Tap("WINDOW_GuildInfo/Bg/Scroll View/1/BgIMG");
    WaitUntilIdle();
    servers.Next<CLLSGetUserInfoReq>().Ignore();
    Tap("WINDOW_GuildInfo/Bg/Scroll View/1/BgIMG");
    WaitUntilIdle(40);
    EXPECT_FALSE(IsShown("WINDOW_Profile"));
    Tap("WINDOW_GuildInfo/Bg/Scroll View/1/BgIMG");
    WaitUntilShown("WINDOW_Profile");
    PressBack();
    WaitUntilGone("WINDOW_Profile");
    PressBack();
    WaitUntilGone("WINDOW_GuildInfo");
    EXPECT_TRUE(IsShown(kClanRankingRanking));
}

// The overview of the ranks marks the own step.
TEST_F(ClanRankingTour, TheRanksMarkTheOwnStep) {
    LoginAs(HouseClanMember(standin::kClanMember));
    OpenHome();
    OpenRanking();
    Tap(In(kClanRankingRanking, "RankInfo/Label_Name/Ico"));
    WaitUntilShown("WINDOW_RankInfo/Bg/Rank/Rank1/Label");
    EXPECT_FALSE(IsShown("WINDOW_RankInfo/Bg/Rank/Rank2/Label"));
    EXPECT_FALSE(IsShown("WINDOW_RankInfo/Bg/Rank/Rank6/Effect"));
    EXPECT_EQ(TextOf("WINDOW_RankInfo/Bg/Title"), "Clan Ranks");
    Wait(1);
    Shot("clan_rank_info");
    Tap("WINDOW_RankInfo/Bg/BtnClose");
    WaitUntilGone("WINDOW_RankInfo");

    // The rewards' tip comes and goes on a tap.
    Tap(In(kClanRankingRanking, "RankInfo/Rewards/Label_Rewards/Ico"));
    WaitUntilShown(
        In(kClanRankingRanking, "RankInfo/Rewards/Label_Rewards/Ico/Contents/Rewards/Label_1/Label_Sum"));
    Wait(0.5);
    Shot("clan_ranking_tip");
    Tap(In(kClanRankingRanking, "RankInfo/Rewards/Label_Rewards/Ico/Contents/BgMessage"));
    WaitUntilGone(In(kClanRankingRanking, "RankInfo/Rewards/Label_Rewards/Ico/Contents"));
}

// A reply that comes after its window has closed changes nothing; a ranking being worked out hides the list.
TEST_F(ClanRankingTour, LateRepliesAreDroppedAndTheLastHourHidesTheList) {
    LoginAs(HouseClanMember(standin::kClanMember));
    OpenHome();
    servers.NextWeb("Guild/RankingList").Delay(2);
    Tap("WINDOW_Clan/BtnRanking");
    WaitUntilShown(In(kClanRankingRanking, "RankInfo"));
    Tap(In(kClanRankingRanking, "RankInfo/Back"));
    WaitUntilGone(kClanRankingRanking);
    Wait(3);
    EXPECT_EQ(LoadedRows(), 0);

    const int now = UTCTimer::instance().serverTime();
    servers.NextWeb("Guild/RankingUpdateTime")
        .Edit({{"UpdateTimeStamp", now + kWeek - 60}, {"UpdatePeriodTimeStamp", kWeek}});
    Tap("WINDOW_Clan/BtnRanking");
    WaitUntilShown(In(kClanRankingRanking, "Label_Processing"));
    EXPECT_FALSE(IsShown(In(kClanRankingRanking, "Scroll View")));
    EXPECT_EQ(TextOf(In(kClanRankingRanking, "RankInfo/Time/Label")), "00:00:00");
    // The top bar's lobby button closes the ranking with the home.
    Tap("WINDOW_UI/Btn_Lobby");
    WaitUntilGone(kClanRankingRanking);
}

// Nothing in the game opens the league's ranking: it only has its layout, a class picker and the medals of
// the first places.
TEST_F(ClanRankingTour, TheLeagueLayoutPicksAClassAndShowsPlaces) {
    LoginAs(Veteran());
    const auto league = GUIController::instance()->RegistWindow<WINDOW_Clan_RankingList>(
        "ui/windows/window_clan", "WINDOW_RankingList", WINDOW_KEY::clan_ranking_list);
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_ranking_list);
    WaitUntilShown("WINDOW_RankingList/MyClass/Label_Mine");
    league->SetRankIcon(2);
    EXPECT_TRUE(IsShown("WINDOW_RankingList/MyClass/Medal"));
    EXPECT_FALSE(IsShown("WINDOW_RankingList/MyClass/Label_Rank"));
    league->SetRankIcon(5);
    EXPECT_EQ(TextOf("WINDOW_RankingList/MyClass/Label_Rank"), "5");
    EXPECT_FALSE(IsShown("WINDOW_RankingList/MyClass/Medal"));
    league->node()->Get("PopClass")->SetActive(true);
    Tap("WINDOW_RankingList/PopClass/Bg/C");
    const auto alpha = [](std::string_view name) {
        return FindShown(Format("WINDOW_RankingList/PopClass/Bg/{0}", name))
            ->GetComponent<Ux2DSprite>()
            ->alpha();
    };
    EXPECT_FLOAT_EQ(alpha("C"), 1.f);
    EXPECT_FLOAT_EQ(alpha("All"), 80.f / 255.f);
    Wait(0.5);
    Shot("clan_league");
    Tap("WINDOW_RankingList/PopClass/Bg/BtnClose");
    WaitUntilGone("WINDOW_RankingList");
}

// A season that has ended meanwhile pays every member the reward of the clan's place, and the best of the
// group rise a step.
TEST_F(ClanRankingTour, ASeasonEndPaysThePlaceAndMovesTheClanUp) {
    LoginAs(HouseClanMember(standin::kClanMember));
    standin::FoundedClan& clan =
        standin::FounderOf(servers.casino(), kHouseClan)->State<standin::FoundedClan>();
    clan.rankPoint = "500000";
    clan.season = standin::ClanSeasonOf(servers.casino().now()) - 1;
    const BigInteger chips = servers.Balance();
    OpenHome();
    Tap("WINDOW_Clan/BgBtn/BtnClanBonus");
    const std::string row = "WINDOW_ClanBonus/Scroll View/Bonus1/";
    WaitUntilShown(row + "BtnReceive");
    WaitUntilIdle();
    EXPECT_EQ(TextOf(row + "Label_Details"), "Royal Flush finished the season as Jade III.");
    EXPECT_EQ(TextOf(row + "Chips/Label"), "5.000M");
    Tap(row + "BtnReceive");
    WaitUntilIdle(5);
    EXPECT_EQ(servers.Balance(), chips + 5'000'000);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    Tap("WINDOW_ClanBonus/Top/BtnClose");
    WaitUntilGone("WINDOW_ClanBonus");

    OpenRanking();
    EXPECT_EQ(TextOf(In(kClanRankingRanking, "RankInfo/Label_Name")), "Jade III");
    EXPECT_EQ(TextOf(Row(1, "Label_Name")), "Royal Flush");
    Wait(1);
    Shot("clan_season_result");
    // Settled once: nothing more is paid.
    EXPECT_EQ(servers.player().State<standin::ClanBonuses>().bonuses.size(), 0u);
}

}  // namespace
