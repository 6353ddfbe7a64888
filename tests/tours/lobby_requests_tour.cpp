/*
 * Calls the lobby's requests straight from code, with scripted servers at the other end, and
 * checks what the client makes of a good reply, a refusal or plain silence. The fixture logs a
 * veteran in before a test's body runs, so the login reply is already held in DB::Packet. A test
 * queues the server's next reply, makes the call and waits for the callback. Queued replies are
 * used up in order, so a script has to stand before the call it is meant for.
 */
#include <gmock/gmock.h>

#include "flow/info/game_info_control.h"
#include "flow/info/general_share.h"
#include "flow/shell/main_scene.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/server.h"
#include "model/db/window.h"
#include "model/define/const_value.h"
#include "model/define/localize.h"
#include "net/lobby/account.h"
#include "net/lobby/friends.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "net/lobby/slots.h"
#include "platform/core/answer.h"
#include "platform/device/desktop/desktop_apps.h"
#include "platform/widgets/ux_texture.h"
#include "standin/account/bots.h"
#include "standin/account/tutorials.h"
#include "standin/slot/tournament_prize.h"
#include "support/room_tour.h"

namespace {

using testing::ElementsAre;

class LobbyRequestsTour : public RoomTour {
protected:
    LobbyRequestsTour() { LoginAs(Veteran()); }

    // Fetches the login reply anew at each call, so a check sees the stages and flags as a request
    // has left them since the login.
    static Ref<CLLSLoginAck> Login() { return DB::Packet().cllsLoginAck.value(); }

    // Turns a request with a callback into a plain return value: ask hands the receiver on as the
    // callback, and the wait lasts until it has been called. T cannot be deduced from a lambda, so
    // callers name it, as in Await<uint8_t>.
    template <class T>
    T Await(const std::function<void(Action<T>)>& ask) {
        const Answer<T> answer;
        ask(answer.Receiver());
        WaitFor("the callback", [&] { return answer.hasArrived(); }, kLoadingLimit);
        return answer.value();
    }
};

TEST_F(LobbyRequestsTour, OnlyAnAcceptedTutorialStepRaisesItsStage) {
    using Reply = CLLSTutorialCompleteAck;
    const auto report = [&](int type, int stage) {
        return Await<Ref<Reply>>([&](auto done) { Access()->sendStartTutorial(type, done, stage); })
            ->m_Result;
    };
    servers.player().State<standin::Tutorials>().baccarat = Login()->m_byBaccaratTutorialCompletedStage = 1;
    EXPECT_EQ(report(7, 2), Reply::ResultType::SUCCESS);
    EXPECT_EQ(report(7, 2), Reply::ResultType::RET_TUTORIAL_COMPLETE_ERR_ALREADY_COMPLETE);
    EXPECT_EQ(report(2, 1), Reply::ResultType::SUCCESS);
    EXPECT_EQ(Login()->m_byBaccaratTutorialCompletedStage, 2);
    EXPECT_EQ(Login()->m_bySlotTutorialCompletedStage, 5);
}

TEST_F(LobbyRequestsTour, RewardsArePaidOnceAndSilenceIsNoSuccess) {
    // The callback's number tells the outcomes apart: 1 when no reply came, 0 when the reward was
    // paid, 2 when it is asked for once more.
    const auto allIn = [&] { return Await<uint8_t>([](auto done) { Access()->AllInReward(done); }); };
    const BigInteger before = servers.Balance();
    // With the server silent, the callback can only come from the client giving up by itself. The
    // bit 2 of m_wGameFlag has to stay clear then, or a lost reply would be noted as a payment.
    servers.Next<CLLSAllinRewardReq>().Ignore();
    EXPECT_EQ(allIn(), 1);
    EXPECT_EQ(Login()->m_wGameFlag & 2, 0);
    EXPECT_EQ(allIn(), 0);
    EXPECT_EQ(Login()->m_wGameFlag & 2, 2);
    EXPECT_EQ(servers.Balance() - before, Define::ConstValue::ALL_IN_REWARD);
    EXPECT_EQ(allIn(), 2);
    EXPECT_EQ(Define::ConstValue::ALL_IN_REWARD, 0);

    const auto prize = [&] {
        return Await<std::string>([](auto done) { Access()->RequestTournamentReward(done); });
    };
    // Seven billion does not fit in 32 bits, so an amount cut short anywhere on its way to the
    // callback's string would show.
    servers.player().State<standin::TournamentPrize>().chips = 7'000'000'000;
    servers.Next<CLLSGetSlotTournamentRewardReq>().Ignore();
    // "0" stands both for silence and for a prize already paid. The full amount between the two
    // shows that the lost request did not use the prize up.
    EXPECT_EQ(prize(), "0");
    EXPECT_EQ(prize(), "7000000000");
    EXPECT_EQ(prize(), "0");
}

TEST_F(LobbyRequestsTour, TheTournamentIsAskedForOneRequestAtATime) {
    std::vector<int> heard;
    const auto ask = [&](int number) {
        // The number is copied because the callback may run after ask has returned; a reference to
        // it would dangle by then.
        Access()->ReqSlotTournamentIndex({NoOwner, [&heard, number] { heard.push_back(number); }});
    };
    servers.Next<CLLSGetSlotTournamentInfoReq>().Ignore();
    ask(1);
    ask(2);
    // Outlasts the unanswered first request. The second ask falls into that time and is dropped,
    // not queued, which is why 1 and 3 are heard but 2 is not.
    Wait(31);
    ask(3);
    Wait(1);
    EXPECT_THAT(heard, ElementsAre(1, 3));
}

TEST_F(LobbyRequestsTour, TheFriendListIsPutTogetherFromItsPages) {
    const auto page = [](std::vector<FRIEND_INFO> friends, uint8_t isEnd) {
        CLLSGetFollowListAck reply;
        reply.m_FollowListInfo = std::move(friends);
        reply.isEnd = isEnd;
        return reply;
    };
    // The defaults describe an online friend of tier 1 who is not social, so each person below
    // names just what sets them apart.
    const auto person = [](int64_t usn, int status, int tier = 1, bool isOnline = true,
                           bool isSocial = false) {
        FRIEND_INFO info;
        info.m_usn = usn;
        info.m_byStatus = status;
        info.m_nTierLevel = tier;
        info.m_byLoginState = isOnline;
        info.m_bySocialFriend = isSocial;
        return info;
    };
    const auto list = [](bool isAddSocial, bool isMatching) {
        std::vector<int64_t> numbers;
        for (const auto& info : GameInfoControl::GetFriendList(isAddSocial, isMatching))
            numbers.push_back(info->m_usn);
        return numbers;
    };

    bool isDone = false;
    servers.Next<CLLSGetFollowListReq>().Answer(
        page({person(1, 6), person(2, 3, 0), person(3, 3, 1, true, true), person(4, 1), person(5, 9)}, 0));
    Job::Make(GameInfoControl::instance()->GetFriendListInfo({NoOwner, [&] { isDone = true; }}));
    Wait(1);
    // An isEnd of 0 says that more pages follow. Until the last one, here marked 255, the callback
    // must not run and the list must not show a part of itself.
    EXPECT_FALSE(isDone);
    EXPECT_THAT(list(true, false), ElementsAre());

    servers.Push(page({person(6, 4, 1, false), person(1, 3), person(7, 3)}, 255));
    WaitFor("the list", [&] { return isDone; });
    // Persons 4 and 5 drop out by their statuses 1 and 9, and person 1, who is on both pages, is
    // listed once. ElementsAre compares the order too.
    EXPECT_THAT(list(true, false), ElementsAre(2, 7, 6, 1, 3));
    // Matching without social friends leaves 7 and 1: person 2 has tier 0, person 6 is offline and
    // person 3 is social.
    EXPECT_THAT(list(false, true), ElementsAre(7, 1));
}

TEST_F(LobbyRequestsTour, AProfileComesBehindTheBusyIndicatorWhichARefusalTakesDown) {
    const auto info = GameInfoControl::instance();
    const int64_t bot = standin::Bots(servers.casino()).front()->usn;
    EXPECT_EQ(Await<Ref<USER_PROFILE_INFO>>([&](auto done) { info->OpenFriendProfile(bot, done); })->m_usn,
              bot);

    Job::Make(info->GetMyProfileUserInfo());
    Wait(1);
    EXPECT_EQ(DB::Server().userProfileInfo.value()->m_usn, servers.playerUsn);

    DB::Window().useTypeOfProfile2.set_value(PROFILE_USERINFO_TYPE::LOBBY_LOGINED_USER);
    DB::Window().selectedUser.set_value(404);
    Job::Make(info->GetOtherProfileUserInfo(bot));
    // Checked with no wait after the job is made, so the indicator has to be up before a reply can
    // arrive.
    EXPECT_TRUE(IsShown("LoadingCircle"));
    WaitUntilGone("LoadingCircle");
    // The player's own profile, fetched above, is still the one held: the refused request has not
    // replaced it.
    EXPECT_EQ(DB::Server().userProfileInfo.value()->m_usn, servers.playerUsn);
    EXPECT_TRUE(MainScene::instance()->isTouchable());
}

TEST_F(LobbyRequestsTour, ASocialPictureReplacesTheBlankOnceItArrives) {
    const Handle<Node> blank = Node::Create("Blank");
    const Handle<Node> photo = Node::Create("Photo");
    const Handle<UxTexture> texture = photo->AddComponent<UxTexture>();
    CHARACTER_INFO looks;
    looks.m_byPhoto = 1;
    looks.m_szPlatformID = "1234";
    GameInfoControl::LoadCharacterImg(looks, 7, blank, photo, texture, "row");
    // Seen while the picture is still on its way: the blank holds its place, and the two change
    // over when it arrives.
    EXPECT_TRUE(blank->activeSelf() && !IsShown("Photo"));
    WaitUntilShown("Photo");
    EXPECT_TRUE(texture->mainTexture() && !blank->activeSelf());
}

TEST_F(LobbyRequestsTour, OnlyALinkThatArrivedIsShared) {
    const auto script = [&] { return servers.NextWeb("FriendInviteLink"); };
    // Four replies fail in different ways, the last being sound but for its empty link. The loop
    // makes one attempt more than there are scripts, so the fifth meets the usual reply. A script
    // added here needs a further attempt there.
    script().Refuse(0);
    script().SendRubbish();
    script().FailWithStatus(500);
    script().Edit({{"LinkUrl", ""}});
    int shared = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        GeneralShare::RequestSocialFriend({NoOwner, [&] { ++shared; }});
        Wait(1);
    }
    EXPECT_EQ(shared, 1);
    // Stops the test if nothing was shared, since the next check reads the first element.
    ASSERT_EQ(DesktopApps::Instance().shares.size(), 1u);
    EXPECT_EQ(DesktopApps::Instance().shares[0].text,
              Format("{0}\nhttps://www.viduvedizu.example/invite?hVal={1}&fusn={1}",
                     Utils::GetTableText(Localize::INVITE_SOCIAL_FRIEND), servers.playerUsn));
}

}  // namespace
