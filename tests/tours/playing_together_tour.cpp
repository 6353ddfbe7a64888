/*
 * Plays two people against the same test servers: the player through the real app, and Mia through
 * bare wire connections to the lobby and the game server. Mia logs into the lobby in the fixture,
 * and her game connection is opened only when she enters a room. The tests follow, invite, match
 * and decline, then check which room the player ends up in and which requests the servers
 * received. Most steps wait for an answer or an event before going on, because the two sides run
 * independently.
 */
#include <gmock/gmock.h>

#include "flow/shell/main_scene.h"
#include "framework/utils/texts.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/server.h"
#include "model/db/window.h"
#include "model/define/localize.h"
#include "net/connections/game_server.h"
#include "net/game/rooms.h"
#include "net/game/session.h"
#include "net/game/slot.h"
#include "net/lobby/friends.h"
#include "net/lobby/matching.h"
#include "support/room_tour.h"
#include "support/servers/wire_client.h"

namespace {

using testing::ElementsAre;

constexpr int kGameServer = standin::Addresses::kGameServerNo;
constexpr std::string_view kInvitationPlay = "WINDOW_UI/.../BtnGreen";

// The player, and Mia on another device.
class PlayingTogetherTour : public RoomTour {
protected:
    PlayingTogetherTour() {
        LoginAs(Veteran());
        servers.Enrol("mia", Veteran().Named("Mia"));
        miaLobby.emplace(servers.casino(), Server::Lobby);
        mia = miaLobby->LogIn("mia");
    }

    // Opens a new game connection, replacing an earlier one, and logs in with the number and key
    // from her lobby login before the request is sent. It has to run before miaGame is used.
    EnterSlotRoomAck MiaEnters(const QZPacketBase& request) {
        miaGame.emplace(servers.casino(), Server::Game);
        miaGame->Ask<CLGSLoginAck>(CLGSLoginReq(mia.m_usn, mia.m_szEncryptKey));
        return miaGame->Ask<EnterSlotRoomAck>(request);
    }

    // An invitation to a couple game on kMachine, addressed to the player.
    void MiaInvites() { miaLobby->Send(CLLSStartSlotMatchingTogetherFriendReq(servers.playerUsn, kMachine)); }

    CLLSLoginAck mia;
    std::optional<WireClient> miaLobby;
    std::optional<WireClient> miaGame;
};

TEST_F(PlayingTogetherTour, AFriendIsFollowedFromTheLobbyAndFromAnotherRoom) {
    // Mia is in no room yet, so following her has to be refused and the player returned to the
    // lobby.
    Access()->FollowPlayTogetherCheck(mia.m_usn, kGameServer);
    WaitFor("the refusal", [] { return DB::Server().isCLGSEnterRoomAckFailed.value(); });
    DB::Server().isCLGSEnterRoomAckFailed.set_value(false);
    WaitForReturn();

    const int miasRoom = MiaEnters(QuickEnterGameRoomReq(GameAccessControl::kSlot, kMachine, 0, 2)).m_sRoomNo;
    EnterMachine();
    // The rooms have to differ at first, or the move into Mia's room would go unnoticed.
    EXPECT_NE(RoomOfPlayer()->number, miasRoom);
    Access()->FollowPlayTogetherCheck(mia.m_usn, kGameServer);
    WaitForMachine();
    ASSERT_TRUE(RoomOfPlayer());
    EXPECT_EQ(RoomOfPlayer()->number, miasRoom);
    EXPECT_EQ(servers.CountWeb("logentergame"), 1);

    // With Mia listed as already in the player's room, following her ends in a message.
    DB::Game().currentRoomUsnList.Add(mia.m_usn);
    Access()->FollowPlayTogetherCheck(mia.m_usn, kGameServer);
    EXPECT_EQ(BoxText(), Utils::GetTableText(Localize::UNABLE_TO_JOIN_THE_TABLE));
    Tap(kBoxRight);
    Wait(5);
    // The message must not leave the screen blocked.
    EXPECT_TRUE(MainScene::instance()->isTouchable());
    // One request was refused in the lobby and one led to Mia's room. The third attempt was
    // stopped before it reached the servers.
    EXPECT_EQ(servers.Count<CLGSFollowEnterRoomReq>(), 2);

    // The list of the room just left no longer counts.
    Access()->GoToLobby();
    WaitForReturn();
    Access()->FollowPlayTogetherCheck(mia.m_usn, kGameServer);
    WaitForMachine();
    EXPECT_EQ(RoomOfPlayer()->number, miasRoom);
}

TEST_F(PlayingTogetherTour, OnlyThoseOutsideTheRoomAreInvitedIntoIt) {
    EnterMachine();
    // 404 is in the room and in the list of friends, Mia only in the list, so the request has to
    // name Mia alone.
    DB::Game().currentRoomUsnList.Add(404);
    DB::Window().followingIndiceForIgnoreInviteList.AddRange({404, mia.m_usn});
    Access()->InviteMyRoom();
    // Once Mia has been told, the request has surely reached the servers, and its user list can be
    // read below.
    EXPECT_EQ(miaLobby->Await<CLLSUserInviteBr>().m_sRoomNo, RoomOfPlayer()->number);
    EXPECT_THAT(servers.Received<CLGSUserInviteReq>().at(0).m_UserList, ElementsAre(mia.m_usn));
}

TEST_F(PlayingTogetherTour, AMatchTakesThePlayerOutOfTheirRoomIntoTheCouples) {
    EnterMachine(3);
    Access()->Start_CoupleMatching();
    WaitForMachine();
    ASSERT_TRUE(RoomOfPlayer());
    EXPECT_EQ(RoomOfPlayer()->kind.type, GAME_ROOM_TYPE::eGAME_ROOM_TYPE_MATCH);
    EXPECT_EQ(servers.Received<CLGSEnterRoombyRoomNoReq>().at(0).m_byGameGrade, 1);
    EXPECT_TRUE(DB::Game().matchingSlot.value());

    Access()->GoToLobby();
    // The mark of a matched game has to be gone after an ordinary entry, or it would carry over
    // from the couple's room.
    WaitForReturn();
    EnterMachine();
    EXPECT_FALSE(DB::Game().matchingSlot.value());
}

TEST_F(PlayingTogetherTour, AFriendDeclinesAndThenAccepts) {
    using Answer = CLLSInviteSlotMatchingAck;
    std::vector<int> rejections;
    const auto invite = [&](Answer::ResultType answer) {
        Access()->Start_FriendTogether({.m_usn = mia.m_usn},
                                       {NoOwner, [&](int result) { rejections.push_back(result); }});
        // Waits for the player's request to reach Mia, then answers with the number it carried.
        miaLobby->Send(Answer(answer, miaLobby->Await<CLLSInviteSlotMatchingReq>().m_usn));
    };
    invite(Answer::ResultType::RET_INVITE_SLOT_MATCHING_INVITE_REJECT);
    // Gives the refusal time to arrive before the same friend is asked again.
    Wait(1);
    invite(Answer::ResultType::SUCCESS);

    const int room = miaLobby->Await<CLLSStartSlotMatchingAck>().m_sRoomNo;
    // The player has to be seated first, because the news of Mia's entry goes to those already in
    // the room.
    WaitFor("the player's seat", [&] { return RoomOfPlayer() != nullptr; });
    MiaEnters(CLGSEnterRoombyRoomNoReq(GameAccessControl::kSlot, room, 1));
    WaitFor("word of Mia", [] { return !!DB::Packet().enterSlotRoomBr.value(); });
    EXPECT_EQ(DB::Packet().enterSlotRoomBr.value()->m_EnterMember.m_usn, mia.m_usn);
    // One entry for two invitations: the callback runs on the refusal and stays silent on the
    // acceptance.
    EXPECT_THAT(rejections, ElementsAre(2));
}

TEST_F(PlayingTogetherTour, AnInvitationDuringAnEntryDoesNotChangeWhereItLeads) {
    std::string inviter;
    DB::Server().ReciveInvite_Event.set_value(
        {NoOwner, [&](int, const std::string& name, int64_t) { inviter = name; }});
    // Holds back the game login, so that the invitation arrives while the entry is still under
    // way. It names kMachine + 1, so a mix-up would show in the room's machine.
    servers.Next<CLGSLoginReq>().Delay(2);
    AskForMachine();
    miaLobby->Send(CLLSStartSlotMatchingTogetherFriendReq(servers.playerUsn, kMachine + 1));
    WaitFor("the invitation", [&] { return inviter == "Mia"; });
    WaitForMachine();
    EXPECT_EQ(RoomOfPlayer()->kind.machine, kMachine);

    Access()->OnFriendInviteSelect(false, mia.m_usn);
    Wait(1);
    EXPECT_EQ(servers.Received<CLLSInviteSlotMatchingAck>().at(0).m_Result,
              CLLSInviteSlotMatchingAck::ResultType::RET_INVITE_SLOT_MATCHING_INVITE_REJECT);
}

TEST_F(PlayingTogetherTour, AnAcceptedInvitationReplacesAGameConnectionOutsideARoom) {
    // The login is never answered, which leaves a game connection without a room. Accepting has to
    // drop it and connect afresh, without the dropped one being taken for a failed entry.
    servers.Next<CLGSLoginReq>().Ignore();
    AskForMachine();
    MiaInvites();
    Wait(1);
    ASSERT_TRUE(GameServer::instance()->HadBeenConnected());

    Access()->OnFriendInviteSelect(true, mia.m_usn);
    WaitForMachine();
    EXPECT_EQ(RoomOfPlayer()->number, miaLobby->Await<CLLSStartSlotMatchingAck>().m_sRoomNo);
    EXPECT_FALSE(DB::Server().isCLGSEnterRoomAckFailed.value());
}

// Mia asks the player into her couple room, and leaves it before the player takes the invitation: from a
// machine, and then from the lobby.
TEST_F(PlayingTogetherTour, PlayOnAnInvitationIntoACoupleRoomThatHasClosedSaysSo) {
    EnterMachine();
    for (int visit = 0; visit < 2; ++visit) {
        miaLobby->Send(CLLSStartSlotMatchingReq(kMachine));
        const int room = miaLobby->Await<CLLSStartSlotMatchingAck>().m_sRoomNo;
        MiaEnters(CLGSEnterRoombyRoomNoReq(GameAccessControl::kSlot, room, 1));
        miaGame->Send(CLGSUserInviteReq(std::vector{servers.playerUsn}));
        WaitFor("the invitation", [&] { return IsShown(kInvitationPlay); });
        // Waits for the servers to confirm that she has left, so the room is closed by the time
        // the player taps.
        miaGame->Ask<LeaveGameRoomAck>(LeaverGameRoomReq(GameAccessControl::kSlot));

        Tap(kInvitationPlay);
        WaitFor("the refusal", [&] { return IsShown(kBox); }, 20);
        EXPECT_EQ(BoxText(), Utils::GetTableText(Localize::JOIN_TABLE_ERR));
        Tap(kBoxRight);
        // The refusal leads back to the lobby, which makes the second visit the one that starts
        // there.
        WaitForReturn();
        EXPECT_FALSE(RoomOfPlayer());
    }
}

}  // namespace
