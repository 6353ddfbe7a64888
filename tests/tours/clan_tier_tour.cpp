#include "clan/rank/window_clan_vorin_tier.h"
#include "framework/utc_timer.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kTier = "WINDOW_VorinTier";
constexpr int kWeek = 7 * 86400;

class ClanTierTour : public SlotTour {
protected:
    // Nothing in the game opens these yet: the ranking's information window will.
    template <class Window>
    static void Open(std::string_view asset, WINDOW_KEY key) {
        GUIController::instance()->RegistWindow<Window>("ui/windows/window_guild", asset, key);
        GUIController::instance()->OpenWindow(key);
    }

    static std::string Row(int row, std::string_view path) {
        return Format("{0}/Bg/Scroll View/{1}/{2}", kTier, row, path);
    }
};

TEST_F(ClanTierTour, TheTopStepListsItsClansWithTheSeasonTimeAndRewards) {
    LoginAs(Veteran());
    Open<WINDOW_Clan_VorinTier>("WINDOW_VorinTier", WINDOW_KEY::guild_vorin_tier);
    WaitUntilShown(Row(1, "Label_Name"));
    const auto lists = servers.ReceivedWeb("Guild/RankingList");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].body, "GameCode=K730V&Rank=14&RankGroup=1&StartRank=1");
    EXPECT_EQ(servers.ReceivedWeb("Guild/RankingUpdateTime").at(0).body,
              "GameCode=K730V&Rank=0&RankGroup=0&StartRank=0");
    EXPECT_EQ(TextOf(Row(1, "BgRank/Label_Ranking")), "1");
    EXPECT_EQ(TextOf(Row(1, "Members/Label_Member")).substr(TextOf(Row(1, "Members/Label_Member")).find('/')),
              "/100");
    EXPECT_FALSE(IsShown(Format("{0}/Bg/Label_Processing", kTier)));
    const std::string left = TextOf(Format("{0}/Bg/VorinInfo/Time/Label", kTier));
    EXPECT_TRUE(left.ends_with(" days") || left.find(':') != std::string::npos) << left;
    EXPECT_FALSE(TextOf(Format("{0}/Bg/VorinInfo/Rewards/Label_1/Label_Sum", kTier)).empty());
    EXPECT_EQ(TextOf(Format("{0}/Bg/VorinInfo/Rewards/Label_4/IcoDown/Label_Rank", kTier)), "MASTER I");
    // All twenty rows of the reply scroll by; the end asks for nothing more.
    Drag(Format("{0}/Bg/Drag", kTier), {0, 900}, 0.4);
    Wait(2);
    EXPECT_EQ(servers.ReceivedWeb("Guild/RankingList").size(), 1u);
    Shot("clan_vorin_tier");
    PressBack();
    WaitUntilGone(kTier);
}

// In the season's last hour the list makes way for a notice; a season that has ended is asked about again,
// once a second at most.
TEST_F(ClanTierTour, TheSeasonsLastHourHidesTheList) {
    LoginAs(Veteran());
    const int now = UTCTimer::instance().serverTime();
    servers.NextWeb("Guild/RankingUpdateTime").Edit({{"UpdateTimeStamp", now + kWeek - 60}});
    Open<WINDOW_Clan_VorinTier>("WINDOW_VorinTier", WINDOW_KEY::guild_vorin_tier);
    WaitUntilShown(Format("{0}/Bg/Label_Processing", kTier));
    EXPECT_FALSE(IsShown(Format("{0}/Bg/Scroll View", kTier)));
    EXPECT_EQ(TextOf(Format("{0}/Bg/VorinInfo/Time/Label", kTier)), "00:00:00");
    Shot("clan_vorin_processing");
    PressBack();
    WaitUntilGone(kTier);

    servers.NextWeb("Guild/RankingUpdateTime").Edit({{"UpdateTimeStamp", now - 10}});
    Open<WINDOW_Clan_VorinTier>("WINDOW_VorinTier", WINDOW_KEY::guild_vorin_tier);
    Wait(5);
    const int asked = servers.CountWeb("Guild/RankingUpdateTime");
    EXPECT_GE(asked, 3);
    EXPECT_LE(asked, 3 + 1);
    WaitUntilShown(Row(1, "Label_Name"));
}

TEST_F(ClanTierTour, TheClassesAreExplained) {
    LoginAs(Veteran());
    Open<WINDOW_Clan_ClassInfo>("WINDOW_ClassInfo", WINDOW_KEY::clan_class_info);
    WaitUntilShown("WINDOW_ClassInfo/Bg/ClassS");
    EXPECT_EQ(TextOf("WINDOW_ClassInfo/Bg/Title"), "Clan Classes");
    Shot("clan_class_info");
    Tap("WINDOW_ClassInfo/Bg/BtnClose");
    WaitUntilGone("WINDOW_ClassInfo");
}

}  // namespace
