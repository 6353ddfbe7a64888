/*
 * Plays the game from its launch to the lobby, and from the lobby to quitting, pausing or
 * reloading, and compares what the player sees with what the servers were asked. A test first sets
 * `options`, stored settings or the answers that `servers` will give, and only then launches or
 * logs in, because the start-up sends its requests from that moment on. The tests of `StartUpTour`
 * bend the start-up itself, while those of `LobbyTour` log in plainly and begin their trouble in
 * the lobby.
 */
#include <gmock/gmock.h>

#include "flow/lobby/lobby_scene.h"
#include "flow/start/table_loader.h"
#include "framework/utc_timer.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/web_records.h"
#include "net/connections/lobby_server.h"
#include "net/game/rooms.h"
#include "net/game/slot.h"
#include "net/lobby/account.h"
#include "net/lobby/avatar.h"
#include "net/lobby/clan_rewards.h"
#include "net/lobby/inbox.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "net/lobby/store.h"
#include "platform/app/application.h"
#include "platform/core/calendar.h"
#include "platform/device/desktop/desktop_apps.h"
#include "platform/device/system_info.h"
#include "platform/io/stored_settings.h"
#include "platform/render/sprite.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "support/game_tour.h"

namespace {

using testing::HasSubstr;

class StartUpTour : public GameTour {
protected:
    // The player's own version comes from the client settings, the other two from the next answer
    // to the version check. Both have to be in place before `Launch()`, which reads them.
    void LaunchVersion(const char* own, const char* latest, const char* forced) {
        options.settings = Json::Object({{"clientVersion", own}});
        servers.NextWeb("VersionCheck").Edit({{"Version", latest}, {"ForcedUpdateVersion", forced}});
        Launch();
    }

    // Needs an update box on screen. It expects exactly one opened address, so a second visit
    // within the same test would fail unless the list were emptied in between.
    void VisitTheStore() {
        Tap(kBoxRight);
        Wait(0.2);
        EXPECT_THAT(DesktopApps::Instance().openedUrls, testing::ElementsAre(HasSubstr("/download")));
        EXPECT_FALSE(IsShown(kBox));
    }
};

TEST_F(StartUpTour, AnOptionalUpdateCanWait) {
    LaunchVersion("1.9. 29", "1.0.30", "1.0.28");
    // The text is kept so that the box found after the absence can be compared with the one first
    // shown.
    const std::string offer = BoxText();
    Wait(2);
    Shot("intro_optional_update");
    VisitTheStore();
    LeaveFor(20);
    EXPECT_EQ(BoxText(), offer);
    Tap(kBoxLeft);
    WaitForLoginButtons();
    // A second absence, now with the offer declined, must still leave the login usable.
    LeaveFor(20);
    LoginAsGuest();
    EXPECT_TRUE(TableLoader::isSelectUpdate);
}

// The own version equals the forced one, 1.0.28, and that is enough to force the update: the bound
// is inclusive. There is no left button to decline with.
TEST_F(StartUpTour, AForcedUpdateCannotBePassed) {
    LaunchVersion("1.0.28", "1.0.30", "1.0.28");
    EXPECT_THAT(BoxText(), HasSubstr("Please update"));
    EXPECT_FALSE(IsShown(kBoxLeft));
    VisitTheStore();
    // Visiting the store takes the box away. Coming back into focus has to bring it up again, or
    // the player could slip past it.
    Application::SetFocus(false);
    Wait(1);
    Application::SetFocus(true);
    EXPECT_THAT(BoxText(), HasSubstr("Please update"));
    // The server list was not even requested, so the start-up stopped at the version check.
    EXPECT_EQ(servers.CountWeb("ServerList"), 0);
}

TEST_F(StartUpTour, AnotherProtocolForcesAnUpdate) {
    // The web's version check is left as it is, so the demand for an update comes from the lobby
    // refusing the server info.
    servers.Next<CLLSServerInfoReq>().Refuse<CLLSServerInfoAck>(1);
    Launch();
    EXPECT_THAT(BoxText(), HasSubstr("Please update"));
}

TEST_F(StartUpTour, AClosedServiceShowsItsNotice) {
    // The notice arrives with a backslash and an `n` as two characters. The box must show them as
    // one real line break, as the expected text below does.
    servers.NextWeb("VersionCheck")
        .Edit({{"OpenYN", 0}, {"Notice", "We are polishing the reels.\\nBack at noon!"}});
    Launch();
    EXPECT_EQ(BoxText(), "We are polishing the reels.\nBack at noon!");
    Wait(2);
    Shot("intro_closed");
    Tap(kBoxRight);
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(StartUpTour, TooShortAServerListEndsTheGame) {
    // An empty list leaves nothing to connect to, so the box's button quits instead of starting
    // over.
    servers.NextWeb("ServerList").Edit({{"Servers", Json::Array()}});
    Launch();
    EXPECT_THAT(BoxText(), HasSubstr("No server"));
    Tap(kBoxRight);
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(StartUpTour, ADevelopmentBuildAsksForTheServer) {
    options.isDevelopmentBuild = true;
    Launch();
    WaitUntilShown("ServerSelect");
    Wait(2);
    Shot("intro_server_picker");
    // The picker comes before any connection: the lobby is reached only once a server has been
    // chosen.
    EXPECT_FALSE(LobbyServer::instance()->HadBeenConnected());
    Tap("ServerSelect/Button");
    LoginAsGuest();
    // A development build takes its server from the picker and skips the version check altogether.
    EXPECT_EQ(servers.CountWeb("VersionCheck"), 0);
}

TEST_F(StartUpTour, ADownloadThatNeedsConsentIsAskedForUntilItHasIt) {
    SystemInfo::Current().platform = DevicePlatform::IPhone;
    Launch();
    WaitForLoginButtons();
    Tap(kGuestButton);
    EXPECT_THAT(BoxText(), HasSubstr(" MB "));
    // Declining must not fetch the pack. The question is on screen again a second later, since the
    // right button can be tapped without another login.
    Tap(kBoxLeft);
    Wait(1);
    EXPECT_EQ(servers.CountWeb("halloween"), 0);
    Tap(kBoxRight);
    WaitForLobby();
}

TEST_F(StartUpTour, HiddenNoticesAreLeftOutAndALostPictureDoesNotStall) {
    const auto notice = [&](const char* index) {
        return Json::Object({{"Idx", index},
                             {"Type", "link"},
                             {"LinkReadCnt", "7"},
                             {"Image", servers.casino().addresses.webUrl() + "/lost.png"}});
    };
    // Of these three entries only the plain `3` hides its notice: 1 and 2 are still kept below.
    StoredSettings::SetString("notice_today", "1_0,2_0_0,3");
    // More than one notice points at this picture, so each request for it has to fail, not just
    // the next.
    servers.EveryWeb("lost.png").FailWithStatus(404);
    servers.NextWeb("NoticeList")
        .Edit({{"Notices", Json::Array({notice("1"), notice("1"), notice("2"), notice("3")})}});
    LoginAs(Veteran());

    std::string kept;
    for (const auto& each : DB::Account().listNoticeInfo)
        kept += fmt::format("{}:{} ", each->Idx, each->readCount);
    // The list sent was 1, 1, 2, 3. The repeated 1 is kept once and 3 is hidden, which leaves 1
    // and 2, each with the read count 7 parsed from text.
    EXPECT_EQ(kept, "1:7 2:7 ");
}

TEST_F(StartUpTour, GiftSendersAndAClanWithoutMissionsAreLoaded) {
    // An index other than zero puts the player into a clan, so the clan's requests go out and meet
    // the empty answers set below.
    servers.Edit<CLLSLoginAck>([](auto& login) { login.m_nGuildIndex = 5; });
    servers.Edit<CLLSGetUserDailyInfoAck>([](auto& daily) { daily.m_bDailyMileage = true; });
    servers.Next<CLLSGuildBonusListReq>().Answer(CLLSGuildBonusListAck());
    servers.Next<CLLSGuildMissionInfoReq>().Answer(CLLSGuildMissionInfoAck());
    // The player is made the sender of the second mail. The sender's looks are then known, and the
    // hair can be compared with the player's own character.
    servers.Edit<CLLSGetInboxAck>([this](auto& inbox) {
        inbox.m_MailList.resize(2);
        inbox.m_MailList[1].m_ContentType = 1;
        inbox.m_MailList[1].m_usn_Sender = servers.playerUsn;
    });
    LoginAs(Veteran().WithGems(0).WithComps(0));
    ASSERT_EQ(DB::Account().starFriendGiftInfos.count(), 1);
    EXPECT_EQ(DB::Account().starFriendGiftInfos[0]->m_nHair, DB::Account().characterInfos.value()->m_nHair);
    EXPECT_EQ(servers.Count<CLLSGuildMissionInfoReq>(), 1);
}

TEST_F(StartUpTour, APlayerWhoWasCutOffIsSentBackToTheMachineOnce) {
    // The login reply names the machine the player was cut off from: game 3 at grade 1. The
    // request to enter must carry the same two numbers.
    servers.Edit<CLLSLoginAck>([](auto& login) {
        login.m_nLastLoginGameServerNo = standin::Addresses::kGameServerNo;
        login.m_byLastPlayingGameNo = 3;
        login.m_byLastPlayingGameGrade = 1;
    });
    // The refusal leaves the player in the lobby. Exactly one request afterwards shows that the
    // return is not tried again.
    servers.Next<QuickEnterGameRoomReq>().Refuse<EnterSlotRoomAck>(10);
    LoginAs(Veteran());
    Wait(2);
    const auto entries = servers.Received<QuickEnterGameRoomReq>();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].m_nGameNo, 3);
    EXPECT_EQ(entries[0].m_byGameGrade, 1);
    EXPECT_TRUE(IsInLobby());
}

TEST_F(StartUpTour, TheSeasonInTheStoredTablesDressesTheIntroAndTheLoadingScreen) {
    Calendar::Pin(DateTime(2026, 12, 24, 12));
    // The intro is drawn before anything is downloaded in this run, so an earlier run has to store
    // the tables first. The date is pinned before both.
    EarlierRun([&] { LoginAs(Veteran()); });
    Launch();
    WaitForLoginButtons();
    Wait(3);
    Shot("intro_winter");
    EXPECT_TRUE(IsShown("IntroWinter/Snow"));
    EXPECT_FALSE(IsShown("intro/Intro"));
    Tap(kGuestButton);
    EXPECT_EQ(WaitUntilShown("BG_TO_LOBBY")->GetComponent<Ux2DSprite>()->sprite2D()->name, "winter_to_lobby");
    Wait(0.5);
    Shot("intro_winter_loading");
}

TEST_F(StartUpTour, TheLobbyDropsASaleThatIsOverAndAsksForAnAddOnThatIsDue) {
    // `endsIn` counts from now: -60 is a sale already over, 3600 one still running.
    const auto sale = [&](const char* product, int64_t endsIn) {
        return Json::Object({{"ImgLink", servers.casino().addresses.webUrl() + "/sale.png"},
                             {"ProductId1", product},
                             {"EndDate", UTCTimer::instance().localTime() + endsIn}});
    };
    servers.EveryWeb("sale.png").FailWithStatus(404);
    // The two answers are served in turn. The first holds an ended and a running sale, the second
    // only the renewed one, so finding `renewed` alone proves that the list was asked for twice
    // and replaced.
    servers.NextWeb("EventShopList")
        .Edit({{"EventShop", Json::Array({sale("over", -60), sale("running", 3600)})}});
    servers.NextWeb("EventShopList").Edit({{"EventShop", Json::Array({sale("renewed", 3600)})}});
    LoginAs(Veteran());
    WaitFor("the new list", [] {
        const auto sales = DB::Account().eventPayList.items();
        return sales.size() == 1 && sales[0]->ProductId1 == "renewed";
    });
}

using LobbyTour = GameTour;

TEST_F(LobbyTour, ItsOwnWaysOutLeadToTheIntro) {
    LoginAs(Veteran());
    LobbyScene::instance()->SocketDisconnectAlert();
    Tap(kBoxRight);
    LoginAsGuest();
    // The button of the disconnect box goes through the reload page, once.
    EXPECT_EQ(servers.CountWeb("logreload.php"), 1);

    // The other way out is a coroutine, which does nothing until a job runs it.
    Job::Make(LobbyScene::instance()->GoToIntroScene());
    WaitUntilShown("intro/Intro");
}

TEST_F(LobbyTour, TheBackKeyAsksBeforeQuitting) {
    LoginAs(Veteran().WithComps(12'500));
    PressBack();
    EXPECT_THAT(BoxText(), HasSubstr("12,500 comps"));
    Wait(0.5);
    Shot("lobby_quit");
    Tap(kBoxLeft);
    EXPECT_FALSE(Application::isQuitting());

    // Without comps the question changes its wording and the hostess stays away.
    DB::Account().comp.set_value(0);
    PressBack();
    EXPECT_THAT(BoxText(), HasSubstr("leave the casino"));
    EXPECT_FALSE(IsShown("Canvas/Nalia"));
    // The back key answers No, as the box's cancel button.
    PressBack();
    WaitUntilGone(kBox);
    EXPECT_FALSE(Application::isQuitting());
    EXPECT_TRUE(CanTap("WINDOW_Lobby/.../BtnProfile"));

    PressBack();
    EXPECT_THAT(BoxText(), HasSubstr("leave the casino"));
    Tap(kBoxRight);
    EXPECT_TRUE(Application::isQuitting());

    // The handle is taken before the shutdown, so that the same connection can be asked about
    // afterwards.
    const Handle<LobbyServer> lobby = LobbyServer::instance();
    Application::Shutdown();
    EXPECT_FALSE(lobby->HadBeenConnected());
}

TEST_F(LobbyTour, ALongPauseKeepsALiveConnection) {
    LoginAs(Veteran());
    // Keep-alive answers tell whether the connection was probed on return: none after 5 seconds
    // away, at least one more after 11 minutes.
    const int before = servers.Count<CLLSKeepAliveAck>();
    LeaveFor(5);
    Wait(0.5);
    EXPECT_EQ(servers.Count<CLLSKeepAliveAck>(), before);
    LeaveFor(11 * 60);
    Wait(0.5);
    EXPECT_GT(servers.Count<CLLSKeepAliveAck>(), before);
    EXPECT_TRUE(IsInLobby());
    EXPECT_FALSE(IsShown(kBox));
}

TEST_F(LobbyTour, ALongPauseWithoutAConnectionStartsAgain) {
    LoginAs(Veteran());
    servers.CutConnections(Server::Lobby);
    WaitUntilShown(kBox);
    // With the connection gone, the long absence leads back to the login by itself, and nobody
    // taps the box.
    LeaveFor(11 * 60);
    WaitForLoginButtons();
    EXPECT_FALSE(IsShown(kBox));
    LoginAsGuest();
    EXPECT_EQ(servers.Count<CLLSLoginReq>(), 2);
}

TEST_F(LobbyTour, RestartedServersAreReachedByReloading) {
    LoginAs(Veteran().WithChips(4'242));
    servers.Stop();
    EXPECT_THAT(BoxText(), HasSubstr("connection"));
    // The servers must be up before the tap, because the button reloads and logs in anew.
    servers.Start();
    Tap(kBoxRight);
    LoginAsGuest();
    EXPECT_EQ(DB::Account().balance.value(), 4'242);
}

}  // namespace
