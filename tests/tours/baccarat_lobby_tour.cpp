/*
 * Takes a logged-in player through the baccarat lobby and back: the first row must show road cells
 * for its three tables, a tap on it must enter the first listed room, and the roads must show
 * again after leaving. The fixture logs in as it is constructed, so the test starts at the lobby.
 */
#include "flow/shell/main_scene.h"
#include "model/db/packet.h"
#include "net/game/baccarat.h"
#include "net/game/rooms.h"
#include "platform/scene/scenes.h"
#include "support/baccarat_tour.h"
#include "tables/baccarat/roads/item_baccarat_dot.h"

namespace {

class BaccaratLobbyTour : public BaccaratTour {
protected:
    BaccaratLobbyTour() { LoginAs(Veteran()); }

    // The big-road cells that a row shows for a table.
    int CellsOf(std::string_view row, int table) {
        const Handle<Node> board =
            FindShown(Format("WINDOW_Baccarat/.../{0}/Table_A{1}/BigRoad/Table", row, table));
        int cells = 0;
        // Adds one per child that carries the dot component; other children add nothing.
        for (const Handle<Node>& cell : board->children())
            cells += bool(cell->GetComponent<Item_BaccaratDot_BigRoad>());
        return cells;
    }
};

TEST_F(BaccaratLobbyTour, APlayerPicksAChannelSeesEachRoomsRoadsAndEntersTheRoomTapped) {
    EnterBaccaratLobby();
    WaitUntilShown("WINDOW_Baccarat");
    Wait(1);
    const auto rooms = DB::Packet().baccaratRoomList.value()->m_RoomList;
    // Stops the test here, since rooms[0] is read below.
    ASSERT_FALSE(rooms.empty());
    for (int table = 1; table <= 3; ++table)
        EXPECT_GT(CellsOf("Section_0", table), 0) << "every table of the stand-in's rooms has hands";
    Shot("baccarat_lobby_rows");

    Tap("WINDOW_Baccarat/.../Section_0");
    WaitFor(
        "the room",
        [] {
            // The scene's name alone is not enough: loading must be over and the manager present.
            return Scenes::active() == "BaccaratScene" && !MainScene::instance()->IsLoading() && Manager();
        },
        kLoadingLimit);
    EXPECT_EQ(DB::Packet().enterBaccaratRoomAck.value()->m_sRoomNo, rooms[0].m_sRoomNo);
    // One tap sends one request.
    EXPECT_EQ(servers.Count<CLGSEnterRoombyRoomNoReq>(), 1);

    LeaveRoom();
    WaitFor(
        "the baccarat lobby",
        [] { return Scenes::active() == "GameLobbyScene" && !MainScene::instance()->IsLoading(); },
        kLoadingLimit);
    WaitUntilShown("WINDOW_Baccarat");
    EXPECT_GT(CellsOf("Section_0", 1), 0);
}

}  // namespace
