/*
 * Plays the lobby window by tapping, dragging and pressing back, while scripted servers supply
 * mail, jackpot hits and tournaments. Checks read three places: the texts and windows on screen,
 * the DB sections that the replies fill, and the requests the servers have counted. Those counts
 * start with the login, which asks for mail and the tournament by itself, so a script for the
 * login's request goes before LoginAs and one for a later request after it. Tests that open
 * several windows close each and wait for it to go before they tap the lobby again.
 */
#include "flow/shell/main_scene.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "model/db/packet.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/inbox.h"
#include "net/lobby/slots.h"
#include "platform/audio/played_sounds.h"
#include "platform/device/desktop/desktop_apps.h"
#include "platform/widgets/ux_label.h"
#include "standin/lobby/gem_rewards.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

namespace {

using LobbyWindowTour = SlotTour;

constexpr std::string_view kLobbyInbox = "WINDOW_Lobby/Bottom/InBox";
constexpr std::string_view kNewMail = "WINDOW_Lobby/Bottom/InBox/IcoNew";
constexpr std::string_view kHitNotice = "WINDOW_Lobby/.../Label_JackPot";
// Has to be longer than the inbox button waits for a lost reply. If the client's own limit grew
// past these 35 seconds, the second tap of the test that uses it would come too early.
constexpr double kLobbyReplyLimit = 35;

// Makes one mail for each number. A confirm time of 0 means unread, so {0, 5, 0} gives three mails
// of which two count as new.
CLLSGetInboxAck Mails(std::vector<int> confirmTimes) {
    CLLSGetInboxAck reply;
    for (const int time : confirmTimes) reply.m_MailList.emplace_back().m_tConfirmTime = time;
    return reply;
}

// The grade decides whether the lobby announces the hit: of the two used below, 5 is announced and
// 4 is not.
CLLSSlotHitJackPotBr Hit(uint8_t grade, std::string nickname) {
    CLLSSlotHitJackPotBr hit;
    hit.m_HitJackpotInfo.m_usn = 77;
    hit.m_HitJackpotInfo.m_byJackpotType = grade;
    hit.m_HitJackpotInfo.m_iJackpotMoney = "98765432101";
    hit.m_HitJackpotInfo.m_szNickName = std::move(nickname);
    return hit;
}

TEST_F(LobbyWindowTour, ThePlayerTapsThroughToAMachineAndBackTwice) {
    LoginAs(Veteran());
    Wait(3);
    Shot("lobby");
    for (int visit = 1; visit <= 2; ++visit) {
        // The login asks for mail once and each return to the lobby once more, so the count equals
        // the visit's number. A higher count would mean that a return asks twice. The music's
        // count follows the same rule.
        EXPECT_EQ(servers.Count<CLLSGetInboxReq>(), visit);
        EXPECT_EQ(PlayedSounds::Count("B_Lobby_Com_Main"), visit);
        EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
        Spin();
        WaitUntilIdle();
        LeaveMachine();

        WaitUntilShown("WINDOW_SLOTS");
        // The list is where the player left it, and the large buttons lie at its start.
        for (int drags = 0; drags < 10 && !CanTap("WINDOW_SLOTS/.../Favorite"); ++drags) {
            // Moves the list towards its start and lets it come to rest before looking again. The
            // limit of ten drags keeps a missing button from holding the test here for good.
            Drag("WINDOW_SLOTS/Backdrop", {400, 0});
            Wait(2);
        }
        Tap("WINDOW_SLOTS/.../Favorite");
        EXPECT_EQ(TextOf("WINDOW_Channel/.../LabelSlot"), "Treasure of Zeus");
        // Back closes one window at a time, first the channels and then the list, so the next
        // visit starts from the bare lobby.
        PressBack();
        WaitUntilGone("WINDOW_Channel");
        PressBack();
        WaitUntilGone("WINDOW_SLOTS");
    }
    // After two trips to a machine there is still a single listener. One left behind by each visit
    // would raise the number and handle every hit several times.
    EXPECT_EQ(DB::Packet().lobbyJackPotBr.onNotify.size(), 1);
}

TEST_F(LobbyWindowTour, TheInboxCountsUnreadMailAndReportsItsMarks) {
    servers.Next<CLLSGetInboxReq>().Answer(Mails({0, 5, 0}));
    LoginAs(Veteran());
    WaitUntilShown(kNewMail);
    EXPECT_EQ(DB::Account().newPostCount.value(), 2);

    // A refusal opens a box but leaves the earlier mail alone, so the list still holds the three
    // from the login.
    servers.Next<CLLSGetInboxReq>().Refuse<CLLSGetInboxAck>(1);
    Tap(kLobbyInbox);
    EXPECT_TRUE(BoxText().starts_with("Your mail could not"));
    Tap(kBoxRight);
    EXPECT_EQ(DB::Lobby().InboxMessage.count(), 3);

    const auto gui = GUIController::instance();
    servers.Next<CLLSGetInboxReq>().Delay(2);
    Tap(kLobbyInbox);
    Tap(kLobbyInbox);
    WaitUntilShown("WINDOW_InboxList");
    // Login, refused tap and delayed tap make three requests. The second of the two quick taps
    // adds none, because a reply is still awaited.
    EXPECT_EQ(servers.Count<CLLSGetInboxReq>(), 3);
    EXPECT_EQ(DB::Account().newPostCount.value(), 2);  // the house's welcome and a bot's gift

    DB::Lobby().inboxConfirmMessages.Add(4);
    DB::Lobby().inboxDeleteMessages.Add(9);
    gui->CloseWindow(WINDOW_KEY::inboxList);
    Wait(1);
    // The marks go out once the window closes, as one request for each kind: deletions first with
    // type 1, then confirmations with type 0.
    const auto reports = servers.Received<CLLSChangeStatusInboxReq>();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(std::pair(reports[0].nChangeStatusType, reports[0].m_MailIndexList),
              std::pair(1, std::vector{9}));
    EXPECT_EQ(std::pair(reports[1].nChangeStatusType, reports[1].m_MailIndexList),
              std::pair(0, std::vector{4}));
}

// An ask whose reply never comes leaves the button working once the usual time for a reply has passed.
TEST_F(LobbyWindowTour, TheInboxButtonAsksAgainWhenItsReplyIsLost) {
    LoginAs(Veteran());
    Wait(3);
    // Queued only after the login's own request for mail has had time to be answered. Otherwise
    // that request would use up the silence meant for the tap.
    servers.Next<CLLSGetInboxReq>().Ignore();
    Tap(kLobbyInbox);
    Wait(kLobbyReplyLimit);
    Tap(kLobbyInbox);
    WaitUntilShown("WINDOW_InboxList");
}

TEST_F(LobbyWindowTour, OnlyTopJackpotHitsAreAnnouncedAndLongOnesScroll) {
    LoginAs(Veteran());
    servers.Push(Hit(4, "Lesser"));
    Wait(5);
    EXPECT_EQ(TextOf(kHitNotice), "");
    // The lesser hit is not announced, yet the jackpot's own label is filled all the same.
    EXPECT_GT(TextOf("WINDOW_Lobby/Games/Jackpot/Label").size(), 6);

    // The nickname holds what looks like a markup tag, and has to come through as it was typed.
    servers.Push(Hit(5, "[b]Ann"));
    WaitFor("the hit", [&] { return TextOf(kHitNotice).find("[b]Ann") != std::string::npos; });
    EXPECT_EQ(TextOf("WINDOW_Lobby/.../Text_JackPot"), "·VORIN·");
    // In design pixels, the screen being two units high: the grade stands clear of the text it leads.
    const float gap = (AreaOf(kHitNotice).min.x - AreaOf("WINDOW_Lobby/.../Text_JackPot").max.x) * 720 / 2;
    // One unit is 360 design pixels, so 8 pixels are about 0.022 units. A negative gap would mean
    // that the two texts overlap.
    EXPECT_GE(gap, 8);
    Shot("lobby_jackpot_hit");

    const Handle<Node> notice = WaitUntilShown(kHitNotice);
    // The larger type makes the text too long for its place, which sets it scrolling. It is first
    // seen at -180 and has to be about 100 further left 3.5 seconds later.
    notice->GetComponent<UxLabel>()->set_fontSize(48);
    WaitFor("the long hit", [&] { return notice->localPosition().x == -180; });
    Wait(3.5);
    EXPECT_NEAR(notice->localPosition().x, -280, 3);
}

TEST_F(LobbyWindowTour, AnEndedTournamentIsAskedAfterOnceASecond) {
    CLLSGetSlotTournamentInfoAck ended;
    ended.m_byIndex = 1;
    ended.m_tEndTime = 1;
    // Every keeps giving this reply until BehaveAgain, where Next would do so once. The end time
    // of 1 is long past, so the clock stands at zero and the client goes on asking.
    servers.Every<CLLSGetSlotTournamentInfoReq>().Answer(ended);
    LoginAs(Veteran());
    // Taken after the login, whose own requests must not count. Five seconds may then bring four
    // to six, as the first and last can fall on either side of the wait.
    const int before = servers.Count<CLLSGetSlotTournamentInfoReq>();
    Wait(5);
    EXPECT_NEAR(servers.Count<CLLSGetSlotTournamentInfoReq>() - before, 5, 1);
    EXPECT_EQ(TextOf("Slot_Tournament/Time/Label"), "00:00:00");

    servers.BehaveAgain();
    WaitFor("the next tournament", [&] { return TextOf("Slot_Tournament/Time/Label") != "00:00:00"; }, 400);
}

TEST_F(LobbyWindowTour, TheDailyGemMarksItsButtonAndWaitsBehindIt) {
    LoginAs(Veteran().With<standin::DailyGem>([](auto& gem) {
        // Leaves today's gem unclaimed and puts it behind the blackjack button, so the mark has to
        // appear there.
        gem = {.claimedDay = 0, .place = static_cast<int>(WINDOW_GEM::window_lobby_blackjack_multi)};
    }));
    WaitUntilShown("WINDOW_Lobby/.../BlackJack/Gem/NoticeGem");
    Tap("WINDOW_Lobby/.../BlackJack");
    Wait(1.5);
    Shot("lobby_blackjack_channels");
    Tap("WINDOW_Channel/.../PopGem/Gem/Ico");
    WaitFor("the claim", [] { return !DB::Account().isDailyGemReward.value(); });
    Tap("WINDOW_Channel/.../BtnClose");
    WaitUntilGone("WINDOW_Lobby/.../NoticeGem");
}

TEST_F(LobbyWindowTour, EveryButtonLeavesTheLobbyUsable) {
    LoginAs(Veteran());
    Tap("WINDOW_Lobby/.../BtnFriends");
    Tap("WINDOW_Friends/Bg/BtnClose");
    WaitUntilGone("WINDOW_Friends");
    Tap("WINDOW_Lobby/.../BtnSearch");
    Tap("WINDOW_Search/Bg/BtnClose");
    WaitUntilGone("WINDOW_Search");
    Tap("WINDOW_Lobby/.../Guild");
    WaitUntilShown("WINDOW_JoinClan");
    // Lets the clan window finish loading before back is pressed.
    WaitUntilGone("LoadingCircle");
    PressBack();
    WaitUntilGone("WINDOW_JoinClan");
    Tap("WINDOW_Lobby/.../HotSale");
    WaitUntilShown("WINDOW_Buy/Bg/HotSale");
    Tap("WINDOW_Buy/.../BtnClose");
    WaitUntilGone("WINDOW_Buy");
    Tap("WINDOW_Lobby/.../Support");
    // Support opens no window of the game; it hands a mail to the desktop, which keeps it for this
    // check.
    EXPECT_EQ(DesktopApps::Instance().mails.size(), 1);
    Tap("WINDOW_Lobby/Bottom/Quest");
    WaitUntilShown("WINDOW_Quest");
    PressBack();
    WaitUntilGone("WINDOW_Quest");

    PressBack();
    WaitUntilShown(kBox);
    Tap(kBoxLeft);
    WaitFor("touch", [] { return MainScene::instance()->isTouchable(); });
}

// The lobby connection has been closed on purpose, as a logout closes it, but nothing has taken the player
// back to the login: the first request the lobby cannot send says that the connection is lost, and offers the
// way back.
TEST_F(LobbyWindowTour, ARequestWithoutAConnectionOffersTheReload) {
    LoginAs(Veteran());
    Wait(1);
    LobbyServer::instance()->Disconnect(true);
    Wait(1);
    // The closed connection alone must not raise a box, or the one awaited below would prove
    // nothing about the request.
    ASSERT_FALSE(IsShown(kBox));
    Tap("WINDOW_Lobby/.../BtnFriends");
    WaitUntilShown(kBox);
    EXPECT_TRUE(BoxText().starts_with("The connection to the server was lost")) << BoxText();
    Tap(kBoxRight);
    WaitForLoginButtons();
}

}  // namespace
