/*
 * Steps with which the baccarat tours play: they wait for a table's state, swap tables, place
 * chips and read the balance. Tables are numbered from 1, and each helper looks its table up again
 * when it needs it. The helpers for betting areas work on the table in focus, so a tour swaps to a
 * table before it bets there.
 */
#include "support/baccarat_tour.h"

#include "framework/utils/money.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "net/connections/game_server.h"
#include "net/game/baccarat.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "standin/rooms/room.h"
#include "tables/baccarat/window_baccarat_ui.h"
#include "ui/gui_controller.h"

Handle<BaccaratGameController> BaccaratTour::Table(int number) {
    // Table 1 is entry 0. A number of 0 turns into the largest size_t, which at() refuses.
    return Manager()->tables.at(static_cast<size_t>(number - 1));
}

void BaccaratTour::WaitForState(int number, BaccaratGameController::GameState state, double limit) {
    WaitFor(EnumName(state), [&] { return Table(number)->gameState() == state; }, limit);
}

// The betting state alone is not enough, as isBettingWait can still be set in it; a bet placed
// then would come too early.
void BaccaratTour::WaitForBetting(int number) {
    WaitForState(number, BaccaratGameController::GameState::Betting);
    WaitFor("the turn", [number] { return !Table(number)->isBettingWait; }, 110);
}

void BaccaratTour::SwapTo(int number) {
    Tap(Format("WINDOW_BaccaratUI/.../Table_{0}/Bg", number));
    // The new table has to be the main one and the drawing finished. Going on after the first
    // alone could send taps into a picture that is still changing.
    WaitFor("the swap", [number] {
        const Handle<WINDOW_BaccaratUI> hud = Manager()->baccaratUI;
        return hud->mainTableNumber() == number && !hud->bDrawing;
    });
}

void BaccaratTour::TapArea(std::string_view name) {
    TapAt(AreaPoint(name));
}

Vector2 BaccaratTour::AreaPoint(std::string_view name) {
    const Handle<BaccaratGameController> table = Manager()->FocusTable();
    // The areas stand in the table's own world, so their place on the screen comes from that
    // table's camera.
    return table->mainCamera->WorldToScreenPoint(table->node()->Get("Areas")->Get(name)->position()).xy();
}

void BaccaratTour::DragChip(int slot, std::string_view area) {
    const Handle<Node> chip = WaitUntilShown(Format("WINDOW_Betting5Chips/Btns/BtnChip{0}", slot));
    // The chip belongs to the interface and is seen by another camera than the area. Both ends of
    // the drag are therefore turned into screen points first.
    const Vector2 from = GUIController::instance()->camera->WorldToScreenPoint(chip->position()).xy();
    Touch(from, AreaPoint(area), 0.8);
}

void BaccaratTour::PickChip(int slot) {
    Tap(Format("WINDOW_Betting5Chips/Btns/BtnChip{0}", slot));
}

// Returns the balance from the client's data and, if a top bar is on screen, checks that it shows
// the same sum. The expected text is made by the same formatter for the same label, so shortening
// and colour marks match. Without a bar nothing is checked.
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
