/*
 * Tests joining a friend's room from the friend's profile card. The friend is a second client
 * speaking to the same servers without any screen, while the player goes through the real windows.
 * Whether she has entered a machine decides if the play button can be tapped.
 */
#include "net/game/rooms.h"
#include "net/game/session.h"
#include "net/game/slot.h"
#include "net/lobby/account.h"
#include "standin/social/friend_graph.h"
#include "support/room_tour.h"
#include "support/servers/wire_client.h"

namespace {

constexpr std::string_view kPlay = "WINDOW_Profile/Bg/Bottom/BtnPlay";

// The player, and Mia on another device, a friend who plays at a machine.
class FollowingTour : public RoomTour {
protected:
    // Both accounts must exist before they can be made friends, and Mia's number is known only
    // from her lobby log-in.
    FollowingTour() {
        LoginAs(Veteran());
        servers.Enrol("mia", Veteran().Named("Mia"));
        miaLobby.emplace(servers.casino(), Server::Lobby);
        mia = miaLobby->LogIn("mia");
        standin::Relate(servers.player(), *servers.casino().accounts.Find(mia.m_usn), 3);
    }

    // The game server is given the number and key from the lobby log-in. The client is a member,
    // so her connection outlives this call and she stays in the room.
    int MiaPlays() {
        miaGame.emplace(servers.casino(), Server::Game);
        miaGame->Ask<CLGSLoginAck>(CLGSLoginReq(mia.m_usn, mia.m_szEncryptKey));
        return miaGame->Ask<EnterSlotRoomAck>(QuickEnterGameRoomReq(GameAccessControl::kSlot, kMachine, 0, 2))
            .m_sRoomNo;
    }

    void OpenMiasCard() {
        Tap("WINDOW_Lobby/LeftMine/BtnFriends");
        WaitUntilShown("WINDOW_Friends/Bg/GameFriends/ScrollView/Player1/BgIMG");
        WaitFor("the list", [] { return !IsShown("LoadingCircle"); });
        Wait(0.5);
        Tap("WINDOW_Friends/Bg/GameFriends/ScrollView/Player1/BgIMG");
        WaitUntilShown(kPlay);
        Wait(0.5);
    }

    CLLSLoginAck mia;
    std::optional<WireClient> miaLobby;
    std::optional<WireClient> miaGame;
};

TEST_F(FollowingTour, AFriendIsFollowedFromTheLobbyIntoTheirRoom) {
    const int miasRoom = MiaPlays();
    OpenMiasCard();
    EXPECT_TRUE(IsShown("WINDOW_Profile/Bg/Bottom/BtnPlay/IcoGame/Slots"));
    Shot("profile_play_together");
    Tap(kPlay);
    WaitForMachine();
    // Stops the test before an empty room is dereferenced.
    ASSERT_TRUE(RoomOfPlayer());
    EXPECT_EQ(RoomOfPlayer()->number, miasRoom);
}

// Mia is only in the lobby here. Her card still shows the button, which opening the card waits
// for, but without a game's icon and not tappable.
TEST_F(FollowingTour, AFriendWhoPlaysNowhereCannotBeFollowed) {
    OpenMiasCard();
    EXPECT_FALSE(IsShown("WINDOW_Profile/Bg/Bottom/BtnPlay/IcoGame"));
    EXPECT_FALSE(CanTap(kPlay));
    Tap("WINDOW_Profile/Bg/BtnClose");
    WaitUntilGone("WINDOW_Profile");
}

}  // namespace
