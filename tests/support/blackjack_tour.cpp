#include "support/blackjack_tour.h"

#include "flow/shell/main_scene.h"
#include "framework/utils/money.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/ux_label.h"
#include "standin/blackjack/dealer.h"
#include "tables/blackjack/betting_4chips.h"
#include "tables/blackjack/blackjack_scene.h"
#include "tables/blackjack/window_game_ui.h"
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
    Tap(Format("WINDOW_GAMEUI/Betting4Chips/Bg/BtnChip{0}", slot));
}

void BlackjackTour::Decide(std::string_view decision) {
    std::string shown;
    WaitFor(decision, [&] {
        for (const int level : {10, 30, 50, 70, 100}) {
            const std::string path =
                Format("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_{0}_{1}", decision, level);
            if (IsShown(path)) shown = path;
        }
        return !shown.empty();
    });
    Tap(shown);
}

void BlackjackTour::DragChip(int slot, int hole) {
    const Handle<Node> chip = WaitUntilShown(Format("WINDOW_GAMEUI/Betting4Chips/Bg/BtnChip{0}", slot));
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

void BlackjackTour::WaitForBetting() {
    WaitForState(eBlackJackState::BettingWait);
    WaitFor("the chips", [] { return IsShown("WINDOW_GAMEUI/Betting4Chips/Bg/BtnChip1"); }, 10);
    Wait(1);
}

void BlackjackTour::WaitForMyTurn() {
    WaitFor(
        "the player's turn",
        [] {
            const Handle<BlackJackGameController> table = Table();
            return table->gameState() == eBlackJackState::PlayWait &&
                   table->currTurnIndex == table->myPlayerIndex;
        },
        60);
    Wait(0.5);
}

void BlackjackTour::DealInOrder(int32_t burnt, std::array<int32_t, 2> mine, std::array<int32_t, 2> others,
                                int32_t up, int32_t down, std::vector<int32_t> drawn) {
    const Handle<BlackJackGameController> table = Table();
    std::vector<int32_t> cards{burnt};
    for (int round = 0; round < 2; ++round) {
        for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
            if (table->gameUI->playerInfos.at(hole).USN == 0) continue;
            cards.push_back(hole == table->myPlayerIndex ? mine.at(round) : others.at(round));
        }
        cards.push_back(round == 0 ? up : down);
    }
    cards.insert(cards.end(), drawn.begin(), drawn.end());
    NextDeal(cards);
}

BigInteger BlackjackTour::BetChip(int slot) {
    PickChip(slot);
    return Table()->bet4Chips->SelectedMoney;
}

void BlackjackTour::EnterAndBet(int slot) {
    EnterBlackjackTable();
    WaitForBetting();
    start = ShownBalance();
    bet = BetChip(slot);
    TapSpot(Table()->myPlayerIndex);
    Wait(0.5);
}

void BlackjackTour::BetAndDeal(std::array<int32_t, 2> mine, int32_t up, int32_t down) {
    EnterAndBet();
    DealInOrder(Card(13), mine, {Card(10, 2), Card(8, 3)}, up, down, {});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
}

void BlackjackTour::WaitForTheEnd() {
    WaitForState(eBlackJackState::DealerCardPick, 90);
    Wait(1);
}
