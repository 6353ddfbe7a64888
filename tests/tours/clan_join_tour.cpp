#include "clan/join/window_clan_join.h"
#include "clan/join/window_guild_search.h"
#include "framework/jobs/job.h"
#include "model/db/packet.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/clan.h"
#include "net/lobby/clan_members.h"
#include "net/lobby/session.h"
#include "net/records/clan_codes.h"
#include "standin/clan/clans.h"
#include "standin/clan/talk.h"
#include "support/clan_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kClanJoinJoin = "WINDOW_JoinClan";
constexpr std::string_view kInput = "WINDOW_JoinClan/Top/Search";
constexpr std::string_view kSearch = "WINDOW_JoinClan/Top/Search/BtnSearch";
constexpr std::string_view kRequests = "WINDOW_JoinClan/Top/BtnInviteRequest";
constexpr std::string_view kFilters = "WINDOW_JoinClan/Top/BtnSearchCondition";
// These two are std::string, unlike the paths above, because the tests append child paths with +,
// which a string_view does not offer for a literal.
const std::string kRequestWindow = "WINDOW_InviteRequest";
const std::string kFilterWindow = "WINDOW_SearchCondition";
// Royal Flush has index 7, which can be joined at once, and Night Owls index 8, which has to be
// asked. High Rollers, index 9, is written out where it is needed.
constexpr int kClanJoinOpenClan = 7;
constexpr int kInviteOnlyClan = 8;

class ClanJoinTour : public ClanTour {
protected:
    // Opening sends a search of its own, so the wait for idle lets the reply fill the rows before
    // a test reads or taps them. The player must be logged in by then.
    void OpenClans() {
        Tap(kClanButton);
        WaitUntilShown(kClanJoinJoin);
        WaitUntilIdle();
    }

    // Probes the children named 1 to 7 and adds each true as one, so three clans give
    // 1+1+1+0+0+0+0 = 3. It can never report more than seven.
    int ShownRows() {
        int shown = 0;
        for (int row = 1; row <= 7; ++row) shown += IsShown(Format("WINDOW_JoinClan/Scroll View/{0}", row));
        return shown;
    }

    // The server's side of the membership, where 0 stands for no clan. The client's copy in
    // DB::Packet is compared separately, since the two change at different moments when a reply is
    // late.
    int ServersClan() { return servers.player().State<standin::ClanMembership>().clan; }

    // The half second after the tap keeps the next step from reading or tapping the box that was
    // just dismissed.
    void Ok() {
        Tap(kBoxRight);
        Wait(0.5);
    }
};

TEST_F(ClanJoinTour, ASearchFindsClansAndAnInviteOnlyOneIsAskedThenAnOpenOneJoined) {
    LoginAs(Veteran());
    OpenClans();
    const auto opened = servers.Received<CLLSGuildSearchReq>();
    // An ASSERT, because the lines below index the first element, which would be undefined
    // behaviour on an empty result.
    ASSERT_EQ(opened.size(), 1u);
    // What a search carries before any filter is chosen. The filter test further down gets type 1,
    // invite 2 and a false member flag instead.
    EXPECT_EQ(opened[0].m_bySearchType, 0);
    EXPECT_EQ(opened[0].m_nGuildRank, 1);
    EXPECT_EQ(opened[0].m_byIsInvite, 1);
    EXPECT_TRUE(opened[0].m_isMaxMember);
    EXPECT_EQ(ShownRows(), 3);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(TextOf(RowOf("Royal Flush") + "/Members/Label"), "4/100");
    EXPECT_EQ(TextOf(RowOf("Royal Flush") + "/Trophy/Label"), "1,200");
    EXPECT_EQ(TextOf(RowOf("Royal Flush") + "/BtnJoin/Label"), "Join");
    EXPECT_EQ(TextOf(RowOf("Night Owls") + "/BtnJoin/Label"), "Request");
    Shot("clan_join");

    // A name finds what contains it, whatever the case; a name that finds nothing keeps the list.
    Tap(kInput);
    Type("owl");
    Tap(kSearch);
    WaitUntilIdle();
    EXPECT_EQ(servers.Received<CLLSGuildSearchReq>().back().m_wszSearchName, "owl");
    EXPECT_EQ(ShownRows(), 1);
    Tap(kInput);
    // One press for each letter of "owl", which is still in the field after its search; otherwise
    // the next text would be added behind it.
    for (int i = 0; i < 3; ++i) PressKey(Key::Backspace);
    // This is 27 characters long, and the field keeps the first 20, so the text sent ends in the
    // "a" of "and".
    Type("nobody here at all and more");
    // Typing alone sends nothing: the two searches so far are the one on opening and the one for
    // "owl".
    EXPECT_EQ(servers.Received<CLLSGuildSearchReq>().size(), 2u);
    Tap(kSearch);
    WaitFor("the note", [&] { return BoxText() == "No clan goes by that name."; });
    // The field holds no more than a clan name can.
    EXPECT_EQ(servers.Received<CLLSGuildSearchReq>().back().m_wszSearchName, "nobody here at all a");
    Ok();
    EXPECT_EQ(ShownRows(), 1);

    Tap(RowOf("Night Owls") + "/BtnJoin");
    WaitFor("the request",
            [&] { return BoxText() == "Your request is on its way. The clan's leaders will decide."; });
    Ok();
    // A disabled button shows its text under DS, so the label is read from there and not from
    // BtnJoin/Label.
    EXPECT_EQ(TextOf(RowOf("Night Owls") + "/BtnJoin/DS/Label"), "Pending");
    EXPECT_FALSE(CanTap(RowOf("Night Owls") + "/BtnJoin"));
    // Asking is not joining: the server still has the player in no clan.
    EXPECT_EQ(ServersClan(), 0);
    Shot("clan_join_pending");

    // An empty field brings back the first list, with the server's own record of the request.
    Tap(kInput);
    // Twenty presses empty the field exactly, as it held the 20 characters that were kept.
    for (int i = 0; i < 20; ++i) PressKey(Key::Backspace);
    Tap(kSearch);
    WaitUntilIdle();
    EXPECT_EQ(ShownRows(), 3);
    EXPECT_EQ(TextOf(RowOf("Night Owls") + "/BtnJoin/DS/Label"), "Pending");

    Tap(RowOf("Royal Flush") + "/BtnJoin");
    WaitUntilGone(kClanJoinJoin);
    EXPECT_EQ(ServersClan(), kClanJoinOpenClan);
    // The client keeps its own clan index in the stored login reply, which has to follow the join
    // without a new login.
    EXPECT_EQ(DB::Packet().cllsLoginAck.value()->m_nGuildIndex, kClanJoinOpenClan);
}

TEST_F(ClanJoinTour, NoReplyAndRefusalsLeaveTheListAndTheWindowClosable) {
    LoginAs(Veteran());
    OpenClans();
    // Set before the tap, since it applies to the next join request only; the joins in the loop
    // below are scripted one by one.
    servers.Next<CLLSGuildJoinReq>().Ignore();
    Tap(RowOf("Royal Flush") + "/BtnJoin");
    // With no reply the client ends its wait by itself. The late-join tests find it has given up
    // after 31 seconds, so 40 leaves some room.
    WaitUntilGone(kLoading, 40);
    EXPECT_EQ(ServersClan(), 0);
    EXPECT_TRUE(IsShown(kClanJoinJoin));

    using Result = CLLSGuildJoinAck::ResultType;
    // Each result has its own sentence, except the last, where the box falls back to the result's
    // name.
    const std::pair<Result, std::string_view> refusals[] = {
        {Result::RET_LEVEL_NOT_ENOUGH, "Your level is too low for this clan."},
        {Result::RET_MEMBER_OVERFLOW, "This clan has no room for another member."},
        {Result::RET_INVITE_OVERFLOW, "You have sent as many join requests as you can."},
        {Result::RET_INVITE_REJECT_USER,
         "This clan has turned down your request, so you cannot ask to join it again."},
        {Result::RET_INVALID, "Clan Join Error : RET_INVALID"},
    };
    for (const auto& [result, text] : refusals) {
        servers.Next<CLLSGuildJoinReq>().Refuse<CLLSGuildJoinAck>(result);
        Tap(RowOf("Royal Flush") + "/BtnJoin");
        WaitFor("the refusal", [&] { return BoxText() == text; });
        Ok();
        // The button must be back at "Join" after each refusal, as the next round taps the same
        // row without a new search.
        EXPECT_EQ(TextOf(RowOf("Royal Flush") + "/BtnJoin/Label"), "Join");
    }

    // An unanswered search must leave the three rows as they were and the back key working.
    servers.Next<CLLSGuildSearchReq>().Ignore();
    Tap(kSearch);
    WaitUntilGone(kLoading, 40);
    EXPECT_EQ(ShownRows(), 3);
    PressBack();
    WaitUntilGone(kClanJoinJoin);
    EXPECT_EQ(ServersClan(), 0);
}

// A join that the server answers after the list gave up on it makes the player a member all the same: the
// list gives way to the clan's home, where it stayed up as if the player belonged to no clan.
TEST_F(ClanJoinTour, AJoinAnsweredAfterTheListGaveUpLeadsToTheClanHome) {
    LoginAs(Veteran());
    OpenClans();
    // The reply arrives 40 seconds after the request, which is later than the list waits for it.
    servers.Next<CLLSGuildJoinReq>().Lag(40);
    Tap(RowOf("Royal Flush") + "/BtnJoin");
    // At 31 seconds the list has given up, but the reply is still about 9 seconds away, so the
    // client's index is still 0. The wait of 15 seconds below covers the rest.
    Wait(31);
    EXPECT_TRUE(IsShown(kClanJoinJoin));
    EXPECT_EQ(DB::Packet().cllsLoginAck.value()->m_nGuildIndex, 0);
    WaitUntilGone(kClanJoinJoin, 15);
    WaitUntilShown(kHome);
    ExpectBox("Welcome to Royal Flush! Play, donate and collect bonuses together with your clan.");
    Ok();
    EXPECT_EQ(ServersClan(), kClanJoinOpenClan);
    EXPECT_EQ(DB::Packet().cllsLoginAck.value()->m_nGuildIndex, kClanJoinOpenClan);
}

// Asked again, of another clan, while the first join is still on its way: the first makes the player a member
// and the second's refusal, which that caused, is not told, where "Clan Join Error : RET_INVALID" was shown
// over the list of a player who now belonged to a clan.
TEST_F(ClanJoinTour, ASecondJoinAskedWhileALateOneIsOnItsWayLeavesTheMembershipShown) {
    LoginAs(Veteran());
    OpenClans();
    servers.Next<CLLSGuildJoinReq>().Lag(40);
    Tap(RowOf("Royal Flush") + "/BtnJoin");
    Wait(31);
    // The second row can be tapped only once the abandoned join has given touch back.
    WaitUntilIdle();
    Tap(RowOf("High Rollers") + "/BtnJoin");
    WaitUntilGone(kClanJoinJoin, 15);
    WaitUntilShown(kHome);
    ExpectBox("Welcome to Royal Flush! Play, donate and collect bonuses together with your clan.");
    Ok();
    // The second join's refusal would come up here, after the welcome has been dismissed.
    EXPECT_FALSE(IsShown(kBox));
    EXPECT_EQ(ServersClan(), kClanJoinOpenClan);
    EXPECT_EQ(DB::Packet().cllsLoginAck.value()->m_nGuildIndex, kClanJoinOpenClan);
}

TEST_F(ClanJoinTour, ARequestIsWithdrawnAndARefusalPutAway) {
    // The refusal is put on the server before login, so the first search already brings Night Owls
    // as a clan that turned the player down.
    LoginAs(Veteran().With<standin::ClanRequests>([](auto& asked) { asked.refused = {kInviteOnlyClan}; }));
    // High Rollers does not take requests by default: the filter test finds only Night Owls that
    // way. The type has to change before the window opens, because the rows come from that search.
    standin::FounderOf(servers.casino(), 9)->State<standin::FoundedClan>().joinType = 2;
    OpenClans();
    // Until the player has seen the refusal, that clan cannot be asked again.
    EXPECT_FALSE(CanTap(RowOf("Night Owls") + "/BtnJoin"));
    // Two states disable the button, and the label tells them apart: "Request" after an unseen
    // refusal, "Pending" while a request waits.
    EXPECT_EQ(TextOf(RowOf("Night Owls") + "/BtnJoin/DS/Label"), "Request");
    Tap(RowOf("High Rollers") + "/BtnJoin");
    WaitFor("the request", [&] { return !BoxText().empty(); });
    Ok();

    Tap(kRequests);
    WaitUntilShown(kRequestWindow);
    EXPECT_EQ(TextOf(kRequestWindow + "/Bg/Scroll View/1/Label"),
              "Your request to join High Rollers is waiting for an answer.");
    // Waiting requests stand above refusals. A waiting row offers only Cancel and a refused one
    // only Confirm.
    EXPECT_FALSE(IsShown(kRequestWindow + "/Bg/Scroll View/1/BtnConfirm"));
    EXPECT_EQ(TextOf(kRequestWindow + "/Bg/Scroll View/2/Label"), "Night Owls has turned down your request.");
    EXPECT_FALSE(IsShown(kRequestWindow + "/Bg/Scroll View/2/BtnCancel"));
    EXPECT_FALSE(IsShown(kRequestWindow + "/Bg/Label_none"));
    Wait(0.5);
    Shot("clan_requests");

    Tap(kRequestWindow + "/Bg/Scroll View/1/BtnCancel");
    // The server's record can change before the reply has reached the screen, hence the further
    // half second before the rows are read.
    WaitFor("the withdrawal", [&] { return servers.player().State<standin::ClanRequests>().clans.empty(); });
    Wait(0.5);
    // The same request serves both buttons: 1 withdraws a request, 0 below acknowledges a refusal.
    EXPECT_EQ(servers.Received<CLLSGuildUserInviteSelectReq>().back().m_bySelect, 1);
    // The rows close up: Night Owls moves from row 2 to row 1, so the next tap goes to row 1.
    EXPECT_EQ(TextOf(kRequestWindow + "/Bg/Scroll View/1/Label"), "Night Owls has turned down your request.");
    EXPECT_FALSE(IsShown(kRequestWindow + "/Bg/Scroll View/2"));
    Tap(kRequestWindow + "/Bg/Scroll View/1/BtnConfirm");
    WaitFor("the acknowledgement",
            [&] { return servers.player().State<standin::ClanRequests>().refused.empty(); });
    Wait(0.5);
    EXPECT_EQ(servers.Received<CLLSGuildUserInviteSelectReq>().back().m_bySelect, 0);
    EXPECT_FALSE(IsShown(kRequestWindow + "/Bg/Scroll View/1"));
    Tap(kRequestWindow + "/Bg/BtnClose");
    WaitUntilGone(kRequestWindow);
    // Both may be asked again.
    EXPECT_EQ(TextOf(RowOf("High Rollers") + "/BtnJoin/Label"), "Request");
    EXPECT_TRUE(CanTap(RowOf("High Rollers") + "/BtnJoin"));

    Tap(kRequests);
    WaitUntilShown(kRequestWindow);
    EXPECT_TRUE(IsShown(kRequestWindow + "/Bg/Label_none"));
    PressBack();
    WaitUntilGone(kRequestWindow);
    EXPECT_TRUE(IsShown(kClanJoinJoin));
}

// Accepted while the list of the player's requests is open: the clan home comes, and the list goes with the
// search, where it stayed over the lobby offering to withdraw the request the clan had just granted.
TEST_F(ClanJoinTour, AnAcceptanceTakesTheRequestListAlongWithTheSearch) {
    constexpr int kHighRollers = 9;
    LoginAs(Veteran());
    standin::FounderOf(servers.casino(), kHighRollers)->State<standin::FoundedClan>().joinType = 2;
    OpenClans();
    Tap(RowOf("High Rollers") + "/BtnJoin");
    WaitFor("the request", [&] { return !BoxText().empty(); });
    Ok();
    Tap(kRequests);
    WaitUntilShown(kRequestWindow);

    servers.player().State<standin::ClanRequests>().clans.clear();
    servers.player().State<standin::ClanMembership>().clan = kHighRollers;
    CLLSGuildIdUpdateAck accepted;
    accepted.m_PGuildInfo.m_nGuildIndex = kHighRollers;
    accepted.m_UpdateType = static_cast<uint8_t>(GuildUpdateType::UT_GUILD_JOIN);
    servers.Push(accepted);
    WaitUntilShown(kHome);
    WaitUntilIdle();
    EXPECT_FALSE(IsShown(kRequestWindow));
    EXPECT_FALSE(IsShown(kClanJoinJoin));
    EXPECT_EQ(DB::Packet().cllsLoginAck.value()->m_nGuildIndex, kHighRollers);
}

TEST_F(ClanJoinTour, FiltersFindClansByWhoMayJoin) {
    LoginAs(Veteran());
    OpenClans();
    Tap(kFilters);
    WaitUntilShown(kFilterWindow);
    EXPECT_EQ(TextOf(kFilterWindow + "/Bg/Type/Label"), "Anyone");
    EXPECT_EQ(TextOf(kFilterWindow + "/Bg/Level/Label"), "Classic I");
    // A step left of the first rank stays there, unlike in the four-filter window, whose values go
    // round.
    Tap(kFilterWindow + "/Bg/Level/BtnLeft");
    EXPECT_EQ(TextOf(kFilterWindow + "/Bg/Level/Label"), "Classic I");
    for (int i = 0; i < 3; ++i) Tap(kFilterWindow + "/Bg/Type/BtnRight");
    EXPECT_EQ(TextOf(kFilterWindow + "/Bg/Type/Label"), "By request");
    Shot("clan_filters");
    Tap(kFilterWindow + "/Bg/BgBtn/BtnSearch");
    WaitUntilGone(kFilterWindow);
    WaitUntilIdle();
    // The latest search is the filtered one; the one sent on opening comes before it.
    const auto searched = servers.Received<CLLSGuildSearchReq>().back();
    EXPECT_EQ(searched.m_bySearchType, 1);
    EXPECT_EQ(searched.m_nGuildRank, 1);
    EXPECT_EQ(searched.m_byIsInvite, 2);
    EXPECT_FALSE(searched.m_isMaxMember);
    EXPECT_EQ(ShownRows(), 1);
    EXPECT_EQ(TextOf("WINDOW_JoinClan/Scroll View/1/Label_Clan"), "Night Owls");

    // No match empties the list without a word.
    Tap(kFilters);
    Tap(kFilterWindow + "/Bg/Level/BtnRight");
    Tap(kFilterWindow + "/Bg/BgBtn/BtnSearch");
    WaitUntilIdle();
    // A filter with no match clears the rows, while a name with no match kept them and showed a
    // note.
    EXPECT_EQ(ShownRows(), 0);
    EXPECT_FALSE(IsShown("Canvas/.../MessageBox"));
}

// The client would not offer it, but the server must not take it either.
TEST_F(ClanJoinTour, AMemberCannotJoinAnotherClanEvenByADirectRequest) {
    LoginAs(Veteran().With<standin::ClanMembership>(
        [](auto& membership) { membership.clan = kClanJoinOpenClan; }));
    Wait(1);
    // The routine fills this reply in, and the test holds on to it to read the result once the job
    // has ended.
    const auto reply = New<CLLSGuildJoinAck>();
    const Ref<Job> sending =
        Job::Make(LobbyServerUtil::Send_Routine(New<CLLSGuildJoinReq>(kInviteOnlyClan), reply));
    WaitFor("the reply", [&] { return !sending->isRunning(); });
    // Tells a real refusal from a request that merely ran out of time.
    EXPECT_TRUE(reply->answered());
    EXPECT_EQ(reply->m_Result, CLLSGuildJoinAck::ResultType::RET_INVALID);
    EXPECT_EQ(ServersClan(), kClanJoinOpenClan);
    // Night Owls takes requests, so the refused join must not have been recorded as one either.
    EXPECT_TRUE(servers.player().State<standin::ClanRequests>().clans.empty());
}

// Nothing in the game opens the four-filter window: this opens it. Its steppers go round, and its search
// hands the four values on and leaves it open.
TEST_F(ClanJoinTour, TheFilterStepperWindowGoesRoundItsValues) {
    LoginAs(Veteran());
    const auto window = GUIController::instance()->RegistWindow<WINDOW_GuildSearch>(
        "ui/windows/window_clan", "WINDOW_GuildSearch", WINDOW_KEY::guild_search);
    // Shared and captured by value, so the list stays valid for as long as the window holds the
    // callback, even after the test's own reference has gone.
    const auto filters = New<std::vector<WINDOW_GuildSearch::Filters>>();
    window->SetSearchData({NoOwner, [filters](WINDOW_GuildSearch::Filters f) { filters->push_back(f); }});
    GUIController::instance()->OpenWindow(WINDOW_KEY::guild_search);
    const std::string bg = "WINDOW_GuildSearch/Bg/";
    WaitUntilShown(bg + "BgBtn/BtnSearch");
    EXPECT_EQ(TextOf(bg + "Title"), "Search Filters");
    EXPECT_EQ(TextOf(bg + "Member/Label_Member"), "Members");

    // The order matters, as each step starts from the label the previous one left. Members go 1,
    // 5, 10, 5, 1, then left past the start to 100, and right again to 1.
    const struct {
        std::string_view option;
        std::string_view button;
        std::string_view shows;
    } steps[] = {
        {"Level", "BtnLeft", "Level 20"}, {"Level", "BtnRight", "Level 1"}, {"Level", "BtnRight", "Level 2"},
        {"Rank", "BtnLeft", "VORIN"},     {"Rank", "BtnRight", "CLASSIC"},  {"Rank", "BtnRight", "JADE"},
        {"Member", "BtnRight", "5"},      {"Member", "BtnRight", "10"},     {"Member", "BtnLeft", "5"},
        {"Member", "BtnLeft", "1"},       {"Member", "BtnLeft", "100"},     {"Member", "BtnRight", "1"},
        {"Type", "BtnRight", "Anyone"},   {"Type", "BtnLeft", "Any clan"},  {"Type", "BtnLeft", "By request"},
    };
    EXPECT_EQ(TextOf(bg + "Level/Label"), "Level 1");
    EXPECT_EQ(TextOf(bg + "Type/Label"), "Any clan");
    for (const auto& step : steps) {
        Tap(Format("{0}{1}/{2}", bg, step.option, step.button));
        EXPECT_EQ(TextOf(Format("{0}{1}/Label", bg, step.option)), step.shows)
            << step.option << " " << step.button;
    }
    Wait(0.5);
    Shot("clan_filters");
    Tap(bg + "BgBtn/BtnSearch");
    ASSERT_EQ(filters->size(), 1u);
    // The values the steps end on: Level 2, JADE, 1 member and "By request".
    EXPECT_EQ(filters->front(), (WINDOW_GuildSearch::Filters{2, 1, 1, 2}));
    EXPECT_TRUE(IsShown("WINDOW_GuildSearch"));
    PressBack();
    WaitUntilGone("WINDOW_GuildSearch");
}

}  // namespace
