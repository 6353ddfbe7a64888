#include "lobby/window_lobby.h"

#include "flow/shell/main_scene.h"
#include "net/game/slot.h"
#include "net/lobby/inbox.h"
#include "support/room_tour.h"

namespace {

using LobbyTour = RoomTour;

TEST_F(LobbyTour, ThePlayerTapsThroughToAMachineAndBackTwice) {
    LoginAs(Veteran());
    Wait(3);
    Shot("lobby");
    Tap("WINDOW_Lobby/.../BtnSlot");
    Wait(1);
    Shot("lobby_machines");
    PressBack();
    Tap("WINDOW_Lobby/.../BlackJack");
    Wait(1.5);
    Shot("lobby_channels");
}

}  // namespace
