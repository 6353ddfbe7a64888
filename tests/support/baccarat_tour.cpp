#include "support/baccarat_tour.h"

#include "flow/content/patch_system.h"
#include "flow/shell/main_scene.h"
#include "framework/utils/money.h"
#include "framework/utils/updates.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/tables/room_records.h"
#include "net/connections/game_server.h"
#include "net/game/baccarat.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/ux_label.h"
#include "standin/rooms/room.h"
#include "ui/gui_controller.h"

void BaccaratTour::EnterBaccaratLobby() {
    // The first tap fetches the baccarat packs, the next opens the channels.
    Tap("WINDOW_Lobby/.../Games/TableGame/Baccarat");
    WaitFor(
        "the baccarat packs",
        [] { return PatchSystem::IsPatched(Utils::makeBaccaratInfo()->contentPackNames); }, 30);
    if (!IsShown("WINDOW_Channel")) Tap("WINDOW_Lobby/.../Games/TableGame/Baccarat");
    WaitUntilShown("WINDOW_Channel");
    Tap("WINDOW_Channel/.../Standard");
    WaitFor(
        "the baccarat lobby",
        [] { return Scenes::active() == "GameLobbyScene" && !MainScene::instance()->IsLoading(); },
        kLoadingLimit);
}

void BaccaratTour::EnterBaccaratRoom() {
    EnterBaccaratLobby();
    roomNumber = DB::Packet().baccaratRoomList.value()->m_RoomList.at(0).m_sRoomNo;
    Tap("WINDOW_Baccarat/.../Section_0");
    WaitFor(
        "the room",
        [] {
            return Scenes::active() == "BaccaratScene" && !MainScene::instance()->IsLoading() && Manager();
        },
        kLoadingLimit);
}

Handle<BaccaratTableManager> BaccaratTour::Manager() {
    for (const Handle<Node>& root : Scenes::RootsOf("BaccaratScene")) {
        if (root->name == "BaccaratTableManager") {
            const auto manager = root->GetComponent<BaccaratTableManager>();
            return manager && manager->isInit ? manager : nullptr;
        }
    }
    return nullptr;
}

Handle<BaccaratGameController> BaccaratTour::Table(int number) {
    return Manager()->tables.at(static_cast<size_t>(number - 1));
}

void BaccaratTour::WaitForState(int number, BaccaratGameController::GameState state, double limit) {
    WaitFor(EnumName(state), [&] { return Table(number)->gameState() == state; }, limit);
}

void BaccaratTour::TapArea(std::string_view name) {
    TapAt(AreaPoint(name));
}

Vector2 BaccaratTour::AreaPoint(std::string_view name) {
    const Handle<BaccaratGameController> table = Manager()->FocusTable();
    return table->mainCamera->WorldToScreenPoint(table->node()->Get("Areas")->Get(name)->position()).xy();
}

void BaccaratTour::DragChip(int slot, std::string_view area) {
    const Handle<Node> chip = WaitUntilShown(Format("WINDOW_Betting5Chips/Btns/BtnChip{0}", slot));
    const Vector2 from = GUIController::instance()->camera->WorldToScreenPoint(chip->position()).xy();
    Touch(from, AreaPoint(area), 0.8);
}

void BaccaratTour::PickChip(int slot) {
    Tap(Format("WINDOW_Betting5Chips/Btns/BtnChip{0}", slot));
}

BigInteger BaccaratTour::ShownBalance() {
    const BigInteger balance = DB::Account().balance.value();
    if (const Handle<TopBarBase> bar = TopBarBase::Find())
        EXPECT_EQ(bar->money->text(),
                  Utils::GetMoneyStringWithColor(bar->money, balance, INCREASETYPE::CHIP_TOPBAR));
    return balance;
}

void BaccaratTour::LeaveRoom() {
    Tap("WINDOW_UI/.../Btn_Lobby");
}
