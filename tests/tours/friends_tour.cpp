#include <algorithm>

#include "flow/info/game_info_control.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "model/define/social_enums.h"
#include "net/lobby/account.h"
#include "net/lobby/buddies.h"
#include "net/lobby/friends.h"
#include "net/records/friend_records.h"
#include "platform/widgets/ux_panel.h"
#include "social/friends/window_friends.h"
#include "standin/account/bots.h"
#include "standin/account/presence.h"
#include "standin/account/profile.h"
#include "standin/rooms/lively_bots.h"
#include "standin/social/comings.h"
#include "standin/social/friend_graph.h"
#include "standin/social/mail.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"

namespace {

using standin::Currency;

constexpr std::string_view kFriendsButton = "WINDOW_Lobby/LeftMine/BtnFriends";
constexpr std::string_view kFriends = "WINDOW_Friends";
constexpr std::string_view kFriendsClose = "WINDOW_Friends/Bg/BtnClose";
constexpr std::string_view kGameTab = "WINDOW_Friends/Bg/Left/BtnFriends";
constexpr std::string_view kSentTab = "WINDOW_Friends/Bg/Left/BtnSent";
constexpr std::string_view kReceivedTab = "WINDOW_Friends/Bg/Left/BtnReceived";
constexpr std::string_view kFriendsBlank = "WINDOW_Friends/Bg/Label_Blank";
constexpr std::string_view kFriendsLoading = "LoadingCircle";
constexpr int kFriendsFriend = 3;
constexpr int kFriendsStars = 6;

// Bots at even places in the house's list say yes to a request, the others no.
class FriendsTour : public SlotTour {
protected:
    // A friend of the fifth bot, whom the sixth has asked to be one.
    static Player Befriended() {
        return Veteran().Then([](standin::Account& account) {
            const auto bots = standin::Bots(account.casino);
            standin::Relate(account, *bots.at(4), kFriendsFriend);
            standin::Relate(account, *bots.at(5), 2);
        });
    }

    standin::Account& Bot(int place) { return *standin::Bots(servers.casino()).at(place); }
    std::string NameOf(int place) { return Bot(place).State<standin::Profile>().nickname; }
    int ServersStatus(int place) { return standin::StatusOf(servers.player(), Bot(place).usn); }

    FRIEND_STATUS ShownStatus(int place) {
        const auto& friends = DB::Account().myfriendInfo;
        const int64_t usn = Bot(place).usn;
        return friends.ContainsKey(usn) ? FRIEND_STATUS{friends[usn]->m_byStatus} : FRIEND_STATUS::NONE;
    }

    void OpenFriends() {
        Tap(kFriendsButton);
        WaitUntilShown(kFriends);
        WaitUntilIdle();
    }

    void WaitUntilIdle() {
        WaitFor("the friends' list", [] { return !IsShown(kFriendsLoading); });
        Wait(0.5);
    }

    // The row of the list shown that has this name.
    std::string RowOf(std::string_view panel, std::string_view nameLabel, const std::string& name) {
        for (int row = 1; row <= 6; ++row) {
            const std::string path = Format("WINDOW_Friends/Bg/{0}/ScrollView/Player{1}", panel, row);
            if (IsShown(path) && TextOf(path + "/" + std::string(nameLabel)) == name) return path;
        }
        ADD_FAILURE() << "No row shows " << name;
        return "WINDOW_Friends/no such row";
    }

    std::string FriendRow(int place) { return RowOf("GameFriends", "Label_Name", NameOf(place)); }
    bool IsShownAmongFriends(int place) {
        for (int row = 1; row <= 6; ++row) {
            const std::string path = Format("WINDOW_Friends/Bg/GameFriends/ScrollView/Player{0}", row);
            if (IsShown(path) && TextOf(path + "/Label_Name") == NameOf(place)) return true;
        }
        return false;
    }
    std::string RequestRow(int place) { return RowOf("Requests", "Label", NameOf(place)); }

    void Ok() {
        Tap(kBoxRight);
        Wait(0.5);
    }
};

TEST_F(FriendsTour, AFriendIsAddedAndAGiftMailedAndReceived) {
    LoginAs(Befriended());
    OpenFriends();
    WaitFor("the list", [&] { return IsShown(FriendRow(4)); });
    Shot("friends_game");
    // With no star friend there is nobody to gift: the button says so under its cover.
    EXPECT_TRUE(IsShown("WINDOW_Friends/Bg/GameFriends/BtnGiftAll/DS"));
    EXPECT_EQ(TextOf("WINDOW_Friends/Bg/GameFriends/BtnGiftAll/DS/Label"), "Gift All");

    Tap(kReceivedTab);
    Wait(0.5);
    Shot("friends_received");
    Tap(RequestRow(5) + "/BtnAccept");
    WaitFor("the acceptance", [&] { return ShownStatus(5) == FRIEND_STATUS::FRIEND; });
    EXPECT_EQ(ServersStatus(5), kFriendsFriend);
    EXPECT_EQ(TextOf(kFriendsBlank), "No requests.");

    Tap(kGameTab);
    Wait(0.5);
    Tap(FriendRow(4) + "/BtnConnect");
    WaitFor("the request", [&] { return ShownStatus(4) == FRIEND_STATUS::SENT_STARFRIEND; });
    EXPECT_TRUE(IsShown(FriendRow(4) + "/Request"));
    // The bot thinks it over, says yes, and the list is fetched again.
    WaitFor("the bot's answer", [&] { return ShownStatus(4) == FRIEND_STATUS::STARFRIEND; }, 20);
    Wait(1);
    EXPECT_EQ(ServersStatus(4), kFriendsStars);
    EXPECT_TRUE(IsShown(FriendRow(4) + "/BgIMG/Star"));
    Shot("friends_star");

    Tap(FriendRow(4) + "/BtnGift");
    WaitFor("the note", [&] { return BoxText().find(NameOf(4)) != std::string::npos; });
    Ok();
    EXPECT_TRUE(IsShown(FriendRow(4) + "/BtnGift/DS"));
    EXPECT_EQ(TextOf(FriendRow(4) + "/BtnGift/DS/Label"), "Gift");
    Tap(FriendRow(4) + "/BtnGift");
    EXPECT_EQ(servers.Count<CLLSStarFriendGiftReq>(), 1);
    Tap(kFriendsClose);
    WaitUntilGone(kFriends);

    // The bot has mailed chips back.
    const BigInteger chips = servers.Balance(Currency::Chips);
    Tap("WINDOW_Lobby/Bottom/InBox");
    WaitUntilShown("WINDOW_InboxList");
    Wait(0.5);
    const int thanks = DB::Lobby().InboxMessage.count();
    EXPECT_EQ(DB::Lobby().InboxMessage[thanks - 1]->m_szSenderNickName, NameOf(4));
    Tap(Format("WINDOW_InboxList/Bg/Scroll View/Object{0}", thanks));
    WaitUntilShown("WINDOW_InboxMail");
    Tap("WINDOW_InboxMail/Bg/BtnReceive");
    WaitFor("the chips' note", [&] { return BoxText().find("chips") != std::string::npos; });
    Ok();
    EXPECT_EQ(servers.Balance(Currency::Chips), chips + 1'000'000);
    EXPECT_EQ(DB::Account().balance.value(), servers.Balance(Currency::Chips));
}

TEST_F(FriendsTour, ASentRequestShowsUnderSentAndIsCancelled) {
    LoginAs(Befriended().Then([](standin::Account& account) {
        standin::Relate(account, *standin::Bots(account.casino).at(6), 1);
    }));
    OpenFriends();
    Tap(kSentTab);
    Wait(0.5);
    Shot("friends_sent");
    EXPECT_EQ(TextOf("WINDOW_Friends/Bg/Left/BtnSent/Label_Num"), "1");
    Tap(RequestRow(6) + "/BtnCancel");
    WaitFor("the cancel", [&] { return ShownStatus(6) == FRIEND_STATUS::NONE; });
    EXPECT_EQ(ServersStatus(6), 0);
    EXPECT_EQ(TextOf(kFriendsBlank), "No requests.");
    EXPECT_FALSE(IsShown("WINDOW_Friends/Bg/Left/BtnSent/Label_Num"));

    // A bot may say no: the star-friend request to the sixth leaves a friend.
    Tap(kReceivedTab);
    Tap(RequestRow(5) + "/BtnAccept");
    WaitFor("the acceptance", [&] { return ShownStatus(5) == FRIEND_STATUS::FRIEND; });
    Tap(kGameTab);
    Wait(0.5);
    Tap(FriendRow(5) + "/BtnConnect");
    WaitFor("the request", [&] { return ShownStatus(5) == FRIEND_STATUS::SENT_STARFRIEND; });
    WaitFor("the bot's answer", [&] { return ShownStatus(5) == FRIEND_STATUS::FRIEND; }, 20);
    EXPECT_EQ(ServersStatus(5), kFriendsFriend);
    Tap(kFriendsClose);
    WaitUntilGone(kFriends);

    // The search lists the players in the lobby; a cell asks for that player's profile.
    Tap("WINDOW_Lobby/LeftMine/BtnSearch");
    WaitUntilShown("WINDOW_Search/Bg/Scroll View/Player_1/BgIMG");
    Wait(1);
    Shot("friends_search");
    EXPECT_NE(TextOf("WINDOW_Search/Bg/Scroll View/Player_1/Panel/Label"), DB::Account().nickname.value());
    Tap("WINDOW_Search/Bg/Scroll View/Player_1/Bg");
    WaitFor("the profile",
            [&] { return servers.Count<CLLSGetUserInfoReq>() > 0 && !IsShown(kFriendsLoading); });
    Tap("WINDOW_Profile/Bg/BtnClose");
    WaitUntilGone("WINDOW_Profile");
    Tap("WINDOW_Search/Bg/BtnClose");
    WaitUntilGone("WINDOW_Search");
    EXPECT_EQ(DB::Lobby().lobbyActiveUser.count(), 0);
}

// The house's bots go out now and then: a friend who is out shows when they were last seen, and the open list
// follows them out and in.
TEST_F(FriendsTour, FriendsWhoGoOutShowWhenTheyWereLastSeen) {
    // Long enough for the steps before it, and far shorter than the house's own.
    constexpr double kTurn = 40;
    standin::SetComingsTurn(servers.casino(), kTurn);
    standin::WakeBots(servers.casino());
    LoginAs(Befriended().Then([](standin::Account& account) {
        const auto bots = standin::Bots(account.casino);
        standin::Relate(account, *bots.at(0), kFriendsStars);
        standin::GoOut(*bots.at(4), account.casino.now() - 3 * 86'400 - 60);
    }));
    OpenFriends();
    EXPECT_FALSE(IsShown(FriendRow(4) + "/Label_Online"));
    EXPECT_EQ(TextOf(FriendRow(4) + "/Label_Last"), "Seen 3D");
    EXPECT_TRUE(IsShown(FriendRow(0) + "/Label_Online"));

    standin::ComeIn(Bot(4));
    WaitFor("the friend back in", [&] { return IsShown(FriendRow(4) + "/Label_Online"); });
    EXPECT_FALSE(IsShown(FriendRow(4) + "/Label_Last"));

    // The first of the house's bots is the first to go out.
    WaitFor("the star friend out", [&] { return IsShown(FriendRow(0) + "/Label_Last"); }, kTurn + 5);
    EXPECT_FALSE(IsShown(FriendRow(0) + "/Label_Online"));
    EXPECT_EQ(DB::Account().myfriendInfo[Bot(0).usn]->m_byLoginState, 0);
    EXPECT_FALSE(standin::IsOnline(Bot(0)));
    Tap(kFriendsClose);
    WaitUntilGone(kFriends);
}

// Only star-friend requests take a slot. The veteran's tier has one.
TEST_F(FriendsTour, AcceptingAllFillsTheStarFriendSlotsExactly) {
    LoginAs(Befriended().Then([](standin::Account& account) {
        const auto bots = standin::Bots(account.casino);
        standin::Relate(account, *bots.at(6), 5);
        standin::Relate(account, *bots.at(7), 2);
    }));
    OpenFriends();
    Tap(kReceivedTab);
    Wait(0.5);
    Tap("WINDOW_Friends/Bg/Requests/Btn/BtnAcceptAll");
    WaitFor("the acceptance", [&] { return ShownStatus(6) == FRIEND_STATUS::STARFRIEND; });
    EXPECT_EQ(ShownStatus(5), FRIEND_STATUS::FRIEND);
    EXPECT_EQ(ShownStatus(7), FRIEND_STATUS::FRIEND);
    EXPECT_EQ(ServersStatus(6), kFriendsStars);
    EXPECT_TRUE(IsShown("WINDOW_Friends/Bg/Left/BtnFriends/IcoNew"));

    // With the one slot taken, another star request is refused on the spot.
    standin::Relate(servers.player(), Bot(8), 5);
    Tap(kFriendsClose);
    WaitUntilGone(kFriends);
    OpenFriends();
    Tap(kReceivedTab);
    Wait(0.5);
    Tap("WINDOW_Friends/Bg/Requests/Btn/BtnAcceptAll");
    EXPECT_TRUE(BoxText().starts_with("You have no star-friend slots left"));
    Ok();
    EXPECT_EQ(servers.Count<CLLSAcceptFriendReq>(), 1);
}

TEST_F(FriendsTour, RefusalsAndSilenceChangeNothingAndLeaveTheWindowClosable) {
    LoginAs(Befriended());
    OpenFriends();
    Tap(kReceivedTab);
    Wait(0.5);
    servers.Next<CLLSAcceptFriendReq>().Refuse<CLLSAcceptFriendAck>(2);
    Tap(RequestRow(5) + "/BtnAccept");
    EXPECT_EQ(BoxText(), "You are friends already.");
    Ok();
    EXPECT_EQ(ShownStatus(5), FRIEND_STATUS::RECEIVED_FRIEND);

    // An unanswered acceptance is no acceptance: the list is fetched again.
    servers.Next<CLLSAcceptFriendReq>().Ignore();
    const int fetches = servers.Count<CLLSGetFollowListReq>();
    Tap(RequestRow(5) + "/BtnAccept");
    WaitFor("the time-out", [&] { return servers.Count<CLLSGetFollowListReq>() > fetches; }, 40);
    WaitFor("the list",
            [&] { return ShownStatus(5) == FRIEND_STATUS::RECEIVED_FRIEND && !IsShown(kFriendsLoading); });
    EXPECT_EQ(ServersStatus(5), 2);

    servers.Next<CLLSDeleteFriendReq>().Ignore();
    Tap(RequestRow(5) + "/BtnDecline");
    WaitFor("the time-out", [&] { return servers.Count<CLLSGetFollowListReq>() > fetches + 1; }, 40);
    WaitFor("the list",
            [&] { return ShownStatus(5) == FRIEND_STATUS::RECEIVED_FRIEND && !IsShown(kFriendsLoading); });
    Wait(0.5);
    EXPECT_TRUE(IsShown(RequestRow(5)));

    Tap(kGameTab);
    Wait(0.5);
    servers.Next<CLLSStarFriendGiftReq>().Ignore();
    // Removing a friend asks first; "No" keeps the friend.
    Tap(FriendRow(4) + "/BtnUnfriend");
    EXPECT_NE(BoxText().find(NameOf(4)), std::string::npos);
    Tap(kBoxLeft);
    Wait(0.5);
    EXPECT_EQ(ShownStatus(4), FRIEND_STATUS::FRIEND);
    Tap(kFriendsClose);
    WaitUntilGone(kFriends);
}

// A long list scrolled to its end and fetched again, when the window opens again or a friend's answer comes
// in while it is open, starts at its first entry, not with the rows of its end moved up there; so does the
// list of the first opening.
TEST_F(FriendsTour, ALongListFetchedAgainStartsAtItsFirstEntry) {
    LoginAs(Veteran().Then([](standin::Account& account) {
        for (standin::Account* bot : standin::Bots(account.casino))
            standin::Relate(account, *bot, kFriendsFriend);
        for (standin::Account* other : standin::Crowd(account.casino))
            standin::Relate(account, *other, kFriendsFriend);
    }));
    const std::string list = "WINDOW_Friends/Bg/GameFriends/ScrollView";
    // Entry 0 can only lie in view when the list is at its start.
    const auto firstEntryStartsTheList = [&] {
        const std::string first =
            RowOf("GameFriends", "Label_Name", WINDOW_FRIENDS::gamefriendList().front()->m_szNickName);
        const Handle<UxPanel> view = FindShown(list)->GetComponent<UI::Scroll>()->panel();
        EXPECT_TRUE(view->localRect().Contains(FindShown(first)->localPosition().xy()));
        return first;
    };
    const auto toTheEnd = [&] {
        for (int drag = 0; drag < 4; ++drag) Drag(list + "/Player3", {0, 900}, 0.2);
        WaitFor("the list's end", [&] { return IsShownAmongFriends(0); }, 20);
        Wait(2);
    };
    OpenFriends();
    firstEntryStartsTheList();
    toTheEnd();
    Tap(kFriendsClose);
    WaitUntilGone(kFriends);
    OpenFriends();
    firstEntryStartsTheList();

    toTheEnd();
    Tap(FriendRow(2) + "/BtnConnect");
    WaitFor("the request", [&] { return ShownStatus(2) == FRIEND_STATUS::SENT_STARFRIEND; });
    WaitFor("the bot's answer", [&] { return ShownStatus(2) == FRIEND_STATUS::STARFRIEND; }, 20);
    WaitUntilIdle();
    EXPECT_EQ(firstEntryStartsTheList(), FriendRow(2));
    EXPECT_TRUE(IsShown(FriendRow(2) + "/BgIMG/Star"));
    Tap(kFriendsClose);
    WaitUntilGone(kFriends);
}

// A friend's change comes as the list is put away, and the reload it starts ends with the window: the friends
// it brings are known all the same, not only once another screen fetches them again.
TEST_F(FriendsTour, AReloadCutShortByTheClosingStillBringsTheFriends) {
    LoginAs(Befriended());
    OpenFriends();
    servers.Next<CLLSGetFollowListReq>().Delay(1);
    Tap(kFriendsClose);
    CLLSFriendInfoUpdateAck change;
    change.m_FriendInfo.m_usn = Bot(4).usn;
    change.m_FriendInfo.m_byStatus = kFriendsFriend;
    change.m_FriendInfo.m_szNickName = NameOf(4);
    servers.Push(change);
    WaitUntilGone(kFriends);
    ASSERT_EQ(ShownStatus(4), FRIEND_STATUS::NONE) << "the reload was not under way";
    Wait(2);
    EXPECT_FALSE(IsShown(kFriendsLoading));
    EXPECT_EQ(ShownStatus(4), FRIEND_STATUS::FRIEND);
    EXPECT_EQ(ShownStatus(5), FRIEND_STATUS::RECEIVED_FRIEND);
    EXPECT_EQ(GameInfoControl::GetFriendList(false).size(), 1u);
}

}  // namespace
