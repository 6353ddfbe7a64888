/*
 * Follows the ways into the game, as a guest, through Facebook and through Apple, from the launch
 * to the lobby or back to the login buttons. Accounts and scripted replies are set up first, then
 * the game is launched and a button tapped, unless a stored login goes ahead by itself. The checks
 * read the login request that the server received, the account data it filled and the number of
 * web requests made. EarlierRun plays a whole run beforehand: what it stored carries over to the
 * next run, while the servers' counts start afresh.
 */
#include <gmock/gmock.h>

#include "flow/intro/intro_scene.h"
#include "flow/shell/main_scene.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "net/lobby/avatar.h"
#include "net/lobby/session.h"
#include "net/lobby/store.h"
#include "platform/device/desktop/desktop_apple_sign_in.h"
#include "platform/device/desktop/desktop_facebook.h"
#include "platform/io/stored_settings.h"
#include "shop/offer_info.h"
#include "support/game_tour.h"
#include "support/servers/wire_client.h"

namespace {

using testing::HasSubstr;
using Result = CLLSLoginAck::ResultType;

class LoginTour : public GameTour {
protected:
    void TapFacebook() {
        WaitForLoginButtons();
        Tap("Canvas/.../Facebook");
    }

    // The shell keeps this button hidden.
    void TapApple() {
        WaitForLoginButtons();
        MainScene::instance()->canvas->Get("Root/Loading/Buttons/Bg/Apple")->SetActive(true);
        Tap("Canvas/.../Apple");
    }

    // Needs at least one login request to have arrived, as back() on an empty list is undefined.
    // Tests that can't be sure of that assert the count first.
    CLLSLoginReq LastLogin() { return servers.Received<CLLSLoginReq>().back(); }
};

TEST_F(LoginTour, AGuestGoesFromLaunchToTheLobby) {
    // The values differ from one another, so a field filled from the wrong part of the reply shows
    // up in the checks on the account below.
    Enrol(Veteran().Named("Vera").AtLevel(42).WithChips(7'654'321).WithGems(99));
    Launch();
    WaitUntilShown("intro/Intro/Logo");
    WaitFor("the logo's event", [] { return MainScene::INTRO_EFFECT_STATE == 1; });
    Shot("intro_logo");
    WaitForLoginButtons();
    Wait(3);
    Shot("intro_buttons");
    EXPECT_TRUE(IntroScene::IsPlayIntroSound(IntroScene::INTRO_SOUND::INTRO_START_B_SOUND));

    Tap(kGuestButton);
    WaitUntilShown("Canvas/.../Text2");
    Wait(0.5);
    Shot("intro_loading_lobby");
    WaitForLobby();
    Wait(2);
    Shot("lobby_hall");

    // The platform type names the way in: 0 for a guest, 1 for Facebook and 2 for Apple. A guest
    // is known by the device's id.
    EXPECT_EQ(LastLogin().m_nPlatformType, 0);
    EXPECT_EQ(LastLogin().m_szDeviceID, DeviceId());
    EXPECT_EQ(LastLogin().m_byMarketType, 1);
    const AccountSection& account = DB::Account();
    EXPECT_EQ(account.nickname.value(), "Vera");
    EXPECT_EQ(account.level.value(), 42);
    EXPECT_EQ(account.balance.value(), 7'654'321);
    EXPECT_EQ(account.gem.value(), 99);
    EXPECT_TRUE(account.bloginSuccess.value());
    EXPECT_NE(account.characterInfos.value()->m_byGender, 0);
    EXPECT_GT(DB::Table().gameLockTable.count(), 0);
    EXPECT_EQ(servers.CountWeb("PushRegister"), 1);
    EXPECT_FALSE(IsShown("intro"));
}

TEST_F(LoginTour, AnOfferMadeAtLoginWaitsForTheSlotRoom) {
    CLLSUserOfferInfoAck hot;
    hot.m_bOfferType = 4;
    hot.m_AProductId = "viduvedizu_nalias_hot_item_1";
    hot.m_AChip = "2000000";
    hot.m_APrice = 499;
    hot.m_nRegTime = 1'800'000'000;
    // Has to be queued before the login, which asks for offers by itself. The hot offer, type 4,
    // is asked for first and so meets this reply; the request for type 3 gets the server's usual
    // one.
    servers.Next<CLLSUserOfferInfoReq>().Answer(hot);
    LoginAs(Veteran());

    const auto requests = servers.Received<CLLSUserOfferInfoReq>();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].m_bOfferType, 4);
    EXPECT_EQ(requests[1].m_bOfferType, 3);
    const Ref<SOfferInfo> offer = DB::Packet().sHotOfferInfo.value();
    // The checks that follow read through this reference, so the test has to stop here if no offer
    // was kept.
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->GetOfferType(), SOfferInfo::OfferType::HotOffer);
    EXPECT_EQ(offer->GetProductId()[0], "viduvedizu_nalias_hot_item_1");
    EXPECT_EQ(offer->GetChip()[0], "2000000");
    // The reply carries the price as the whole number 499, and PriceOf gives the form in which the
    // offer holds it.
    EXPECT_EQ(offer->GetPrice()[0], SOfferInfo::PriceOf(499));
    EXPECT_EQ(offer->GetRegTime(), 1'800'000'000);
    EXPECT_FALSE(DB::Packet().sVorinOfferInfo.value()) << "the brand offer was refused";
}

TEST_F(LoginTour, TheSecondStartDownloadsNothingAgain) {
    EarlierRun([&] {
        LoginAs(NewPlayer());
        EXPECT_EQ(servers.CountWeb(".zip"), 1);
        EXPECT_EQ(servers.CountWeb("halloween"), 1);
        EXPECT_EQ(servers.Count<CLLSGetUserCharacterInfoReq>(), 0) << "there is no avatar yet";
    });
    // Changes a single pack between the runs. The second run must fetch that one and nothing else,
    // which shows that packs are compared one by one and not all loaded anew.
    servers.ChangePack("ui/windows/window_chat");
    LoginAsGuest();
    EXPECT_EQ(servers.CountWeb(".zip"), 0);
    EXPECT_EQ(servers.CountWeb("halloween"), 0);
    EXPECT_EQ(servers.CountWeb("window_chat"), 1);
}

TEST_F(LoginTour, FacebookIsCheckedOnceAndThenLogsInByItself) {
    EarlierRun([&] {
        Launch();
        // Only the first attempt is cancelled; the second meets the usual outcome. The count of 1
        // then shows that a cancelled attempt never reaches the account check.
        DesktopFacebook::Instance().logInScript.Queue(Outcome::Cancel);
        TapFacebook();
        Wait(1);
        TapFacebook();
        WaitForLobby();
        EXPECT_EQ(servers.CountWeb("GameIntroProcess"), 1);
    });
    // No button is tapped in this run: the session kept from the earlier one leads to the lobby,
    // and without another account check.
    Launch();
    WaitForLobby();
    EXPECT_EQ(LastLogin().m_nPlatformType, 1);
    EXPECT_EQ(LastLogin().m_szPlatformID, DesktopFacebook::Instance().userId);
    EXPECT_NE(LastLogin().m_szPlatformAccessToken, "");
    EXPECT_EQ(servers.CountWeb("GameIntroProcess"), 0);
}

TEST_F(LoginTour, WithTwoAccountsThePlayerChooses) {
    Enrol(Veteran().Named("Vera").AtLevel(42).WithChips(7'654'321));
    // Logging in from another device with the Facebook user's id gives that user an account of its
    // own. The guest's account belongs to this device, so the game finds two and has to ask.
    const int64_t facebookUsn = WireClient(servers.casino(), Server::Lobby)
                                    .LogIn("another device", 1, DesktopFacebook::Instance().userId)
                                    .m_usn;
    Launch();
    TapFacebook();
    // 7'654'321 chips are shown shortened to 7.654M.
    EXPECT_THAT(BoxText(), HasSubstr("Guest: Vera\nlevel 42, 7.654M chips"));
    Wait(0.5);
    Shot("intro_account_choice");
    Tap(kBoxLeft);
    Wait(1);
    // The left button turns the Facebook account down, which has to end the Facebook session as
    // well. The right one, tapped next time, takes it.
    EXPECT_FALSE(DesktopFacebook::Instance().isLoggedIn());

    TapFacebook();
    Tap(kBoxRight);
    WaitForLobby();
    EXPECT_EQ(DB::Account().usn.value(), facebookUsn);
}

TEST_F(LoginTour, AFailingFacebookLeavesTheGuestLogin) {
    // Sets the outcome of every attempt, where Queue would set just the next. The count below
    // shows that the game tries once and does not keep retrying.
    DesktopFacebook::Instance().initScript.usual = Outcome::Fail;
    LoginAs(Veteran());
    EXPECT_EQ(DesktopFacebook::Instance().initScript.requestCount(), 1);
}

TEST_F(LoginTour, AFailedAccountCheckClosesTheSession) {
    // Four ways for the check to fail: a refusal, an unreadable reply, a cut connection, and a
    // sound reply that lists no users. Each one is used up by one attempt of the loop.
    servers.NextWeb("GameIntroProcess").Refuse(0);
    servers.NextWeb("GameIntroProcess").SendRubbish();
    servers.NextWeb("GameIntroProcess").Cut();
    servers.NextWeb("GameIntroProcess").Answer(R"({"ResultCode": 1, "ResultData": {"Users": []}})");
    Launch();
    for (int attempt = 1; attempt <= 4; ++attempt) {
        // Waits for the login buttons first, so each failure also has to bring them back before
        // the next attempt can start.
        TapFacebook();
        Wait(1);
        EXPECT_EQ(servers.CountWeb("GameIntroProcess"), attempt);
        EXPECT_FALSE(DesktopFacebook::Instance().isLoggedIn());
    }
    EXPECT_EQ(servers.Count<CLLSLoginReq>(), 0);
    LoginAsGuest();
}

TEST_F(LoginTour, AppleLogsInByItselfUntilTheServerRejectsIt) {
    EarlierRun([&] {
        Launch();
        TapApple();
        WaitForLobby();
    });
    // Queued after the earlier run, whose login would otherwise have used it up. It meets the
    // login that the second run makes by itself.
    servers.Next<CLLSLoginReq>().Refuse<CLLSLoginAck>(Result::RET_CLLS_LOGIN_ACK_ERR_INVALID_USER);
    Launch();
    WaitForLoginButtons();
    ASSERT_EQ(servers.Count<CLLSLoginReq>(), 1);
    EXPECT_EQ(LastLogin().m_nPlatformType, 2);
    EXPECT_EQ(LastLogin().m_szPlatformID, DesktopAppleSignIn::Instance().userId);
    // The stored user has to go, or each later start would send the same rejected login again.
    EXPECT_FALSE(StoredSettings::HasKey("AppleLogin"));
}

TEST_F(LoginTour, ARevokedAppleUserIsForgotten) {
    // Puts in place what a successful Apple login leaves behind, without playing an earlier run.
    StoredSettings::SetString("AppleLogin", DesktopAppleSignIn::Instance().userId);
    DesktopAppleSignIn::Instance().credentialScript.usual = Outcome::Refuse;
    Launch();
    TapApple();
    Wait(1);
    EXPECT_FALSE(StoredSettings::HasKey("AppleLogin"));
    EXPECT_EQ(servers.Count<CLLSLoginReq>(), 0);
    // The credential check would still refuse. This attempt succeeds because no stored user is
    // left to be checked, so it goes through a fresh sign-in.
    TapApple();
    WaitForLobby();
}

TEST_F(LoginTour, ASecondClientSendsTheFirstBackToTheIntro) {
    LoginAs(Veteran());
    WireClient second(servers.casino(), Server::Lobby);
    // The same device id means the same account, so this login pushes out the game's own
    // connection.
    second.LogIn(DeviceId());
    EXPECT_THAT(BoxText(), HasSubstr("device"));
    Wait(0.5);
    Shot("lobby_second_client");
    Tap(kBoxRight);
    LoginAsGuest();
    // Counts both logins of this test: the list was fetched for the first and not again for the
    // second.
    EXPECT_EQ(servers.CountWeb("ServerList"), 1) << "the chosen server is kept";
    EXPECT_FALSE(IsShown(kBox));
}

}  // namespace
