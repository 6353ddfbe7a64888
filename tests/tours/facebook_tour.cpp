#include <gmock/gmock.h>

#include "flow/access/game_access_control.h"
#include "framework/facebook/facebook_helper.h"
#include "framework/jobs/job.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/login.h"
#include "model/image_cache_helper.h"
#include "net/lobby/account.h"
#include "net/lobby/session.h"
#include "platform/assets/image_store.h"
#include "platform/core/answer.h"
#include "platform/device/desktop/desktop_facebook.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"
#include "platform/render/texture.h"
#include "support/game_tour.h"
#include "support/jpegs.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LinkResult = CLLSLinkFaceBookAck::ResultType;

class FacebookTour : public GameTour {
protected:
    static FacebookHelper& Helper() { return FacebookHelper::instance(); }

    // The queries are cleared once the log-in has arrived, so that a test's list holds only what
    // it caused itself.
    void OpenSession() {
        const Answer<bool> loggedIn;
        Helper().RequestInit();
        Helper().RequestLogIn(loggedIn.Receiver());
        WaitFor("the session", [&] { return loggedIn.value(); });
        facebook.queries.clear();
    }

    // The callback holds its own reference to the list, so a late answer still has somewhere to
    // go. A missing picture is noted as width 0, as in "../me 0".
    template <class Who>
    Action<Who, Ref<Texture>> Noting() {
        return {NoOwner, [answers = answers](const Who& who, const Ref<Texture>& picture) {
                    answers->push_back(fmt::format("{} {}", who, picture ? picture->width() : 0));
                }};
    }

    // What the caller hears is whether to change to the intro.
    Answer<bool> Link(CLLSLinkFaceBookAck reply) {
        const Answer<bool> toIntro;
        servers.Next<CLLSLinkFaceBookReq>().Answer(reply);
        Job::Make(Helper().RequestMessageCLLSLinkFacebookReq(
            {NoOwner, [toIntro] { Helper().OnCllsLinkFaceBookAck(toIntro.Receiver()); }}));
        Wait(0.5);
        return toIntro;
    }

    DesktopFacebook& facebook = DesktopFacebook::Instance();
    Ref<std::vector<std::string>> answers = New<std::vector<std::string>>();
};

// Two requests for 77 cost one query, and both are answered. The ids with a path or a query string
// in them get an empty picture without any query, and the stored one comes back 8 wide, as saved.
// The answers keep the order of the requests.
TEST_F(FacebookTour, APictureIsFetchedOnceAndOnlyForASoundId) {
    ImageStore::Save(ImageCacheHelper::PictureName("stored"), Image(8, 8));
    OpenSession();
    for (const char* id : {"77", "77", "../me", "7?x=1", "stored"}) {
        Helper().RequestPicture(std::string(id), true, Noting<std::string>());
    }
    Wait(1);
    EXPECT_THAT(*answers, ElementsAre("77 200", "77 200", "../me 0", "7?x=1 0", "stored 8"));
    EXPECT_THAT(facebook.queries, ElementsAre("/77/picture?width=200&height=200"));
    EXPECT_TRUE(ImageStore::Exists(ImageCacheHelper::PictureName("77")));

    Helper().RequestPicture(std::string("77"), Noting<std::string>());
    EXPECT_EQ(answers->size(), 6) << "memory answers inside the call";
}

// The widths tell the sources apart: 8 is the picture first saved, 200 the one fetched. Finding
// 200 in the store as well shows that the damaged file was replaced.
TEST_F(FacebookTour, ADamagedStoredPictureIsFetchedAgain) {
    const std::string file = ImageCacheHelper::PictureName("spoiled");
    ImageStore::Save(file, Image(8, 8));
    Files::Write(AppPaths::dataFolder() / file, JpegOf(Jpegs::kSpoiled));
    OpenSession();
    Helper().RequestPicture(std::string("spoiled"), true, Noting<std::string>());
    Wait(1);
    EXPECT_THAT(*answers, ElementsAre("spoiled 200"));
    EXPECT_THAT(facebook.queries, ElementsAre("/spoiled/picture?width=200&height=200"));
    EXPECT_EQ(ImageStore::Load(file)->width(), 200);
}

// A picture by number first asks the lobby server for the user. The first request is answered; the
// second never is, so the log-out queued behind it has to wait. It is still pending after 29
// seconds and done after 31, when the lost request has been answered with no picture.
TEST_F(FacebookTour, ALostReplyHoldsUpTheQueueForHalfAMinute) {
    LoginAs(Veteran());
    OpenSession();
    CLLSGetUserInfoAck stranger;
    stranger.m_UserInfo.m_szPlatformID = "88";
    servers.Next<CLLSGetUserInfoReq>().Answer(stranger);
    servers.Next<CLLSGetUserInfoReq>().Ignore();

    Helper().RequestPicture(int64_t{5}, false, Noting<int64_t>());
    Wait(1);
    Helper().RequestPicture(int64_t{6}, false, Noting<int64_t>());
    Helper().RequestLogOut();
    Wait(29);
    EXPECT_TRUE(Helper().isLoggedIn());
    Wait(2);
    EXPECT_FALSE(Helper().isLoggedIn());
    EXPECT_THAT(*answers, ElementsAre("5 200", "6 0"));
}

TEST_F(FacebookTour, LinkingPaysItsBonusOrGivesUpTheSession) {
    LoginAs(Veteran().WithChips(1'000));
    OpenSession();
    CLLSLinkFaceBookAck reply;
    reply.m_Result = LinkResult::RET_CLLS_LINK_FACE_BOOK_ACK_ERR_EXIST_PLATFORM_ID;
    reply.m_szLinkedNickName = "[b]Fay";
    reply.m_sLinkedLevel = 9;
    reply.m_iLinkedMoney = "500";
    reply.m_iAddMoney = "250";
    const Answer<bool> declined = Link(reply);
    // The text is compared from after the first bracket, which leaves open how the nickname's
    // bracket is kept from being read as markup.
    EXPECT_THAT(BoxText(), HasSubstr("b]Fay\nlevel 9, 500 chips"));
    Tap(kBoxLeft);
    WaitFor("the answer", [&] { return declined.hasArrived(); });
    EXPECT_FALSE(declined.value());
    EXPECT_FALSE(Helper().isLoggedIn());

    // Declining has closed the session, so a new one is needed before linking again.
    OpenSession();
    reply.m_Result = LinkResult::SUCCESS;
    const Answer<bool> linked = Link(reply);
    Tap(kBoxRight);
    EXPECT_TRUE(linked.hasArrived());
    Wait(1);
    Shot("facebook_linked");
    // The balance is the 1000 at log-in plus the 250 added; the 500 of the linked account is not
    // counted in.
    EXPECT_EQ(DB::Account().balance.value(), 1'250);
    EXPECT_EQ(DB::Account().nickname.value(), "[b]Fay");
    EXPECT_TRUE(IsShown("WINDOW_BonusFacebook/Bg"));
    EXPECT_EQ(DB::Login().platformID.value(), facebook.userId);
}

// The session is opened before the launch, so the game starts with Facebook logged in. The
// button's callback reports whether to return to the intro, and the test itself changes the scene.
// The last login request is the one checked, because reaching the lobby took an earlier one.
TEST_F(FacebookTour, LoggingOutLeadsBackToTheButtons) {
    OpenSession();
    Launch();
    WaitForLobby();
    Helper().RequestFacebookButton([](bool toIntro) {
        if (toIntro) GameAccessControl::instance()->SceneChange_Intro();
    });
    Tap(kBoxRight);
    LoginAsGuest();
    EXPECT_EQ(servers.Received<CLLSLoginReq>().back().m_nPlatformType, 0);
    EXPECT_FALSE(IsShown(kBox));
}

}  // namespace
