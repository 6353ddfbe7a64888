#include "support/blackjack_tour.h"

#include "flow/shell/main_scene.h"
#include "framework/utils/money.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/ux_label.h"
#include "standin/blackjack/dealer.h"
#include "tables/baccarat/window_betting_5chips.h"
#include "tables/blackjack/blackjack_scene.h"
#include "ui/gui_controller.h"

Handle<BlackJackGameController> BlackjackTour::Table() {
    return BlackjackTable();
}

void BlackjackTour::WaitForState(eBlackJackState state, double limit) {
    WaitFor(EnumName(state), [state] { return Table() && Table()->gameState() == state; }, limit);
}

Vector2 BlackjackTour::SpotPoint(int hole) {
    return BlackjackSpotPoint(hole);
}

void BlackjackTour::TapSpot(int hole) {
    TapAt(SpotPoint(hole));
}

void BlackjackTour::PickChip(int slot) {
    Tap(Format("WINDOW_Betting5Chips/Btns/BtnChip{0}", slot));
}

void BlackjackTour::Decide(std::string_view decision) {
    std::string shown;
    WaitFor(decision, [&] {
        for (int level = 0; level < 5; ++level) {
            const std::string path = Format("WINDOW_GAMEUI/Decisions/but{0}{1}", decision, level);
            if (IsShown(path)) shown = path;
        }
        return !shown.empty();
    });
    Tap(shown);
}

void BlackjackTour::DragChip(int slot, int hole) {
    const Handle<Node> chip = WaitUntilShown(Format("WINDOW_Betting5Chips/Btns/BtnChip{0}", slot));
    const Vector2 from = GUIController::instance()->camera->WorldToScreenPoint(chip->position()).xy();
    Touch(from, SpotPoint(hole), 0.8);
}

void BlackjackTour::NextDeal(std::vector<int32_t> cards) {
    servers.casino().State<standin::BlackjackCardWishes>().next.push_back(std::move(cards));
}

BigInteger BlackjackTour::ShownBalance() {
    const BigInteger balance = DB::Account().balance.value();
    if (const Handle<TopBarBase> bar = TopBarBase::Find())
        EXPECT_EQ(bar->money->text(),
                  Utils::GetMoneyStringWithColor(bar->money, balance, INCREASETYPE::CHIP_TOPBAR));
    return balance;
}

void BlackjackTour::LeaveTable() {
    Tap("WINDOW_UI/.../Btn_Lobby");
}
