#include "model/db/account.h"
#include "platform/scene/scenes.h"
#include "standin/baccarat/dealer.h"
#include "support/baccarat_tour.h"
#include "support/pictures.h"
#include "tables/baccarat/window_betting_5chips.h"

namespace {

using GameState = BaccaratGameController::GameState;

// Cards of the codes the tables use: the rank from bit 4, the suit in the low bits.
constexpr int32_t Card(int rank, int suit = 0) {
    return rank << 4 | suit;
}

class BaccaratRoomTour : public BaccaratTour {
protected:
    BaccaratRoomTour() { LoginAs(Veteran()); }

    // The next deal of any table: Player and Banker alternate from the top of the shoe.
    void NextDeal(std::vector<int32_t> cards) {
        servers.casino().State<standin::BaccaratCardWishes>().next.push_back(std::move(cards));
    }
};

TEST_F(BaccaratRoomTour, APlayerBetIsDealtPaidAndMatchesTheLedger) {
    EnterBaccaratRoom();
    WaitForState(1, GameState::Betting);
    WaitFor("the turn", [] { return !Table(1)->isBettingWait; }, 30);
    Shot("baccarat_betting");
    const BigInteger start = ShownBalance();
    PickChip(1);
    const BigInteger chip = Manager()->bet5Chips->SelectedMoney;
    TapArea("PlayerBet");
    Wait(1);
    EXPECT_EQ(ShownBalance(), start - chip);
    EXPECT_EQ(Table(1)->totalBetMoney, chip);
    // Player 9 against Banker 4, no third card.
    NextDeal({Card(4), Card(2), Card(5), Card(2, 1)});
    WaitForState(1, GameState::CardDealing, 60);
    Shot("baccarat_deal");
    WaitForState(1, GameState::ChipCalculate, 60);
    Wait(1);
    Shot("baccarat_payout");
    WaitForState(1, GameState::Betting, 60);
    EXPECT_EQ(ShownBalance(), start + chip);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

}  // namespace
