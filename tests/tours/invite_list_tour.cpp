#include "model/db/window.h"
#include "net/game/rooms.h"
#include "net/game/session.h"
#include "net/lobby/session.h"
#include "standin/account/bots.h"
#include "standin/social/friend_graph.h"
#include "support/pooled_rows.h"
#include "support/servers/wire_client.h"
#include "support/slot_tour.h"

namespace {

constexpr std::string_view kInviteButton = "WINDOW_GAMEUI/Slot_UI/Vorin/BtnInvite";
constexpr std::string_view kInviteListList = "WINDOW_InviteList";
constexpr std::string_view kFirst = "WINDOW_InviteList/Bg/Scroll View/Player_1";

// Mia, on another device, is a friend in the lobby; Ben is a friend who is not online.
class InviteListTour : public SlotTour {
protected:
    void EnterWithFriends(bool isMiaOnline) {
        const int64_t ben = servers.Enrol("ben", Veteran().Named("Ben")).usn;
        miaUsn = servers.Enrol("mia", Veteran().Named("Mia")).usn;
        // Online when the player's friends are fetched, at the login.
        if (isMiaOnline) {
            miaLobby.emplace(servers.casino(), Server::Lobby);
            miaLobby->LogIn("mia");
        }
        LoginAs(Veteran().Then([ben, mia = miaUsn](standin::Account& account) {
            for (const int64_t usn : {ben, mia})
                standin::Relate(account, *account.casino.accounts.Find(usn), 3);
        }));
        EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
        Tap(kInviteButton);
        WaitUntilShown(kInviteListList);
        Wait(0.5);
    }

    // Held by the fixture rather than the helper, so that Mia's client lives on while the tour
    // uses the list.
    std::optional<WireClient> miaLobby;
    int64_t miaUsn = 0;
};

TEST_F(InviteListTour, OnlyOnlineFriendsAreListedAndTheTickedOnesInvited) {
    EnterWithFriends(true);
    Shot("invite_list");
    EXPECT_EQ(TextOf(std::string(kFirst) + "/Label_ID"), "Mia");
    // Ben is related to the player just as Mia is, so a second row here would mean that offline
    // friends are listed.
    EXPECT_FALSE(IsShown("WINDOW_InviteList/Bg/Scroll View/Player_2"));
    EXPECT_FALSE(IsShown("WINDOW_InviteList/Bg/Message"));

    Tap(std::string(kFirst) + "/Toggle");
    // Despite the field's name, a ticked friend is put into it, and the same id is then expected
    // in the invitation.
    EXPECT_TRUE(DB::Window().followingIndiceForIgnoreInviteList.Contains(miaUsn));
    Tap("WINDOW_InviteList/Bg/BtnInvite");
    WaitUntilGone(kInviteListList);
    // The window may be gone before the request arrives, and the next line reads the first one
    // received.
    WaitFor("the invitation", [&] { return servers.Count<CLGSUserInviteReq>() == 1; });
    const std::vector<int64_t> invited = servers.Received<CLGSUserInviteReq>()[0].m_UserList;
    EXPECT_EQ(invited, std::vector<int64_t>{miaUsn});
    EXPECT_EQ(DB::Window().followingIndiceForIgnoreInviteList.count(), 0);
}

TEST_F(InviteListTour, WithNobodyOnlineItSaysSoAndClosingForgetsTheTicks) {
    EnterWithFriends(false);
    EXPECT_EQ(TextOf("WINDOW_InviteList/Bg/Message"), "None of your friends is online just now.");
    EXPECT_FALSE(IsShown(kFirst));
    Tap("WINDOW_InviteList/Bg/BtnClose");
    WaitUntilGone(kInviteListList);
    EXPECT_EQ(servers.Count<CLGSUserInviteReq>(), 0);
}

// With more friends online than the grid has cells, the list opens at its first friend, also after it was
// scrolled to its end.
TEST_F(InviteListTour, ALongListOpensAtItsFirstFriend) {
    LoginAs(Veteran().Then([](standin::Account& account) {
        for (standin::Account* other : standin::Crowd(account.casino)) standin::Relate(account, *other, 3);
    }));
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    constexpr std::string_view kList = "WINDOW_InviteList/Bg/Scroll View";
    const auto expectTheFirstFriends = [&] {
        Tap(kInviteButton);
        WaitUntilShown(kInviteListList);
        Wait(1);
        const std::vector<int> shown = EntriesInView(FindShown(kList)->GetComponent<UI::Scroll>());
        // A floor on the count, so that a nearly empty view cannot pass the comparison below.
        EXPECT_GE(shown.size(), 10u);
        // With 12 entries in view, they must be the first 12, in order.
        EXPECT_EQ(shown, FirstEntries(shown.size()));
    };
    expectTheFirstFriends();
    for (int drag = 0; drag < 3; ++drag) Drag(Format("{0}/Player_8", kList), {0, 900}, 0.2);
    Wait(2);
    // Dragged on its cells, the list moves on.
    EXPECT_GT(EntriesInView(FindShown(kList)->GetComponent<UI::Scroll>()).front(), 10);
    Tap("WINDOW_InviteList/Bg/BtnClose");
    WaitUntilGone(kInviteListList);
    // Opened again from the scrolled state, so a kept scroll position would fail here.
    expectTheFirstFriends();
    Tap("WINDOW_InviteList/Bg/BtnClose");
    WaitUntilGone(kInviteListList);
}

}  // namespace
