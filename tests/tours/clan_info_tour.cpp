/*
 * Opens the clan information window on one clan and checks its labels, member rows, help bubbles
 * and level bar, then how it copes with loads that stay incomplete. The tests go through OpenInfo,
 * which returns once the loading circle has gone, whether the clan arrived or the window stopped
 * waiting. Changes to the clan or to the server's next answer therefore have to be made before
 * that call.
 */
#include "clan/info/window_clan_info.h"
#include "model/db/account.h"
#include "model/db/server.h"
#include "net/lobby/clan.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "standin/clan/clans.h"
#include "standin/clan/talk.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kClanInfo = "WINDOW_GuildInfo";
constexpr std::string_view kClanInfoClose = "WINDOW_GuildInfo/Bg/BtnClose";
constexpr std::string_view kGuildInfo = "WINDOW_GuildInfo/Bg/GuildInfo";
constexpr std::string_view kClanInfoLoading = "LoadingCircle";
constexpr int kClan = 7;

class ClanInfoTour : public SlotTour {
protected:
    static Player Member() {
        return Veteran().Named("Me").With<standin::ClanMembership>(
            [](auto& membership) { membership.clan = kClan; });
    }

    // The profiles that lead here are not there yet: the window is opened as their clan button does.
    void OpenInfo(double limit = kUsualLimit) {
        // Called directly with the clan's index, so no other window has to be open first.
        WINDOW_Clan_Info::Show(kClan);
        WaitUntilShown(kClanInfo);
        // The circle also goes when the load fails, so its absence alone does not prove that a
        // clan is shown. Tests with an incomplete load pass a longer limit to outlast the wait.
        WaitFor("the clan", [] { return !IsShown(kClanInfoLoading); }, limit);
        Wait(0.5);
    }

    std::string Row(int row) { return Format("WINDOW_GuildInfo/Bg/Scroll View/{0}", row); }
    // The icon may itself be a path: "Bank/Ico" gives the bubble at Bank/Ico/Bubble under the
    // clan's panel.
    std::string Bubble(std::string_view icon) { return Format("{0}/{1}/Bubble", kGuildInfo, icon); }
};

TEST_F(ClanInfoTour, AMembersProfileShowsTheClanWithItsMembersAndHelp) {
    LoginAs(Member());
    OpenInfo();
    EXPECT_EQ(TextOf(std::string(kGuildInfo) + "/Label_Name"), "Royal Flush");
    EXPECT_EQ(TextOf(std::string(kGuildInfo) + "/Label_Lv"), "Lv1");
    EXPECT_EQ(TextOf("WINDOW_GuildInfo/Bg/Bg2/Label_Number"), "5/100");
    // Masters first; the player's own row is tinted.
    EXPECT_EQ(TextOf(Row(1) + "/Label_Position"), "MASTER");
    int own = 0;
    // The player's place among the five rows is not assumed, so the row is found by name and
    // remembered for the comparison below.
    for (int row = 1; row <= 5; ++row) {
        if (TextOf(Row(row) + "/Label_Name") != "Me") continue;
        own = row;
        EXPECT_EQ(FindShown(Row(row) + "/Bg_Mine")->GetComponent<UxWidget>()->color(),
                  Color::Bytes(0xD8, 0xF8, 0x75));
    }
    // If no row bore the name, the tint check in the loop would never have run; this makes that a
    // failure.
    EXPECT_NE(own, 0);
    // Picks a row that is surely another member's: with the player in row 3 it looks at row 1,
    // with the player in row 1 at row 2.
    EXPECT_EQ(FindShown(Row(own == 1 ? 2 : 1) + "/Bg_Mine")->GetComponent<UxWidget>()->color(),
              Color::White());
    EXPECT_FALSE(IsShown(Row(6)));
    Shot("clan_info");

    // One bubble at a time; its icon closes it again.
    Tap(std::string(kGuildInfo) + "/Ico");
    WaitUntilShown(Bubble("Ico"));
    EXPECT_EQ(TextOf(Bubble("Ico") + "/Bg/Label_Guard/Label"), "None");
    EXPECT_EQ(TextOf(Bubble("Ico") + "/Bg/Label_Leader/Label"), "1/1");
    EXPECT_EQ(TextOf(Bubble("Ico") + "/Bg/Label_Rank/Label"), "Classic I");
    Wait(0.5);
    Shot("clan_info_bubble");
    Tap(std::string(kGuildInfo) + "/Ico");
    Wait(0.5);
    Tap(std::string(kGuildInfo) + "/Bank/Ico");
    WaitUntilShown(Bubble("Bank/Ico"));
    EXPECT_EQ(TextOf(Bubble("Bank/Ico") + "/Label_Next/Bank/Label"), "240.0M");
    Tap(std::string(kGuildInfo) + "/Rank/Ico");
    Wait(0.5);
    // The bank's bubble was left open on purpose: tapping the rank's icon has to close it as well
    // as open its own.
    EXPECT_FALSE(CanTap(Bubble("Bank/Ico") + "/BgMessage"));
    EXPECT_TRUE(IsShown(Bubble("Rank/Ico") + "/Label"));
    Tap(std::string(kGuildInfo) + "/Rank/Ico");
    Wait(0.5);

    Tap(kClanInfoClose);
    WaitUntilGone(kClanInfo);
    // The member list lives in the account, not in the window, so closing has to empty it.
    EXPECT_EQ(DB::Account().guildMemberList.count(), 0);
}

TEST_F(ClanInfoTour, AClanAtTheTopLevelShowsAFullBar) {
    LoginAs(Member());
    // Far above the 199999000000 at which the donation tour already sees level 20, and set before
    // opening because the window reads the clan from the server.
    standin::FounderOf(servers.casino(), kClan)->State<standin::FoundedClan>().bank = "900000000000";
    OpenInfo();
    EXPECT_EQ(TextOf(std::string(kGuildInfo) + "/Label_Lv"), "Lv20");
    EXPECT_EQ(FindShown(std::string(kGuildInfo) + "/BgGraph/Graph")->GetComponent<Ux2DSprite>()->fillAmount(),
              1);
    Tap(std::string(kGuildInfo) + "/BgGraph");
    WaitUntilShown(Bubble("BgGraph"));
    EXPECT_EQ(TextOf(Bubble("BgGraph") + "/Label"), "This clan has reached the highest level!");
    Tap(std::string(kGuildInfo) + "/Bank/Ico");
    WaitUntilShown(Bubble("Bank/Ico"));
    // With no level left to reach, both the next bank figure and its prize are dashes.
    EXPECT_EQ(TextOf(Bubble("Bank/Ico") + "/Label_Next/Bank/Label"), "-");
    EXPECT_EQ(TextOf(Bubble("Bank/Ico") + "/Label_Prize/Chip/Label"), "-");
}

TEST_F(ClanInfoTour, AnUnansweredOrMemberlessLoadLeavesTheWindowClosable) {
    LoginAs(Member());
    servers.Next<CLLSGuildLoadReq>().Ignore();
    OpenInfo(40);
    EXPECT_FALSE(IsShown("WINDOW_GuildInfo/Bg/Scroll View"));
    // Its help opens all the same, on a clan of nothing.
    Tap(std::string(kGuildInfo) + "/Bank/Ico");
    WaitUntilShown(Bubble("Bank/Ico"));

    // The clan comes, its members do not.
    servers.Next<CLLSGuildLoadReq>().Do([](standin::Session& session) {
        // Arranged while the first window is still open; closing it sends no load, so the answer
        // is kept for the reopening below.
        CLLSGuildInfoAck reply;
        reply.m_GuildInfo.m_nGuildIndex = kClan;
        session.Send(reply);
    });
    Tap(kClanInfoClose);
    WaitUntilGone(kClanInfo);
    OpenInfo(40);
    EXPECT_FALSE(IsShown("WINDOW_GuildInfo/Bg/Scroll View"));
    // The close button ended the first failed load; this one ends with Back, so both ways out are
    // covered.
    PressBack();
    WaitUntilGone(kClanInfo);
}

}  // namespace
