#include "support/room_tour.h"

#include "flow/shell/main_scene.h"
#include "model/game_config.h"
#include "net/connections/game_server.h"
#include "platform/scene/scenes.h"
#include "standin/account/profile.h"
#include "standin/rooms/gestures.h"

namespace {

bool IsLoading() {
    return MainScene::instance()->IsLoading();
}

}  // namespace

void RoomTour::AskForMachine(int channel) {
    Access()->QuickEnter(GameAccessControl::kSlot, kMachine, channel, SLOT_ENTER_TYPE::BANNER);
}

void RoomTour::EnterMachine(int channel) {
    AskForMachine(channel);
    WaitForMachine();
}

void RoomTour::WaitForMachine() {
    // Loading has to be seen to begin first. Without this, a slot scene that is still up from
    // before would pass for the new one at once.
    WaitFor("the loading screen", IsLoading, kLoadingLimit);
    WaitFor("the machine", [] { return Scenes::active() == "SlotBaseScene" && !IsLoading(); }, kLoadingLimit);
}

void RoomTour::WaitForReturn() {
    WaitFor("the loading screen", IsLoading, kLoadingLimit);
    WaitForLobby();
    EXPECT_TRUE(MainScene::instance()->isTouchable());
    EXPECT_FALSE(GameAccessControl::IsInRoom());
    EXPECT_FALSE(GameServer::instance()->HadBeenConnected());
}

standin::Room* RoomTour::RoomOfPlayer() {
    return servers.casino().State<standin::Rooms>().RoomOf(servers.player());
}

void RoomTour::LikeAndWaveFromABot() {
    standin::Room* room = RoomOfPlayer();
    ASSERT_NE(room, nullptr);
    for (standin::Account* seated : room->seats) {
        // Passes over empty seats and people. The first bot in seat order acts, and a table
        // without one fails the test.
        if (!seated || !seated->State<standin::Profile>().isBot) continue;
        standin::SendLike(*room, *seated, servers.player());
        standin::SendEmoticon(*room, *seated, 0, 4);
        return;
    }
    ADD_FAILURE() << "no bot at the player's table";
}

void RoomTour::TypeTheChatsTestCommandForChips(const BigInteger& chips) {
    // One assignment turns on both the game's flag and the servers', and neither is put back here.
    GameConfig::instance().useReporter = servers.casino().obeysTestCommands = true;
    const BigInteger before = servers.Balance();
    Tap("WINDOW_Chat/Chat/Open");
    Wait(0.3);
    Tap("WINDOW_ChatWindow/BtnInsert");
    Type("@money@" + chips.ToString());
    PressKey(Key::Return);
    Wait(1);
    // Compares with the balance from before the command: 500 and a command for 200 must give 700.
    EXPECT_EQ(servers.Balance(), before + chips);
}
