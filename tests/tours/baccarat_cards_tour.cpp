#include "standin/baccarat/dealer.h"
#include "support/baccarat_tour.h"

namespace {

using GameState = BaccaratGameController::GameState;
using Hand = BaccaratGameController;

constexpr int32_t CardsTourCard(int rank, int suit = 0) {
    return rank << 4 | suit;
}

// How the cards lie on the felt, as the player sees them.
class BaccaratCardsTour : public BaccaratTour {
protected:
    BaccaratCardsTour() { LoginAs(Veteran()); }

    void NextDeal(std::vector<int32_t> cards) {
        servers.casino().State<standin::BaccaratCardWishes>().next.push_back(std::move(cards));
    }

    void Bet(std::string_view area) {
        EnterBaccaratRoom();
        WaitForBetting();
        PickChip(1);
        TapArea(area);
        Wait(1);
    }

    // True while the card shows its back to the player.
    static bool FaceDown(const Handle<BaccaratCard>& card) {
        return (card->node()->rotation() * Vector3{0, 1, 0}).y < 0;
    }
};

// The card that the player is to squeeze comes to the squeeze face down: its face shows only as it is bent.
TEST_F(BaccaratCardsTour, ACardCarriedToTheSqueezeShowsItsBack) {
    Bet("PlayerBet");
    // Player 4 and 5 against Banker 2 and 3.
    NextDeal({CardsTourCard(4), CardsTourCard(2), CardsTourCard(5), CardsTourCard(3)});
    WaitForState(1, GameState::SqueezeStart, 60);
    int seen = 0, faceUp = 0;
    while (Table(1)->gameState() == GameState::SqueezeStart) {
        const Handle<BaccaratCard> card = Table(1)->playCards.at(Hand::Player).at(0);
        if (card->node()->activeInHierarchy()) {
            ++seen;
            if (!FaceDown(card)) ++faceUp;
        }
        RunFrames(1);
    }
    EXPECT_GT(seen, 30);
    EXPECT_EQ(faceUp, 0) << "frames in which the card showed its face on its way";
}

}  // namespace
