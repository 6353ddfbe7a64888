/*
 * Walks a player through the clan home: joining an open clan, looking at another one, leaving, and
 * loads that fail. Each test logs a player in, taps widgets by path, then compares what the screen
 * shows with the requests the test servers have counted. An answer that has to go wrong is
 * arranged on the servers before the tap that sends its request. Counts run on through a whole
 * test, so a later figure includes the earlier visits.
 */
#include "clan/home/window_clan_main.h"
#include "model/db/packet.h"
#include "net/lobby/clan.h"
#include "net/lobby/clan_members.h"
#include "net/lobby/clan_rewards.h"
#include "net/lobby/clan_talk.h"
#include "net/lobby/session.h"
#include "standin/clan/clans.h"
#include "standin/clan/talk.h"
#include "support/clan_tour.h"

namespace {

constexpr std::string_view kJoin = "WINDOW_JoinClan";
constexpr std::string_view kLobbyButton = "WINDOW_UI/Btn_Lobby";
// Compared whole with the box's text, so a change of wording in the game makes the waits for it
// run out.
constexpr std::string_view kClanHomeWelcome =
    "Welcome to Royal Flush! Play, donate and collect bonuses together with your clan.";
constexpr int kOpenClan = 7;

class ClanHomeTour : public ClanTour {
protected:
    // In the clan from login but with no welcome recorded, so the first home that opens still
    // greets this player, and a test has to close that box before it goes on.
    static Player Member() {
        return Veteran().Named("Me").With<standin::ClanMembership>(
            [](auto& membership) { membership.clan = kOpenClan; });
    }

    std::string Home(std::string_view path) { return Format("{0}/{1}", kHome, path); }
};

TEST_F(ClanHomeTour, AnOpenClanIsJoinedWelcomedOnceAndItsHomeShownAgainWithoutIt) {
    LoginAs(Veteran().Named("Me"));
    Tap(kClanButton);
    WaitUntilShown(kJoin);
    WaitUntilIdle();
    Tap(RowOf("Royal Flush") + "/BtnJoin");
    WaitUntilShown(kHome);
    WaitFor("the welcome", [&] { return BoxText() == kClanHomeWelcome; });
    EXPECT_FALSE(IsShown(kJoin));
    EXPECT_EQ(TextOf(Home("Label_Clan")), "Royal Flush");
    EXPECT_EQ(TextOf(Home("Label_Lv")), "Lv 1");
    // The five include the player who has just joined.
    EXPECT_EQ(TextOf(Home("BtnMember/Label")), "5/100");
    // The symbol fills the large badge as it fills the search's small one.
    const Rect badge = AreaOf(Home("ClanClass/.../ClanClass"));
    // A lower bound, not an exact size: on a badge 200 wide the symbol must be wider than 90.
    EXPECT_GT(AreaOf(Home("ClanClass/.../ClanClass/Symbol")).width(), badge.width() * 0.45f);
    // A plain member has no administration.
    EXPECT_FALSE(IsShown(Home("BtnSetting")));
    Wait(0.5);
    Shot("clan_home_welcome");
    Tap(kBoxRight);
    Wait(0.5);
    EXPECT_EQ(servers.Count<CLLSGuildMemberFlagUpdateReq>(), 1);
    EXPECT_EQ(servers.Count<CLLSGuildBonusListReq>(), 1);
    EXPECT_EQ(servers.Count<CLLSGuildMissionInfoReq>(), 1);
    EXPECT_EQ(servers.Count<CLLSGuildBoardSelectReq>(), 1);
    // A plain member's home does not ask for the clan's invitations.
    EXPECT_EQ(servers.Count<CLLSGuildInviteInfoReq>(), 0);
    // The server's copy must have the lowest bit set; other bits are left open, so flags of 3
    // would pass as well as 1.
    EXPECT_EQ(servers.player().State<standin::ClanRole>().flags & 1, 1);
    Shot("clan_home_board");

    Tap(Home("BankPoints/BtnRule"));
    EXPECT_TRUE(IsShown(Home("BankPoints/BtnRule/Contents/Label_Left")));
    Shot("clan_home");
    Tap(Home("BankPoints/BtnRule/Contents"));
    EXPECT_FALSE(IsShown(Home("BankPoints/BtnRule/Contents")));

    Tap(kLobbyButton);
    WaitUntilGone(kHome);
    Tap(kClanButton);
    WaitUntilShown(kHome);
    WaitUntilIdle();
    EXPECT_FALSE(IsShown("Canvas/.../MessageBox"));
    EXPECT_EQ(servers.Count<CLLSGuildMemberFlagUpdateReq>(), 1);
    // A total over both visits: the bonus list is asked for again when the home reopens, while the
    // welcome's flag above stays at the one request of the first visit.
    EXPECT_EQ(servers.Count<CLLSGuildBonusListReq>(), 2);
    EXPECT_EQ(TextOf(Home("BtnMember/Label")), "5/100");
    // Welcomed, the member is shown the clan's unfinished missions over the home.
    WaitUntilShown("WINDOW_Mission");
    PressBack();
    WaitUntilGone("WINDOW_Mission");
    // The first Back closed only the missions; the home under them takes a second one.
    PressBack();
    WaitUntilGone(kHome);
    EXPECT_TRUE(CanTap(kClanButton));
}

TEST_F(ClanHomeTour, ARowShowsAnotherClanReadOnlyOverTheSearch) {
    LoginAs(Veteran());
    Tap(kClanButton);
    WaitUntilShown(kJoin);
    WaitUntilIdle();
    Tap(RowOf("Night Owls") + "/Label_Clan");
    WaitUntilShown(kHome);
    WaitUntilIdle();
    EXPECT_EQ(TextOf(Home("Label_Clan")), "Night Owls");
    EXPECT_FALSE(CanTap(Home("BtnMember")));
    EXPECT_FALSE(CanTap(Home("BgBtn/BtnClanBonus")));
    EXPECT_FALSE(IsShown("Canvas/.../MessageBox"));
    // Looking at a clan the player is not in must neither load a member's bonuses nor mark anyone
    // as welcomed.
    EXPECT_EQ(servers.Count<CLLSGuildBonusListReq>(), 0);
    EXPECT_EQ(servers.Count<CLLSGuildMemberFlagUpdateReq>(), 0);
    Shot("clan_home_another");
    PressBack();
    WaitUntilGone(kHome);
    EXPECT_TRUE(IsShown(kJoin));
    // The search keeps its way back to the lobby, which it has no button of its own for.
    WaitUntilIdle();
    ASSERT_TRUE(CanTap(kLobbyButton));
    Tap(kLobbyButton);
    WaitUntilGone(kJoin);
    EXPECT_TRUE(CanTap(kClanButton));
}

// The board of another clan is its members' own: its home shows none of the posts of the clan the player has
// just left.
TEST_F(ClanHomeTour, AnotherClansHomeShowsNoneOfTheBoardOfTheClanLeft) {
    LoginAs(Member());
    Tap(kClanButton);
    WaitUntilShown(kHome);
    WaitFor("the welcome", [&] { return BoxText() == kClanHomeWelcome; });
    Tap(kBoxRight);
    WaitUntilIdle();
    // Proves that a post was on screen before leaving; without it the checks at the end would pass
    // on a board that had never been filled.
    ASSERT_EQ(TextOf(Home("ClanBoard/Scroll View/2/List/Title")), "Hello everyone");
    Tap("WINDOW_ClanMembers/Bg/BtnLeave");
    WaitFor("the question", [&] { return BoxText() == "Do you really want to leave the clan?"; });
    Tap(kBoxRight);
    WaitFor("the farewell", [&] { return BoxText() == "You have left the clan."; });
    Tap(kBoxRight);
    WaitUntilShown(kJoin);
    WaitUntilIdle();
    Tap(RowOf("Night Owls") + "/Label_Clan");
    WaitUntilShown(kHome);
    WaitUntilIdle();
    EXPECT_EQ(TextOf(Home("Label_Clan")), "Night Owls");
    EXPECT_FALSE(IsShown(Home("ClanBoard/Scroll View/1")));
    EXPECT_FALSE(IsShown(Home("ClanBoard/Scroll View/2")));
    // The label for an empty board stays off too: the board is withheld, not shown as having no
    // posts.
    EXPECT_FALSE(IsShown(Home("ClanBoard/Label_Empty")));
}

TEST_F(ClanHomeTour, AFailedOrSilentLoadClosesTheUnshownHomeAndFreesTouch) {
    LoginAs(Member());
    // One attempt that must fail: the home never shows, and the clan button can be tapped again,
    // which the next attempt depends on. The limit of 40 leaves room for a request that is never
    // answered.
    const auto tryHome = [&] {
        Tap(kClanButton);
        WaitUntilIdle(40);
        EXPECT_FALSE(IsShown(kHome));
        EXPECT_TRUE(CanTap(kClanButton));
    };
    // Next covers a single request, so each failure is set up anew just before its attempt.
    servers.Next<CLLSGuildLoadReq>().Ignore();
    tryHome();
    servers.Next<CLLSGuildLoadReq>().Refuse<CLLSGuildInfoAck>(1);
    tryHome();
    // The clan comes, its members do not.
    servers.Next<CLLSGuildLoadReq>().Do([](standin::Session& session) {
        CLLSGuildInfoAck reply;
        // Carries the index of the player's own clan, so the answer itself fits and only the
        // member list is lacking.
        reply.m_GuildInfo.m_nGuildIndex = kOpenClan;
        session.Send(reply);
    });
    tryHome();

    // Silent missions hold the home for a while only.
    servers.Next<CLLSGuildMissionInfoReq>().Ignore();
    Tap(kClanButton);
    // The home appears only after the wait for the missions has run out, hence the longer limit.
    WaitUntilShown(kHome, 40);
    WaitFor("the welcome", [&] { return BoxText() == kClanHomeWelcome; });
    Tap(kBoxRight);
    Wait(0.5);
    PressBack();
    WaitUntilGone(kHome);
    EXPECT_TRUE(CanTap(kClanButton));
}

}  // namespace
