#include <gmock/gmock.h>

#include "flow/info/game_info_control.h"
#include "framework/jobs/job.h"
#include "model/db/account.h"
#include "model/db/server.h"
#include "net/lobby/account.h"
#include "net/lobby/friends.h"
#include "net/lobby/rankings.h"
#include "standin/account/profile.h"
#include "support/slot_tour.h"
#include "ui/lists/scroll_item.h"

namespace {

using testing::ElementsAre;

// Values of m_sRankType, which ties a page request and its answer to one tab's list.
constexpr int kWorld = 1;
constexpr int kLevel = 2;
constexpr int kRankingTier = 3;

constexpr std::string_view kRankingList = "WINDOW_Ranking/.../Contents/Drag";
constexpr std::string_view kTop = "WINDOW_Ranking/.../BtnTop/BtnTop";
constexpr std::string_view kRankingClose = "WINDOW_Ranking/.../BtnClose";
constexpr std::string_view kRankingLoading = "Canvas/.../LoadingCircle";

std::string RankingRow(int number, std::string_view child = "Label_Name") {
    return Format("WINDOW_Ranking/.../Rank{0}/{1}", number, child);
}

std::string Mine(std::string_view child) {
    return Format("WINDOW_Ranking/.../Mine/{0}", child);
}

class RankingTour : public SlotTour {
protected:
    void Open() {
        Tap("WINDOW_Lobby/Bottom/Ranking");
        Wait(1.5);
    }

    void Close() {
        Tap(kRankingClose);
        WaitUntilGone("WINDOW_Ranking");
    }

    // The default wait outlasts the second during which another tab is ignored; a shorter one puts
    // the next tap inside it.
    void Select(std::string_view tab, double thenWait = 1.2) {
        Tap(Format("WINDOW_Ranking/.../Tab_{0}/Tab_Off", tab));
        Wait(thenWait);
    }

    // Keeps the order of arrival and any repeats, so a page fetched twice shows up as a second
    // equal start.
    std::vector<int> StartsAskedFor(int rankType) {
        std::vector<int> starts;
        for (const auto& request : servers.Received<CLLSGetRankInfoReq>()) {
            if (request.m_sRankType == rankType) starts.push_back(request.m_sStarRank);
        }
        return starts;
    }
};

TEST_F(RankingTour, EveryTabShowsItsListAndTheOwnPlace) {
    // The chips exceed 64 bits, and the name carries colour markup that the rows must show as
    // typed.
    LoginAs(Veteran()
                .Named("[ff0000]WWWWWWWW")
                .WithChips(*BigInteger::TryParse("98765432109876543210"))
                .With<standin::Profile>([](auto& profile) { profile.tier = 7; }));
    // Places before and now give the arrows: level goes from 37 to 40, so down 3. World chips had
    // place 3 and show up 2, which makes the present place 1.
    servers.Edit<CLLSGetUserRankInfoAck>([](auto& places) {
        places.m_nRankMoney_BeforeRank = 3;
        places.m_nRankExp_Rank = 40;
        places.m_nRankExp_BeforeRank = 37;
    });
    // A player of that tier is first offered the hostess's item.
    WaitUntilShown("WINDOW_BuyNalia");
    Tap("WINDOW_BuyNalia/Bg/BtnClose");
    WaitUntilGone("WINDOW_BuyNalia");
    Open();
    EXPECT_EQ(TextOf("WINDOW_Ranking/.../Tab_Tier/Label"), "G Tier");
    EXPECT_EQ(TextOf(RankingRow(1)), "[ff0000]WWWWWWWW");
    EXPECT_EQ(TextOf(Mine("Label_Name")), "[ff0000]WWWWWWWW");
    EXPECT_EQ(TextOf(Mine("Label_Ranking")), "1");
    EXPECT_TRUE(IsShown(Mine("Variation/None")));
    // The trophy stands in for the number down to place 3; from place 4 the number is written.
    EXPECT_TRUE(IsShown(RankingRow(3, "Trophy")) && !IsShown(RankingRow(4, "Trophy")));
    EXPECT_EQ(TextOf(RankingRow(3, "Label_Ranking")), "");
    EXPECT_EQ(TextOf(RankingRow(4, "Label_Ranking")), "4");
    EXPECT_TRUE(IsShown(RankingRow(2, "BgIMG/IMG")));

    // After only 0.3 seconds the tap on Level is dropped, so the checks below still read the World
    // tab.
    Select("World", 0.3);
    Select("Level");
    EXPECT_THAT(StartsAskedFor(kLevel), ElementsAre()) << "a second tab within a second is ignored";
    EXPECT_EQ(TextOf(Mine("Variation/Up")), "2");
    Shot("ranking_world");

    Select("Level");
    EXPECT_EQ(TextOf(Mine("Variation/Down")), "3");
    EXPECT_EQ(TextOf(Mine("Level/Exp/Label")), "Lv.25");
    EXPECT_TRUE(IsShown(RankingRow(1, "Level")) && !IsShown(RankingRow(1, "Chip")));
    Shot("ranking_level");

    Select("Friends");
    EXPECT_EQ(TextOf(Mine("Label_Ranking")), "1");
    EXPECT_TRUE(IsShown(RankingRow(1)) && !IsShown(RankingRow(2)));

    FRIEND_INFO rich{.m_usn = 7, .m_byStatus = static_cast<uint8_t>(FRIEND_STATUS::FRIEND)};
    rich.m_szNickName = "Croesus";
    // 10^20 chips is just above the player's own 98765432109876543210, which pushes the player
    // from first to second.
    rich.m_iMoney = "100000000000000000000";
    servers.Edit<CLLSGetFollowListAck>([&](auto& page) { page.m_FollowListInfo = {rich}; });
    // The friend list is fetched with the Friends tab already open, so the rows must change
    // without a tab switch.
    Job::Make(GameInfoControl::instance()->GetFriendListInfo(nullptr));
    Wait(1);
    EXPECT_EQ(TextOf(RankingRow(1)), "Croesus");
    EXPECT_EQ(TextOf(Mine("Label_Ranking")), "2");

    Select("World");
    // World has been shown twice by now, yet its first page was requested once.
    EXPECT_THAT(StartsAskedFor(kWorld), ElementsAre(0));
    PressBack();
    WaitUntilGone("WINDOW_Ranking");
}

TEST_F(RankingTour, EachPageIsAskedForOnceAndARowFetchesItsProfile) {
    LoginAs(Veteran());
    Open();
    Select("World");
    const std::string leader = TextOf(RankingRow(1));
    // The changes of direction pass the same page borders again, which must not repeat a request.
    for (const float way : {1, 1, 1, -1, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1, 1}) {
        Drag(kRankingList, {0, 330 * way}, 0.5);
        Wait(0.5);
    }
    const int players = std::ssize(servers.casino().accounts.All());
    // Each later start is one past the rows already held: 21 after 20 rows, 41 after 40. The last,
    // players + 1, lies beyond the final player and ends the asking.
    EXPECT_THAT(StartsAskedFor(kWorld), ElementsAre(0, 21, 41, players + 1));
    EXPECT_EQ(DB::Account().rankWorldChipLeaderListInfos.count(), players);
    // Rows are reused while scrolling, so Rank1 now holds someone other than the leader.
    EXPECT_NE(TextOf(RankingRow(1)), leader);
    Tap(kTop);
    EXPECT_EQ(TextOf(RankingRow(1)), leader);

    Tap("WINDOW_Ranking/.../Rank1");
    Wait(1);
    EXPECT_EQ(DB::Server().userProfileInfo.value()->m_szNickName, leader);
    EXPECT_EQ(TextOf("WINDOW_Profile/Bg/Panel/Label_name"), leader);
    Tap("WINDOW_Profile/Bg/BtnClose");
    WaitUntilGone("WINDOW_Profile");
    // A refused profile must leave the one fetched before in place.
    servers.Next<CLLSGetUserInfoReq>().Refuse<CLLSGetUserInfoAck>(2);
    Tap("WINDOW_Ranking/.../Rank2");
    Wait(1);
    EXPECT_EQ(DB::Server().userProfileInfo.value()->m_szNickName, leader);
    Close();

    // The window is made anew after a room.
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    LeaveMachine();
    PressBack();
    Open();
    Select("World");
    // Only the latest start counts here, since the requests of the earlier window are still in the
    // list.
    EXPECT_EQ(StartsAskedFor(kWorld).back(), 0);
    EXPECT_EQ(TextOf(RankingRow(1)), leader);
}

TEST_F(RankingTour, LateAndMissingAnswersLeaveNothingBehind) {
    LoginAs(Veteran());
    // Without this answer the player's own place stays blank, as checked below.
    servers.Next<CLLSGetUserRankInfoReq>().Ignore();
    Open();
    servers.Next<CLLSGetRankInfoReq>().Answer([] {
        CLLSGetRankInfoAck empty;
        empty.m_sRankType = kWorld;
        return empty;
    }());
    Select("World", 0.2);
    EXPECT_EQ(TextOf(Mine("Label_Ranking")), "");
    EXPECT_FALSE(IsShown(RankingRow(1)) || IsShown(kRankingLoading));

    // Opened again before the tabs may be switched.
    PressBack();
    Open();
    // Two openings have led to one first-page request for the tier list; the count must stay at 1
    // through the next opening too.
    EXPECT_EQ(std::ranges::count(StartsAskedFor(kRankingTier), 0), 1);
    Close();

    // Open waits 1.5 seconds, so the window is closed again before this answer arrives.
    servers.Next<CLLSGetUserRankInfoReq>().Delay(3);
    Open();
    Close();
    CLLSGetRankInfoAck late;
    late.m_sRankType = kRankingTier;
    late.m_RankList.emplace_back();
    // This page arrives with the window closed and must not be stored.
    servers.Push(late);
    Wait(3);
    EXPECT_EQ(std::ranges::count(StartsAskedFor(kRankingTier), 0), 1);
    EXPECT_FALSE(DB::Account().rankTierChipLeaderListInfos.list());
}

TEST_F(RankingTour, ARowDropsTheSocialPictureOfItsEarlierEntry) {
    LoginAs(Veteran());
    Open();
    const auto page = [](std::string platformId) {
        CLLSGetRankInfoAck reply;
        reply.m_sRankType = kRankingTier;
        CHARACTER_INFO& look = reply.m_RankList.emplace_back().m_CharInfo;
        // The photo flag is read before the id is moved from; the other order would test a string
        // whose content is unspecified.
        look.m_byPhoto = platformId.empty() ? 0 : 1;
        look.m_szPlatformID = std::move(platformId);
        return reply;
    };
    const auto rankings = [] { return &DB::Account().rankTierChipLeaderListInfos; };
    // Emptying the list makes the pushed page its sole content, so the entry becomes row 1.
    rankings()->set_list(nullptr);
    servers.Push(page("1234"));
    WaitFor("the page", [&] { return rankings()->count() == 1; });
    // If the picture were already there, the case of one still loading would not be tested, so the
    // test stops.
    ASSERT_FALSE(IsShown(RankingRow(1, "BgIMG/IMG")));

    // Before the picture is there, the row goes to a player who has none.
    (*rankings())[0]->m_CharInfo = {};
    FindShown("WINDOW_Ranking/.../Rank1")->GetComponent<UI::ScrollItem>()->UpdateData();
    // Leaves time for the earlier entry's picture to come in, which must not replace the blank
    // one.
    Wait(2);
    EXPECT_TRUE(IsShown(RankingRow(1, "BgIMG/IMG_Blank")));

    // Appended as row 2, this entry shows that a row which keeps its player does get the picture.
    servers.Push(page("5678"));
    WaitUntilShown(RankingRow(2, "BgIMG/IMG"));
}

}  // namespace
