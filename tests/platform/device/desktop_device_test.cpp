#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "platform/core/answer.h"
#include "platform/device/desktop/desktop_apple_sign_in.h"
#include "platform/device/desktop/desktop_apps.h"
#include "platform/device/desktop/desktop_facebook.h"
#include "platform/device/desktop/desktop_geolocation.h"
#include "platform/device/desktop/desktop_identity.h"
#include "platform/device/desktop/desktop_notifications.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"
#include "platform/io/stored_settings.h"
#include "support/frames.h"
#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Makes a request, and checks that its answer comes on the next frame and no sooner.
template <class Result, class Service, class Request, class... Args>
Result Ask(Service& service, Request request, Args... args) {
    Answer<Result> answer;
    (service.*request)(args..., answer.Receiver());
    EXPECT_FALSE(answer.hasArrived());
    RunFrames();
    EXPECT_TRUE(answer.hasArrived());
    return answer.value();
}

// Runs a frame so that the outcome of Init has arrived before a test logs in.
void Init(Facebook& facebook) {
    facebook.Init({});
    RunFrames();
}

Facebook::LogInResult LogIn(Facebook& facebook) {
    return Ask<Facebook::LogInResult>(facebook, &Facebook::LogIn, std::vector<std::string>{"public_profile"});
}

Facebook::GraphResult Query(Facebook& facebook, std::string path) {
    return Ask<Facebook::GraphResult>(facebook, &Facebook::Query, path);
}

class DesktopDeviceTest : public testing::Test {
protected:
    // The data folder is a global setting, so it is set before any test body touches a service.
    // The folder member already exists when this body runs.
    DesktopDeviceTest() { AppPaths::set_dataFolder(folder.path()); }

    TempFolder folder;
};

TEST_F(DesktopDeviceTest, IdentifiersBelongToTheDataFolder) {
    const auto uuid = Ask<std::string>(DeviceIdentity::Current(), &DeviceIdentity::RequestUuid);
    EXPECT_THAT(uuid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(Ask<std::string>(DeviceIdentity::Current(), &DeviceIdentity::RequestAdvertisingId), uuid);

    // Separate DesktopIdentity objects are built here because each takes its identifier from the
    // folder set at that moment. Going back to the first folder must bring back the first
    // identifier, so it has to be stored there.
    AppPaths::set_dataFolder(folder / "another");
    EXPECT_NE(DesktopIdentity().uuid, uuid);
    AppPaths::set_dataFolder(folder.path());
    EXPECT_EQ(DesktopIdentity().uuid, uuid);
}

TEST_F(DesktopDeviceTest, ScriptPlaysItsQueueThenTheUsualOutcome) {
    DesktopIdentity& identity = DesktopIdentity::Instance();
    // Three requests give two answers: the silent one never replies, the failed one gives an empty
    // token and the third, with the queue used up, gets the usual token.
    identity.pushTokenScript.Queue(Outcome::Silent);
    identity.pushTokenScript.Queue(Outcome::Fail);
    identity.pushTokenScript.delay = 2;
    std::vector<std::string> answers;
    for (int i = 0; i < 3; ++i) {
        identity.RequestPushToken({NoOwner, [&](const std::string& token) { answers.push_back(token); }});
    }
    RunSeconds(1.9);
    EXPECT_THAT(answers, IsEmpty());
    // Running far past the delay shows that the silent request is not merely late.
    RunSeconds(60);
    EXPECT_THAT(answers, ElementsAre("", identity.pushToken));
}

TEST_F(DesktopDeviceTest, StoredPushTokenSurvivesAFailedRenewal) {
    // The order matters: the first round stores the token, and the failed second round must leave
    // it in place.
    for (const Outcome outcome : {Outcome::Succeed, Outcome::Fail}) {
        DesktopIdentity::Instance().pushTokenScript.Queue(outcome);
        StorePushToken();
        RunFrames();
        EXPECT_EQ(StoredSettings::GetString("FIRE_BASE_TOKEN"), DesktopIdentity::Instance().pushToken);
    }
}

TEST_F(DesktopDeviceTest, FacebookLogInNeedsInitAndConsent) {
    DesktopFacebook& facebook = DesktopFacebook::Instance();
    facebook.initScript.Queue(Outcome::Fail);
    Init(facebook);
    EXPECT_NE(LogIn(facebook).error, "");

    Init(facebook);
    // Only a cancelled log-in sets the flag, and it carries no error text. The other two carry an
    // error, and none of the three logs the user in.
    for (const Outcome outcome : {Outcome::Cancel, Outcome::Refuse, Outcome::Fail}) {
        facebook.logInScript.Queue(outcome);
        const auto result = LogIn(facebook);
        EXPECT_EQ(result.cancelled, outcome == Outcome::Cancel);
        EXPECT_EQ(result.error.empty(), outcome == Outcome::Cancel);
        EXPECT_FALSE(facebook.isLoggedIn());
    }
    EXPECT_NE(Query(facebook, "me?fields=name").error, "");

    EXPECT_EQ(LogIn(facebook).error, "");
    EXPECT_EQ(Query(facebook, "me?fields=name").fields["name"], Json(facebook.userName));
}

TEST_F(DesktopDeviceTest, FacebookSessionOutlivesTheRunButItsTokenIsNotStored) {
    // The three objects stand for three runs that share nothing but the data folder.
    DesktopFacebook firstRun;
    Init(firstRun);
    LogIn(firstRun);
    for (const auto& file : Files::List(folder.path())) {
        // Searches every listed file for the token's text, so storing it in any of them in plain
        // form fails here.
        EXPECT_EQ(Files::ReadText(file).find(firstRun.accessToken().value().text), std::string::npos) << file;
    }

    DesktopFacebook secondRun;
    Init(secondRun);
    // Init alone restores the user, with no log-in in this run.
    EXPECT_EQ(secondRun.accessToken().value().userId, firstRun.userId);
    // Logging out must also clear what was stored, or the third run would find the session again.
    secondRun.LogOut();

    DesktopFacebook thirdRun;
    Init(thirdRun);
    EXPECT_FALSE(thirdRun.isLoggedIn());
}

TEST_F(DesktopDeviceTest, EachFacebookUserHasOnePicture) {
    DesktopFacebook& facebook = DesktopFacebook::Instance();
    const auto pictureOf = [&](std::string id) {
        return Query(facebook, "/" + id + "/picture?width=200&height=200").picture;
    };
    Init(facebook);
    // Nobody is logged in yet, so "me" has no picture, while a numeric id below does.
    EXPECT_FALSE(pictureOf("me"));
    const Ref<Texture> stranger = pictureOf("77");
    EXPECT_EQ(stranger->width(), 200);
    EXPECT_EQ(stranger->height(), 200);

    // The id is changed before logging in, so "me" and "78" mean the same user and must give equal
    // pixels, unlike "77".
    facebook.userId = "78";
    LogIn(facebook);
    EXPECT_TRUE(std::ranges::equal(pictureOf("me")->pixels(), pictureOf("78")->pixels()));
    EXPECT_FALSE(std::ranges::equal(pictureOf("me")->pixels(), stranger->pixels()));
}

TEST_F(DesktopDeviceTest, AppleKnowsOnlyItsOwnUser) {
    using enum AppleSignIn::CredentialState;
    DesktopAppleSignIn& apple = DesktopAppleSignIn::Instance();
    // Only the first log-in uses the queued outcome. The second succeeds and supplies the user id.
    apple.logInScript.Queue(Outcome::Cancel);
    EXPECT_NE(Ask<AppleSignIn::Result>(apple, &AppleSignIn::LogIn).error, "");
    const std::string user = Ask<AppleSignIn::Result>(apple, &AppleSignIn::LogIn).userId;

    // This object never logs in itself, so it must recognise the user from what the first one left
    // behind.
    DesktopAppleSignIn nextRun;
    const auto stateOf = [&](std::string id) {
        return Ask<AppleSignIn::Result>(nextRun, &AppleSignIn::GetCredentialState, id).credentialState;
    };
    EXPECT_EQ(stateOf(user), Authorized);
    EXPECT_EQ(stateOf("someone else"), NotFound);
    // Unlike a queued outcome, this stays in force for later requests.
    nextRun.credentialScript.usual = Outcome::Refuse;
    EXPECT_EQ(stateOf(user), Revoked);
}

TEST_F(DesktopDeviceTest, NotificationsAreReplacedCancelledShownAndHidden) {
    DesktopNotifications& service = DesktopNotifications::Instance();
    // The last number is the delay in seconds. The notification titled "Old" has the same id as
    // this first one and a delay far beyond the test, so it would still be pending at the end had
    // it not been replaced.
    const LocalNotification soon{1, "Bonus", "Ready", 1}, later{2, "Store", "Ready", 100};
    for (const auto& each : {LocalNotification{1, "Old", "", 0x7fff}, soon, later, {4, "Comps", "", 1}})
        service.Schedule(each);
    // Cancelled before its one second is up, so it must appear neither as shown nor as pending.
    service.Cancel(4);
    RunSeconds(2);
    EXPECT_THAT(service.shown(), ElementsAre(soon));
    service.HideShown();
    EXPECT_THAT(service.shown(), IsEmpty());
    EXPECT_THAT(service.pending(), ElementsAre(later));
}

TEST_F(DesktopDeviceTest, LocationStartsUnlessStoppedOrSwitchedOff) {
    using enum Geolocation::Status;
    DesktopGeolocation& location = DesktopGeolocation::Instance();
    location.Start();
    EXPECT_EQ(location.status(), Initializing);
    // Stopping before a frame has run must also prevent the start from completing during that
    // frame.
    location.Stop();
    RunFrames();
    EXPECT_EQ(location.status(), Stopped);

    // The refused start comes first, which also shows that a failure does not block a later start.
    // The frame run inside Ask is what lets the status settle.
    for (const bool enabled : {false, true}) {
        location.enabledByUser = enabled;
        location.Start();
        EXPECT_EQ(Ask<std::string>(location, &Geolocation::RequestAddress), enabled ? location.address : "");
        EXPECT_EQ(location.status(), enabled ? Running : Failed);
    }
}

TEST_F(DesktopDeviceTest, OnlyWebAndMailAddressesReachTheOpener) {
    DesktopApps& apps = DesktopApps::Instance();
    std::vector<std::string> opened;
    // Records the address instead of opening it. The comma expression stores it and then reports
    // success.
    apps.opener = [&](const std::string& url) { return opened.push_back(url), true; };
    // Besides other schemes and plain paths, this covers a leading space, missing slashes, a
    // scheme that merely begins with http, and a line break inside the address.
    for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:x", " http://a",
                            "http:a", "httpx://a", "http://a\nb"}) {
        EXPECT_FALSE(apps.OpenUrl(url)) << url;
    }
    // The scheme is compared without regard to case, but the address is passed on as written.
    apps.OpenUrl("HTTPS://example.invalid/");
    // Each part is percent-encoded by itself, so the question mark stays in the recipient instead
    // of starting a field, and the & in the subject does not end it. Share does the same without a
    // recipient.
    apps.ComposeMail({"help@example.invalid?bcc=x", "A & B", "1\n2"});
    apps.Share({.title = "Join", .text = "me&fusn=7"});
    EXPECT_THAT(opened, ElementsAre("HTTPS://example.invalid/",
                                    "mailto:help@example.invalid%3Fbcc%3Dx?subject=A%20%26%20B&body=1%0A2",
                                    "mailto:?subject=Join&body=me%26fusn%3D7"));
}

TEST_F(DesktopDeviceTest, SystemOpenerGetsTheAddressAsOneUntouchedArgument) {
    // The only program on the path is this one, so nothing real can open.
    Files::Write(folder / "xdg-open", "#!/bin/sh\necho \"$#:$1\" > \"$0.got\"\n");
    // The script needs permission to execute, or it could not be started by name. It writes its
    // argument count and first argument to a file beside itself.
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    setenv("PATH", folder.path().c_str(), true);

    DesktopApps apps;
    apps.UseSystemOpener();
    EXPECT_TRUE(apps.OpenUrl("http://example.invalid/$(id); 'a b'"));
    // Empty text means that the script has not written its result yet.
    const auto got = [&] {
        return Files::Exists(folder / "xdg-open.got") ? Files::ReadText(folder / "xdg-open.got") : "";
    };
    // The script may still be running when OpenUrl returns, so this polls for up to 2000 times 10
    // milliseconds, about 20 seconds, and stops as soon as there is text.
    for (int waits = 0; waits < 2000 && got().empty(); ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The leading 1 is the argument count: the spaces did not split the address, and no shell
    // expanded the $(id) or acted on the semicolon and quotes.
    EXPECT_EQ(got(), "1:http://example.invalid/$(id); 'a b'\n");
}

}  // namespace
